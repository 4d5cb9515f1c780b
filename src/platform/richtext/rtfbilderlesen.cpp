// RTF parser: pictures (\pict) and the choice between \shppict and
// \nonshppict.

#include "platform/richtext/rtfparserimpl.h"

namespace km::rtf {

void Parser::Impl::bildZeigen(Bild &&b, const Zeichen &z)
{
    pufferLeeren();
    absLeer = false;
    nachPar = false;
    sink.bild(std::move(b), z);
}

// After \shppict: a metafile picture waits when a \nonshppict follows,
// which may hold the same picture as PNG or JPEG.
void Parser::Impl::shpPictZu()
{
    if (!hatAufgeschoben)
        return;
    const char *k = c;
    while (k < e && (*k == ' ' || *k == '\r' || *k == '\n'))
        ++k;
    static constexpr std::string_view kNon = "{\\nonshppict";
    if (std::string_view(k, std::min<std::size_t>(std::size_t(e - k), kNon.size())) == kNon)
        nonShpVergleich = true;
    else
        aufgeschobenesBildZeigen();
}

void Parser::Impl::aufgeschobenesBildZeigen()
{
    nonShpVergleich = false;
    if (!hatAufgeschoben)
        return;
    hatAufgeschoben = false;
    bildZeigen(std::move(aufgeschoben), aufgeschobenZ);
    aufgeschoben = Bild{};
}

void Parser::Impl::bildFertig()
{
    ++p.m_bilder;
    if (nibble >= 0)
        p.m_vollstaendig = false; // odd number of hex digits
    nibble = -1;
    if (bild.art == Bild::Behalten) {
        // kept from \pict to the closing brace: whatever stood before
        // \pict in the same group (text, paragraph marks) was read already
        // and must not come back with the picture
        const qsizetype ende = c - b;
        bild.roh = QByteArray(1, '{');
        bild.roh.append(b + pictStart, ende - pictStart);
        bild.daten.clear();
    }
    bytesLeeren();
    if (st.ziel == Ziel::Normal && !st.z.hidden) {
        if (st.art & kArtNonShpPict) {
            // the better of the two: PNG or JPEG over a metafile
            --p.m_bilder;
            if (bild.art != Bild::Behalten) {
                hatAufgeschoben = false;
                aufgeschoben = Bild{};
                bildZeigen(std::move(bild), st.z);
            } else {
                aufgeschobenesBildZeigen();
            }
        } else if ((st.art & kArtShpPict) && bild.art == Bild::Behalten && !hatAufgeschoben) {
            aufgeschoben = std::move(bild);
            aufgeschobenZ = st.z;
            hatAufgeschoben = true;
        } else {
            bildZeigen(std::move(bild), st.z);
        }
    }
    bild = Bild{};
}

void Parser::Impl::pictHex()
{
    // hex digits until the next control character
    const bool sammeln = bild.art != Bild::Behalten;
    while (c < e) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == '\\' || ch == '{' || ch == '}')
            return;
        ++c;
        if (!sammeln)
            continue;
        const int v = hexWert(ch);
        if (v < 0)
            continue;
        if (nibble < 0) {
            nibble = v;
        } else {
            bild.daten += char((nibble << 4) | v);
            nibble = -1;
        }
    }
}

// Words of pictures and of the \shppict/\nonshppict choice.
bool Parser::Impl::bildWort(const Wort &sw)
{
    [[maybe_unused]] const auto [info, param, hatParam, normal, absatzZiel, za, w] = sw;
    switch (info.kw) {
    case Kw::NonShpPict:
        if (normal && nonShpVergleich) {
            // read to choose between its picture and the waiting one
            nonShpVergleich = false;
            st.art |= kArtNonShpPict;
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::Pict:
        if (!normal || st.z.hidden) {
            gruppeUeberspringen(true);
            break;
        }
        if (!sink.willBilder()) {
            ++p.m_bilder;
            gruppeUeberspringen(true);
            absLeer = false;
            nachPar = false;
            sink.bild(Bild{}, st.z); // where it stands, without its data
            break;
        }
        bytesLeeren();
        st.ziel = Ziel::Pict;
        pictTiefe = int(stapel.size()) - 1;
        pictStart = int(w - b) - 1;
        bild = Bild{};
        bild.art = Bild::Behalten;
        nibble = -1;
        break;
    case Kw::ShpPict:
        if (normal)
            st.art |= kArtShpPict;
        break;
    case Kw::PicW:
        if (st.ziel == Ziel::Pict)
            bild.picw = begrenzt(param, 0, 1000000);
        break;
    case Kw::PicH:
        if (st.ziel == Ziel::Pict)
            bild.pich = begrenzt(param, 0, 1000000);
        break;
    case Kw::PicWGoal:
        if (st.ziel == Ziel::Pict)
            bild.breiteTwips = begrenzt(param, 0, 1000000);
        break;
    case Kw::PicHGoal:
        if (st.ziel == Ziel::Pict)
            bild.hoeheTwips = begrenzt(param, 0, 1000000);
        break;
    case Kw::PicScaleX:
        if (st.ziel == Ziel::Pict)
            bild.skalaX = begrenzt(param, 1, 10000);
        break;
    case Kw::PicScaleY:
        if (st.ziel == Ziel::Pict)
            bild.skalaY = begrenzt(param, 1, 10000);
        break;
    case Kw::PngBlip:
        if (st.ziel == Ziel::Pict)
            bild.art = Bild::Png;
        break;
    case Kw::JpegBlip:
        if (st.ziel == Ziel::Pict)
            bild.art = Bild::Jpeg;
        break;
    case Kw::KeptBlip:
        if (st.ziel == Ziel::Pict)
            bild.art = Bild::Behalten;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace km::rtf
