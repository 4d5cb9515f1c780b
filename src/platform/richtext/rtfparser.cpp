// One-pass RTF parser with an explicit group stack. Skipped groups are
// consumed by a flat brace counter, so neither deep nesting nor huge
// destinations cost stack or memory.

#include "platform/richtext/rtfparserimpl.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace km::rtf {

namespace {

// HYPERLINK "target" [\l "anchor"] [\o "tip"] ... -> target (or #anchor)
QString linkZiel(const QString &inst)
{
    // Reads RTF in one loop (lesen) and turns it into calls on a sink: runs of text in one
    // character format, and paragraph ends with their properties. The current group's state is
    // kept in st, and the enclosing groups' states in stapel. Each control word goes to
    // steuerwort, which offers it first to the header, table, list and picture handlers, then
    // handles character, paragraph, field, shape and codepage words itself. Text bytes are
    // collected in bytes under one codepage, decoded by bytesLeeren, and routed by zielText to the
    // active destination; body text waits in puffer until the format changes. gruppeZu finishes
    // whatever the closed destination collected, such as font entries, markers, \pn text, pictures
    // and text boxes.
    QStringList teile;
    int i = 0;
    const int n = inst.size();
    while (i < n) {
        while (i < n && inst.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        QString t;
        // Inside quotes, a backslash makes the next character literal, so an escaped quote does
        // not end the argument.
        if (inst.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n && inst.at(i) != QLatin1Char('"')) {
                if (inst.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                t += inst.at(i++);
            }
            // This steps over the closing quote, or past the end when the quote is missing.
            ++i;
            teile << QLatin1Char('"') + t; // marks a quoted argument
        } else {
            while (i < n && !inst.at(i).isSpace())
                t += inst.at(i++);
            teile << t;
        }
    }
    // Any other field instruction gives an empty target, so the field gets no link.
    if (teile.isEmpty() || teile.first().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return {};
    QString ziel, anker;
    for (int k = 1; k < teile.size(); ++k) {
        const QString &t = teile.at(k);
        if (t.startsWith(QLatin1Char('\\'))) {
            const bool l = t.compare(QLatin1String("\\l"), Qt::CaseInsensitive) == 0;
            const bool mitArg = l || t.compare(QLatin1String("\\o"), Qt::CaseInsensitive) == 0
                                || t.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0;
            // \l, \o and \t consume the next token as their argument, so a tooltip is not taken
            // for the target. Only the \l argument is kept.
            if (mitArg && k + 1 < teile.size()) {
                QString a = teile.at(++k);
                if (a.startsWith(QLatin1Char('"')))
                    a.remove(0, 1);
                if (l)
                    anker = a;
            }
            continue;
        }
        // The first token that is not a switch is the target, and later ones are ignored.
        if (ziel.isEmpty()) {
            ziel = t.startsWith(QLatin1Char('"')) ? t.mid(1) : t;
        }
    }
    // For example, HYPERLINK \l "top" gives #top, and HYPERLINK "a.html" \l "x" gives a.html#x.
    if (ziel.isEmpty() && !anker.isEmpty())
        return QLatin1Char('#') + anker;
    if (!anker.isEmpty())
        return ziel + QLatin1Char('#') + anker;
    return ziel;
}

} // namespace

int Parser::Impl::fontCodepage(int nr)
{
    // Only the last lookup is cached. Each change to fonts or to ansiCpg sets letzterFontNr to
    // INT32_MIN to force a fresh lookup.
    if (nr == letzterFontNr)
        return letzterFontCp;
    // Unknown font numbers, and fonts without a codepage, use the document codepage.
    int cp = ansiCpg;
    auto it = fontIndex.find(nr);
    if (it != fontIndex.end()) {
        const Font &f = p.m_fonts[it->second];
        if (f.codepage)
            cp = f.codepage;
    }
    letzterFontNr = nr;
    letzterFontCp = cp;
    return cp;
}

void Parser::Impl::pufferLeeren()
{
    if (!puffer.isEmpty()) {
        sink.text(puffer, pufferFmt);
        puffer.resize(0);
    }
}

void Parser::Impl::bytesLeeren()
{
    if (bytes.isEmpty())
        return;
    // All pending bytes share one codepage, because byteText flushes whenever the codepage
    // changes.
    const QString s = dekodieren(bytesCp, bytes.constData(), int(bytes.size()));
    bytes.resize(0);
    // The pending trail-byte state is cleared, so a later plain character is not joined to bytes
    // already decoded.
    trailNoetig = false;
    zielText(s);
}

// Text that reached the current destination (already decoded).
void Parser::Impl::zielText(QStringView s)
{
    switch (st.ziel) {
    case Ziel::Normal:
        // Only the first hidden run after visible text increments m_verborgen, so it counts hidden
        // stretches, not characters.
        if (st.z.hidden && !imVerborgenen) {
            imVerborgenen = true;
            ++p.m_verborgen;
        }
        normalText(s);
        break;
    case Ziel::FeldInst:
        if (st.feld >= 0)
            felderInst[st.feld] += s;
        break;
    case Ziel::Marker:
        marker += s;
        // A new piece starts whenever the format differs from the last piece's, so markerAlsAbsatz
        // can replay each piece with its own format.
        if (markerTeile.empty() || !(markerTeile.back().second == st.z))
            markerTeile.emplace_back(QString(), st.z);
        markerTeile.back().first += s;
        break;
    case Ziel::LevelText:
        if (ltEbene >= 0)
            ltListe.ebenen[ltEbene].text += s;
        break;
    case Ziel::PnTxtB:
    case Ziel::PnTxtA:
        pnText += s;
        break;
    case Ziel::FontTbl:
        // Pending high bytes of the name are decoded first, so they keep their place before this
        // text.
        ftFlush();
        ftName += s;
        break;
    default:
        break;
    }
}

void Parser::Impl::normalText(QStringView s)
{
    normalText(s, st.z);
}

void Parser::Impl::normalText(QStringView s, const Zeichen &z)
{
    // Visible text ends a hidden stretch, so the next hidden text is counted again.
    if (!z.hidden)
        imVerborgenen = false;
    // Text joins puffer while the format stays the same. A change first sends the buffered run to
    // the sink.
    if (!(z == pufferFmt)) {
        pufferLeeren();
        pufferFmt = z;
    }
    puffer.append(s);
    absLeer = false;
    nachPar = false;
}

void Parser::Impl::byteText(unsigned char ch)
{
    // Font-name bytes wait in ftBytes until the font's codepage is settled.
    if (st.ziel == Ziel::FontTbl) {
        ftBytes += char(ch);
        return;
    }
    if (st.ziel == Ziel::LevelText) {
        // decoded when the level's font is known
        bytesLeeren();
        zielText(QString(QChar(0xF700 + ch)));
        return;
    }
    const int cp = fontCodepage(st.z.font);
    // A change of codepage flushes the bytes collected under the old one.
    if (!bytes.isEmpty() && cp != bytesCp)
        bytesLeeren();
    bytesCp = cp;
    bytes += char(ch);
    // After a lead byte, trailNoetig marks the next byte as its trail byte rather than a new lead;
    // the trail byte then clears it.
    trailNoetig = trailNoetig ? false : istLeadByte(cp, ch);
}

void Parser::Impl::zeichen(char16_t ch)
{
    // Pending bytes are decoded first, so they keep their order before this character.
    bytesLeeren();
    zielText(QStringView(&ch, 1));
}

void Parser::Impl::absatzEnde()
{
    // Text is flushed before the paragraph ends, so the sink sees it inside the paragraph. List
    // properties are filled in just before abs is passed on.
    bytesLeeren();
    pufferLeeren();
    listeAufloesen();
    sink.absatz(abs, st.z, absLeer);
    // absLeer stays true until text arrives, which lets page breaks and text boxes avoid emitting
    // an empty paragraph.
    absLeer = true;
    nachPar = true;
}

// The text of a text box: paragraphs of their own where the shape stands.
void Parser::Impl::textboxAnfang()
{
    bytesLeeren();
    // The paragraph around the shape is closed first, so the box's text forms paragraphs of its
    // own.
    if (!absLeer)
        absatzEnde();
    // The outer paragraph properties and the stack depth are saved. gruppeZu calls textboxEnde
    // once the stack drops below that depth.
    vorTextbox.push_back(abs);
    vorTextboxTiefe.push_back(stapel.size());
    st.ziel = Ziel::Normal;
    st.art |= kArtTextbox;
    // formText makes a later \shprslt group in the body be skipped.
    formText = true;
}

void Parser::Impl::textboxEnde()
{
    bytesLeeren();
    if (!absLeer)
        absatzEnde();
    // This restores the paragraph properties that were in force before the box.
    abs = vorTextbox.back();
    vorTextbox.pop_back();
    vorTextboxTiefe.pop_back();
}

void Parser::Impl::gruppenArtZu(const Gruppe &alt)
{
    // zu holds the kind bits set in the closed group but not in the group now current, that is,
    // the kinds that just ended.
    const std::uint8_t zu = alt.art & ~st.art;
    if (zu & kArtEbene)
        ebeneFertig();
    if (zu & kArtListe) {
        // A list whose \listid is 0 or missing is not stored.
        if (ltListId != 0)
            listen[ltListId] = ltListe;
        ltListId = 0;
        ltEbene = -1;
    }
    // An override is stored under its \ls number, and a later override with the same number
    // replaces it.
    if ((zu & kArtLfo) && ltLs >= 0)
        lfos[ltLs] = ltLfo;
    if (zu & kArtShpPict)
        shpPictZu();
    if (zu & kArtNonShpPict)
        aufgeschobenesBildZeigen();
}

void Parser::Impl::gruppeAuf()
{
    // Bytes are decoded before the state is pushed, so they use the codepage and destination of
    // the group they were read in.
    bytesLeeren();
    skip = 0;
    // Beyond maxTiefe the group is skipped whole and the document is marked incomplete, so stapel
    // never grows past the limit.
    if (int(stapel.size()) >= maxTiefe) {
        p.m_vollstaendig = false;
        gruppeUeberspringen();
        return;
    }
    if (st.ziel == Ziel::Pict) {
        // groups inside a picture carry nothing we show; the picture keeps
        // its bytes as read
        gruppeUeberspringen();
        return;
    }
    // The current table level is saved with the group, so gruppeZu can restore it.
    st.tiefe = abs.tiefe;
    stapel.push_back(st);
    // A \* pending from before the brace is dropped. It counts only within its own group.
    stern = false;
}

void Parser::Impl::gruppeZu()
{
    bytesLeeren();
    skip = 0;
    stern = false;
    // A closing brace with nothing on the stack closes the root group, which stops lesen.
    if (stapel.empty()) {
        wurzelZu = true;
        return;
    }
    // The closed group's state is kept in alt, to tell which destination and kinds just ended.
    const Gruppe alt = st;
    st = stapel.back();
    stapel.pop_back();
    // like every paragraph property, the table level ends with its group
    // (AbiWord writes each table as one group)
    if (abs.tiefe != st.tiefe) {
        pufferLeeren(); // text read so far stays at the level it was read at
        abs.tiefe = st.tiefe;
    }
    if (stapel.empty())
        wurzelZu = true;
    // Every text box opened deeper than the new stack size ends here, so nested boxes can close
    // together.
    while (!vorTextboxTiefe.empty() && vorTextboxTiefe.back() > stapel.size())
        textboxEnde();
    if (alt.art != st.art) [[unlikely]]
        gruppenArtZu(alt);
    // The picture is finished only when the group that started it closes, not an inner one.
    if (alt.ziel == Ziel::Pict && int(stapel.size()) == pictTiefe) {
        pictTiefe = -1;
        bildFertig();
    } else if (alt.ziel == Ziel::Marker && st.ziel != Ziel::Marker) {
        // The marker guesses the kind only when no earlier word has set one. A list-table
        // definition can still replace it at the paragraph end.
        if (abs.liste == ListArt::Keine)
            abs.liste = artAusMarker(marker);
        marker.clear();
        markerTeile.clear();
    } else if ((alt.ziel == Ziel::PnTxtB || alt.ziel == Ziel::PnTxtA) && st.ziel == Ziel::Pn) {
        // \pntxta text becomes the suffix. \pntxtb text is the bullet character for bullet lists,
        // and the prefix otherwise.
        if (alt.ziel == Ziel::PnTxtA)
            abs.nach = pnText;
        else if (abs.liste == ListArt::Punkt)
            abs.zeichen = pnText.isEmpty() ? 0 : pnText.at(0).unicode();
        else
            abs.vor = pnText;
        pnText.clear();
    } else if (alt.ziel == Ziel::FontTbl) {
        // Closing the font table finishes its last entry, which may lack a semicolon.
        fontFertig();
    } else if (alt.feld != st.feld && alt.feld >= 0 && st.feld < 0) {
        // a field closed; its instruction text is no longer needed
        felderInst[alt.feld].clear();
    }
}

// Consumes the rest of the current group (its '{' already read) and
// leaves the stack as it was before that '{'.
void Parser::Impl::gruppeUeberspringen(bool gepusht)
{
    // tiefe starts at 1 for the brace already read. Escaped braces are passed over by the
    // backslash branch below.
    int tiefe = 1;
    while (c < e) {
        const char ch = *c++;
        if (ch == '{') {
            ++tiefe;
        } else if (ch == '}') {
            if (--tiefe == 0)
                break;
        } else if (ch == '\\' && c < e) {
            // \bin data is stepped over by its byte count, so braces inside binary data do not
            // disturb the count. The letter check keeps a longer word that starts with "bin" from
            // matching.
            if (*c == 'b' && e - c > 3 && c[1] == 'i' && c[2] == 'n'
                && (c + 3 == e || !std::isalpha(static_cast<unsigned char>(c[3])))) {
                c += 3;
                const long long n = zahlLesen();
                if (n > 0)
                    c += std::min<long long>(n, e - c);
            } else {
                // Any other backslash skips just the next character, which is enough to pass \{,
                // \} and \\.
                ++c;
            }
        }
    }
    // Reaching the end with braces still open marks the document incomplete.
    if (tiefe > 0)
        p.m_vollstaendig = false;
    // With gepusht, the group's own state was already pushed, and it is popped here like a normal
    // close.
    if (gepusht) {
        if (!stapel.empty()) {
            st = stapel.back();
            stapel.pop_back();
        }
        if (stapel.empty())
            wurzelZu = true;
    }
    skip = 0;
    stern = false;
}

// Reads an optional parameter after "\bin" (and its delimiter space).
long long Parser::Impl::zahlLesen()
{
    bool neg = false;
    if (c < e && *c == '-') {
        neg = true;
        ++c;
    }
    long long v = 0;
    while (c < e && *c >= '0' && *c <= '9') {
        // Digits past kMaxParam are consumed but no longer added, which keeps v bounded.
        if (v < kMaxParam)
            v = v * 10 + (*c - '0');
        ++c;
    }
    if (c < e && *c == ' ')
        ++c;
    return neg ? -v : v;
}

void Parser::Impl::steuerwort()
{
    // c points after the backslash at a letter
    const char *w = c;
    while (c < e && std::isalpha(static_cast<unsigned char>(*c)))
        ++c;
    const std::string_view wort(w, std::size_t(c - w));
    bool hatParam = false;
    bool neg = false;
    long long v = 0;
    // A minus counts only when a digit follows. In "\b-x" the hyphen stays text.
    if (c < e && *c == '-' && c + 1 < e && std::isdigit(static_cast<unsigned char>(c[1]))) {
        neg = true;
        ++c;
    }
    while (c < e && std::isdigit(static_cast<unsigned char>(*c))) {
        hatParam = true;
        if (v < kMaxParam)
            v = v * 10 + (*c - '0');
        ++c;
    }
    // One space after a word is its delimiter and belongs to the word.
    if (c < e && *c == ' ')
        ++c;
    const int param = int(neg ? -std::min<long long>(v, kMaxParam) : std::min<long long>(v, kMaxParam));

    const auto &m = woerter();
    // Words longer than 32 letters are not looked up and count as unknown.
    const auto it = wort.size() <= 32 ? m.find(wort) : m.end();
    const bool warStern = stern;
    stern = false;

    if (it == m.end()) {
        if (warStern)
            gruppeUeberspringen(true);
        else if (skip > 0)
            --skip;
        return;
    }
    const KwInfo info = it->second;

    // \bin is handled before the fallback check, so its data is always consumed. The count is
    // capped at the bytes left, and only a picture keeps them.
    if (info.kw == Kw::Bin) {
        long long n = hatParam && !neg ? v : 0;
        n = std::min<long long>(n, e - c);
        if (st.ziel == Ziel::Pict && bild.art != Bild::Behalten)
            bild.daten.append(c, qsizetype(n));
        c += n;
        return;
    }
    if (skip > 0 && info.kw != Kw::U) {
        --skip;
        return;
    }
    // After \* only these words are read. Every other starred destination is skipped as a whole
    // group.
    if (warStern && !(info.kw == Kw::FldInst || info.kw == Kw::Pn || info.kw == Kw::ShpPict
                      || info.kw == Kw::Ud || info.kw == Kw::ListText || info.kw == Kw::PnText
                      || info.kw == Kw::FldRslt || info.kw == Kw::ListTable || info.kw == Kw::ShpInst
                      || info.kw == Kw::Do || info.kw == Kw::NonShpPict || info.kw == Kw::NestTableProps)) {
        gruppeUeberspringen(true);
        return;
    }

    const bool normal = st.ziel == Ziel::Normal;
    // paragraph properties: of the paragraph, or of one written inside
    // \listtext (kept only when that turns out to hold a whole paragraph)
    const bool absatzZiel = normal || st.ziel == Ziel::Upr;
    // za is where paragraph words go: the paragraph, the marker's paragraph, or nowhere.
    Absatz *const za = absatzZiel ? &abs : st.ziel == Ziel::Marker ? &markerAbs : nullptr;
    const Wort sw{info, param, hatParam, normal, absatzZiel, za, w};
    // The first handler that knows the word ends processing, so the switch below sees only the
    // remaining words.
    if (kopfWort(sw) || tabellenWort(sw) || listenWort(sw) || bildWort(sw))
        return;
    switch (info.kw) {
    case Kw::Rtf:
        break;
    case Kw::SkipZiel:
        // SkipZiel words skip their group only in these destinations, and are ignored elsewhere.
        if (st.ziel == Ziel::Normal || st.ziel == Ziel::Upr || st.ziel == Ziel::Skip
            || st.ziel == Ziel::ListTbl || st.ziel == Ziel::Form)
            gruppeUeberspringen(true);
        break;
    case Kw::Field:
        if (normal) {
            // Each field gets its own instruction buffer, indexed by st.feld, which inner groups
            // inherit.
            felderInst.emplace_back();
            st.feld = int(felderInst.size()) - 1;
        }
        break;
    case Kw::FldInst:
        if (normal && st.feld >= 0)
            st.ziel = Ziel::FeldInst;
        else
            gruppeUeberspringen(true);
        break;
    case Kw::FldRslt:
        if (st.feld >= 0 && st.ziel == Ziel::Normal) {
            // When the result starts, the instruction collected so far decides the link. Each
            // distinct target is stored once in m_links, and the result's character format refers
            // to it by index.
            const QString ziel = linkZiel(felderInst[st.feld].trimmed());
            if (!ziel.isEmpty()) {
                auto li = linkIndex.constFind(ziel);
                int idx;
                if (li == linkIndex.constEnd()) {
                    idx = int(p.m_links.size());
                    p.m_links.push_back(ziel);
                    linkIndex.insert(ziel, idx);
                } else {
                    idx = li.value();
                }
                st.z.link = idx;
            }
        }
        break;
    case Kw::Upr:
        if (normal)
            st.ziel = Ziel::Upr;
        break;
    case Kw::Ud:
        if (st.ziel == Ziel::Upr)
            st.ziel = Ziel::Normal;
        else
            gruppeUeberspringen(true);
        break;
    case Kw::Ansi:
        if (!normal)
            break;
        // Setting the document codepage invalidates the fontCodepage cache, as the other codepage
        // words below also do.
        ansiCpg = 1252;
        letzterFontNr = INT32_MIN;
        break;
    case Kw::Mac:
        if (!normal)
            break;
        ansiCpg = 10000;
        letzterFontNr = INT32_MIN;
        break;
    case Kw::Pc:
        if (!normal)
            break;
        ansiCpg = 437;
        letzterFontNr = INT32_MIN;
        break;
    case Kw::Pca:
        if (!normal)
            break;
        ansiCpg = 850;
        letzterFontNr = INT32_MIN;
        break;
    case Kw::AnsiCpg:
        if (!normal)
            break;
        if (hatParam && param > 0 && param < 100000) {
            ansiCpg = param;
            letzterFontNr = INT32_MIN;
        }
        break;
    case Kw::Deff:
        if (!normal)
            break;
        // \deff sets the font of the current group and of every saved group, so text after closing
        // braces also uses it.
        deffNr = param;
        deffGesetzt = true;
        if (st.ziel == Ziel::Normal)
            st.z.font = param;
        for (Gruppe &g : stapel)
            g.z.font = param;
        break;
    case Kw::Uc:
        st.uc = begrenzt(param, 0, 16);
        break;
    case Kw::U: {
        int n = param;
        if (n < 0)
            n += 65536;
        // Values below -65536 are still negative after the adjustment and become U+FFFD.
        if (n < 0)
            n = 0xFFFD;
        if (skip > 0) // \u inside a fallback: ends that fallback
            skip = 0;
        if (n > 0xFFFF) {
            if (n <= 0x10FFFF) {
                bytesLeeren();
                const char32_t cp = char32_t(n);
                const QString s = QString::fromUcs4(&cp, 1);
                zielText(s);
            } else {
                zeichen(0xFFFD);
            }
        } else if (n >= 0xF020 && n <= 0xF0FF && st.ziel != Ziel::LevelText
                   && isSymbolCp(fontCodepage(st.z.font))) {
            bytesLeeren();
            const char32_t u = symbolZeichen(fontCodepage(st.z.font), static_cast<unsigned char>(n & 0xFF));
            zielText(QString::fromUcs4(&u, 1));
        } else if (n != 0) {
            zeichen(char16_t(n));
        }
        // The next st.uc characters are the fallback for readers without Unicode, and they are
        // skipped.
        skip = st.uc;
        break;
    }
    case Kw::Bin:
        break;
    case Kw::F:
        if (st.ziel == Ziel::FontTbl) {
            // An \f word in the table finishes the previous entry, even one that ended without a
            // semicolon. A negative number becomes 0.
            fontFertig();
            ftNr = std::max(0, param);
            ftCharset = 0;
            ftCpg = 0;
            ftName.clear();
            ftBytes.clear();
        } else if (normal || st.ziel == Ziel::Marker || st.ziel == Ziel::Upr) {
            bytesLeeren();
            st.z.font = param;
        } else if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
            ltListe.ebenen[ltEbene].font = param;
        }
        break;
    case Kw::Plain: {
        bytesLeeren();
        // \plain resets the character format to the default font, but keeps the link of the field
        // result being read.
        const int link = st.z.link;
        st.z = Zeichen{};
        st.z.font = deffGesetzt ? deffNr : -1;
        st.z.link = link;
        break;
    }
    case Kw::Fs:
        // A bare \fs resets the size to 24.
        st.z.fs = hatParam ? begrenzt(param, 2, 3276) : 24;
        break;
    case Kw::B:
        st.z.b = !hatParam || param != 0;
        break;
    case Kw::I:
        st.z.i = !hatParam || param != 0;
        break;
    case Kw::Ul:
        st.z.ul = !hatParam || param != 0;
        break;
    case Kw::UlNone:
        st.z.ul = false;
        break;
    case Kw::Strike:
        st.z.strike = !hatParam || param != 0;
        break;
    case Kw::Cf:
        st.z.cf = std::max(0, param);
        break;
    case Kw::Cb:
    case Kw::Highlight:
    case Kw::ChCbPat:
        st.z.bg = std::max(0, param);
        break;
    case Kw::Up:
    case Kw::Super:
        st.z.vert = (info.kw == Kw::Super || !hatParam || param > 0) ? 1 : 0;
        st.z.versatz = (info.kw == Kw::Up && hatParam && param > 0) ? std::min(param, 32767) : 0;
        break;
    case Kw::Dn:
    case Kw::Sub:
        st.z.vert = (info.kw == Kw::Sub || !hatParam || param > 0) ? -1 : 0;
        st.z.versatz = (info.kw == Kw::Dn && hatParam && param > 0) ? -std::min(param, 32767) : 0;
        break;
    case Kw::NoSuperSub:
        st.z.vert = 0;
        st.z.versatz = 0;
        break;
    case Kw::V:
        // Pending bytes are decoded before the flag changes, so they keep the hidden state they
        // were read under.
        bytesLeeren();
        st.z.hidden = !hatParam || param != 0;
        break;
    case Kw::Pard:
        if (za)
            *za = Absatz{};
        if (absatzZiel)
            randZiel = -1;
        break;
    case Kw::Par:
    case Kw::Sect:
        // A \par inside \listtext means the marker held a whole paragraph. Its text moves to the
        // body first, which leaves the destination Normal, so the paragraph ends just below.
        if (st.ziel == Ziel::Marker && info.kw == Kw::Par)
            markerAlsAbsatz();
        if (st.ziel == Ziel::Normal)
            absatzEnde();
        break;
    case Kw::Page:
        // A page break ends only a paragraph that has text.
        if (normal && !absLeer)
            absatzEnde();
        break;
    case Kw::Line:
        // \line becomes U+2028, the line separator.
        zeichen(0x2028);
        break;
    case Kw::Tab:
        zeichen(u'\t');
        break;
    case Kw::Ql:
        if (za)
            za->align = 0;
        break;
    case Kw::Qr:
        if (za)
            za->align = 1;
        break;
    case Kw::Qc:
        if (za)
            za->align = 2;
        break;
    case Kw::Qj:
        if (za)
            za->align = 3;
        break;
    case Kw::Li:
        if (za)
            za->li = begrenzt(param, -1000000, 1000000);
        break;
    case Kw::Ri:
        if (za)
            za->ri = begrenzt(param, -1000000, 1000000);
        break;
    case Kw::Fi:
        if (za)
            za->fi = begrenzt(param, -1000000, 1000000);
        break;
    case Kw::Sb:
        if (za)
            za->sb = begrenzt(param, 0, 1000000);
        break;
    case Kw::Sa:
        if (za)
            za->sa = begrenzt(param, 0, 1000000);
        break;
    case Kw::Tx:
        // A paragraph keeps at most 64 tab stops, and negative positions are ignored.
        if (za && za->tabs.size() < 64 && param >= 0)
            za->tabs.append(begrenzt(param, 0, 1000000));
        break;
    case Kw::Shp:
        // A new shape clears formText, so its \shprslt is read unless a text box of this shape is
        // read first.
        if (normal)
            formText = false;
        break;
    case Kw::ShpInst:
    case Kw::Do:
        // Shape instructions are read in the Form destination, where plain text is dropped but
        // text-box words are still seen.
        if (normal || st.ziel == Ziel::Form) {
            bytesLeeren();
            st.ziel = Ziel::Form;
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::ShpTxt:
    case Kw::DpTxbxText:
        if (st.ziel == Ziel::Form)
            textboxAnfang();
        else
            gruppeUeberspringen(true);
        break;
    case Kw::ShpRslt:
        // the shape again for readers without shapes: not twice
        if (formText || !normal)
            gruppeUeberspringen(true);
        break;
    case Kw::Sp:
        gruppeUeberspringen(true);
        break;
    case Kw::Symbol:
        zeichen(info.zeichen);
        break;
    default:
        break;
    }
}

void Parser::Impl::steuersymbol()
{
    const unsigned char ch = static_cast<unsigned char>(*c++);
    const bool warStern = stern;
    stern = false;
    // \'hh gives one byte in hex. An incomplete escape loses only that byte.
    if (ch == '\'') {
        int hi = c < e ? hexWert(static_cast<unsigned char>(*c)) : -1;
        if (hi < 0) {
            p.m_vollstaendig = false; // truncated hex escape: dropped
            return;
        }
        ++c;
        int lo = c < e ? hexWert(static_cast<unsigned char>(*c)) : -1;
        if (lo < 0) {
            p.m_vollstaendig = false;
            return;
        }
        ++c;
        if (skip > 0) {
            --skip;
            return;
        }
        // Picture data is read by pictHex, so escaped bytes in a picture are ignored.
        if (st.ziel == Ziel::Pict)
            return;
        byteText(static_cast<unsigned char>((hi << 4) | lo));
        return;
    }
    if (ch == '*') {
        // \* only marks the next word. steuerwort decides whether its group is skipped.
        stern = true;
        return;
    }
    (void)warStern;
    if (skip > 0) {
        --skip;
        return;
    }
    switch (ch) {
    case '\\':
    case '{':
    case '}':
        literal(ch);
        break;
    case '~':
        zeichen(0x00A0);
        break;
    case '-':
        zeichen(0x00AD);
        break;
    case '_':
        zeichen(0x2011);
        break;
    case '\r':
    case '\n':
        // A backslash followed by a line break ends a paragraph, like \par.
        if (st.ziel == Ziel::Normal)
            absatzEnde();
        break;
    case '\t':
        zeichen(u'\t');
        break;
    default:
        break; // \: \| and unknown symbols
    }
}

// One literal text byte (also escaped \ { }).
void Parser::Impl::literal(unsigned char ch)
{
    if (st.ziel == Ziel::FontTbl) {
        // In the font table, ';' ends an entry, high bytes wait for the font's codepage, and ASCII
        // goes straight into the name.
        if (ch == ';') {
            fontFertig();
        } else if (ch >= 0x80) {
            ftBytes += char(ch);
        } else {
            ftFlush();
            ftName += QLatin1Char(char(ch));
        }
        return;
    }
    if (st.ziel == Ziel::ColorTbl) {
        // Only the semicolons of the colour table matter. Other text there is dropped.
        if (ch == ';')
            farbeFertig();
        return;
    }
    if (!bytes.isEmpty() && trailNoetig) {
        // second byte of a double-byte character given as a plain character
        bytes += char(ch);
        trailNoetig = false;
        return;
    }
    // High bytes, and in a body symbol font every printable byte, go through the font's codepage.
    // For example, "a" in a symbol font is decoded as byte 0x61.
    if (ch >= 0x80 || (ch >= 0x20 && st.ziel == Ziel::Normal && isSymbolCp(fontCodepage(st.z.font)))) {
        byteText(ch);
        return;
    }
    bytesLeeren();
    const char16_t u = ch;
    zielText(QStringView(&u, 1));
}

void Parser::Impl::lesen()
{
    // Not RTF at all is handled by the caller.
    const char *melden = fortschritt ? c : e;
    while (c < e && !wurzelZu) {
        if (c >= melden) [[unlikely]] {
            // now and then: how far, and whether to go on
            if (!fortschritt(int((c - b) * 100 / std::max<std::ptrdiff_t>(1, e - b)))) {
                p.m_abgebrochen = true;
                return;
            }
            melden = std::min(e, c + kMeldeSchritt);
        }
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == '{') {
            ++c;
            gruppeAuf();
            continue;
        }
        if (ch == '}') {
            ++c;
            gruppeZu();
            continue;
        }
        if (ch == '\\') {
            ++c;
            if (c >= e)
                break;
            if (std::isalpha(static_cast<unsigned char>(*c)))
                steuerwort();
            else
                steuersymbol();
            continue;
        }
        // Raw line breaks and NUL bytes carry no text and are dropped.
        if (ch == '\r' || ch == '\n' || ch == 0) {
            ++c;
            continue;
        }
        if (st.ziel == Ziel::Pict) {
            pictHex();
            continue;
        }
        // Plain text in these destinations is stepped over one byte at a time.
        if (st.ziel == Ziel::Skip || st.ziel == Ziel::Pn || st.ziel == Ziel::Upr || st.ziel == Ziel::Form) {
            ++c;
            continue;
        }
        if (skip > 0) {
            --skip;
            ++c;
            continue;
        }
        // The fast path is not taken for bytes that need decoding, for a pending trail byte, or in
        // a symbol font; literal handles those.
        if (ch < 0x80 && st.ziel == Ziel::Normal && !(bytes.size() && trailNoetig)
            && !isSymbolCp(fontCodepage(st.z.font))) {
            // fast path: a run of plain ASCII text
            const char *s = c;
            while (c < e) {
                const unsigned char x = static_cast<unsigned char>(*c);
                if (x == '\\' || x == '{' || x == '}' || x == '\r' || x == '\n' || x >= 0x80 || x == 0)
                    break;
                ++c;
            }
            bytesLeeren();
            // This is the same buffering and hidden-text counting as normalText, done once for the
            // whole run.
            if (!(st.z == pufferFmt)) {
                pufferLeeren();
                pufferFmt = st.z;
            }
            puffer.append(QLatin1StringView(s, c - s));
            if (!st.z.hidden) {
                imVerborgenen = false;
            } else if (!imVerborgenen) {
                imVerborgenen = true;
                ++p.m_verborgen;
            }
            absLeer = false;
            nachPar = false;
            continue;
        }
        ++c;
        literal(ch);
    }
    if (!wurzelZu)
        p.m_vollstaendig = false; // unbalanced braces: read up to the end
    if (pictTiefe >= 0) {
        // document ended inside a picture: drop it
        pictTiefe = -1;
    }
    // Whatever is still open is finished in order: the deferred picture, the text boxes, pending
    // bytes and text, and the list properties. The last paragraph then goes to the sink along with
    // absLeer and nachPar.
    aufgeschobenesBildZeigen();
    while (!vorTextbox.empty())
        textboxEnde();
    bytesLeeren();
    pufferLeeren();
    listeAufloesen();
    sink.ende(abs, st.z, absLeer, nachPar);
    // A warning text is set for the caller whenever reading was incomplete.
    if (!p.m_vollstaendig)
        p.m_warnung = QStringLiteral("Das RTF-Dokument ist beschädigt oder unvollständig; "
                                     "es wurde gelesen, soweit es lesbar war.");
}


// maxTiefe limits the group stack, and deeper groups are skipped.
Parser::Parser(const QByteArray &data, Sink &sink, int maxTiefe)
    : d(std::make_unique<Impl>(*this, sink, data, maxTiefe))
{
}

Parser::~Parser() = default;

// The callback receives a percentage and returns false to stop reading. It takes effect only if
// set before lesen.
void Parser::setFortschritt(std::function<bool(int)> f)
{
    d->fortschritt = std::move(f);
}

void Parser::lesen()
{
    d->lesen();
}

int Parser::tiefe() const
{
    // This is the table nesting level of the current paragraph.
    return d->abs.tiefe;
}

const Font *Parser::font(int nummer) const
{
    // Looks up a font by its RTF number and returns null for numbers the font table did not
    // define.
    auto it = d->fontIndex.find(nummer);
    return it == d->fontIndex.end() ? nullptr : &m_fonts[it->second];
}

} // namespace km::rtf
