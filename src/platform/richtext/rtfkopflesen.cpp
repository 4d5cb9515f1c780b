// RTF parser: the font and colour tables of the header.

#include "platform/richtext/rtfparserimpl.h"

namespace km::rtf {

// Collects the header's font table and colour table into the parser's font and colour lists.
// kopfWort switches the destination to one of the tables and records the \fcharset, \cpg, \red,
// \green and \blue words. The main parser's literal and zielText feed in the entry text and
// semicolons, and those calls run fontFertig and farbeFertig. A font name's bytes above 0x7F wait
// in ftBytes and are decoded with the font's own codepage, which comes from \cpg, then the
// charset, then the document codepage.
int Parser::Impl::ftCodepage() const
{
    const int cp = ftCpg ? ftCpg : codepageFuerCharset(ftCharset);
    return cp ? cp : ansiCpg;
}

void Parser::Impl::ftFlush()
{
    if (!ftBytes.isEmpty()) {
        ftName += dekodieren(ftCodepage(), ftBytes.constData(), int(ftBytes.size()));
        ftBytes.clear();
    }
}

void Parser::Impl::fontFertig()
{
    // ftNr stays -1 until an \f word opens an entry, so a stray semicolon or a closing table group
    // with nothing pending adds no font.
    if (ftNr < 0)
        return;
    ftFlush();
    Font f;
    f.charset = ftCharset;
    f.codepage = ftCpg ? ftCpg : codepageFuerCharset(ftCharset);
    f.name = ftName.trimmed();
    // A non-zero result from symbolCodepage for the name overrides the codepage taken from the
    // charset.
    if (const int sym = symbolCodepage(f.name))
        f.codepage = sym;
    // A repeated font number is pointed at the newest entry, while the older entry stays in
    // m_fonts.
    fontIndex[ftNr] = int(p.m_fonts.size());
    p.m_fonts.push_back(f);
    // This invalidates the fontCodepage cache, because this number's codepage may have changed.
    letzterFontNr = INT32_MIN;
    ftNr = -1;
    ftName.clear();
}

void Parser::Impl::farbeFertig()
{
    // An entry with no \red, \green or \blue word gives 0, the automatic colour.
    if (rot < 0 && gruen < 0 && blau < 0) {
        p.m_farben.push_back(0); // automatic
    } else {
        const auto k = [](int v) { return std::uint32_t(std::clamp(v, 0, 255)); };
        // The colour is packed as opaque ARGB. For example, \red255\green128 with no \blue gives
        // 0xFFFF8000, because the missing component is -1 and clamps to 0.
        p.m_farben.push_back(0xFF000000u | (k(rot) << 16) | (k(gruen) << 8) | k(blau));
    }
    rot = gruen = blau = -1;
}

// Words of the font and colour tables.
bool Parser::Impl::kopfWort(const Wort &sw)
{
    [[maybe_unused]] const auto [info, param, hatParam, normal, absatzZiel, za, w] = sw;
    switch (info.kw) {
    case Kw::FontTbl:
        if (!normal) {
            gruppeUeberspringen(true);
            break;
        }
        bytesLeeren();
        st.ziel = Ziel::FontTbl;
        ftNr = -1;
        break;
    case Kw::ColorTbl:
        if (!normal) {
            gruppeUeberspringen(true);
            break;
        }
        st.ziel = Ziel::ColorTbl;
        // Each colour table replaces the previous one, so colour indexes count from its first
        // entry.
        p.m_farben.clear();
        rot = gruen = blau = -1;
        break;
    case Kw::FCharset:
        if (st.ziel == Ziel::FontTbl)
            ftCharset = param;
        break;
    case Kw::Cpg:
        if (st.ziel == Ziel::FontTbl && param > 0 && param < 100000)
            ftCpg = param;
        break;
    case Kw::Red:
        if (st.ziel == Ziel::ColorTbl)
            rot = param;
        break;
    case Kw::Green:
        if (st.ziel == Ziel::ColorTbl)
            gruen = param;
        break;
    case Kw::Blue:
        if (st.ziel == Ziel::ColorTbl)
            blau = param;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace km::rtf
