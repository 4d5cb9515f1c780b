// RTF parser: lists - the list table (\listtable, \listoverridetable),
// the paragraph words \ls and \ilvl, the older \pn numbering and list
// markers (\listtext, \pntext).

#include "platform/richtext/rtfparserimpl.h"

namespace km::rtf {

// Turns RTF list information into list properties on the current paragraph. Definitions from
// \listtable are built up in ltListe and ltLfo while their groups are open, and the parser's
// gruppenArtZu stores them in listen and lfos when the \list, \listlevel or \listoverride group
// closes. ebeneFertig turns a level's \leveltext into a bullet character or into the text before
// and after the number. At each paragraph end, listeAufloesen looks up the paragraph's \ls and
// \ilvl through lfos and listen. When no definition matches, the older \pn words or a guess from
// the \listtext marker text (artAusMarker) decide the kind.
ListArt artAusMarker(const QString &marker)
{
    // Spaces and no-break spaces are dropped, so a marker such as "a." followed by a space still
    // starts with the letter.
    QString t;
    for (QChar c : marker)
        if (!c.isSpace() && c != QChar(0xA0))
            t += c;
    // An empty marker, for example one that is only a tab, counts as a bullet.
    if (t.isEmpty())
        return ListArt::Punkt;
    const QChar c = t.at(0);
    if (c.isDigit())
        return ListArt::Dezimal;
    // Only the leading letters are collected. For example, "iv)" gives "iv".
    QString buchstaben;
    for (QChar x : t)
        if (x.isLetter())
            buchstaben += x;
        else
            break;
    // More than two characters after the letters count as a bullet. For example, "a)" passes, but
    // "a...)" does not (5 > 1 + 2).
    if (buchstaben.isEmpty() || t.size() > buchstaben.size() + 2)
        return ListArt::Punkt;
    // A single letter counts as Roman only when it is i. So "c" or "v" alone become letters, while
    // "ii" or "iv" become Roman numerals.
    const bool roemisch = buchstaben.size() > 1 || buchstaben.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0;
    bool nurRoemisch = true;
    for (QChar x : buchstaben)
        if (!QStringLiteral("ivxlcdmIVXLCDM").contains(x))
            nurRoemisch = false;
    // Several letters that are not all Roman digits, such as "ab", give a bullet.
    if (buchstaben.size() > 1 && !nurRoemisch)
        return ListArt::Punkt;
    if (roemisch && nurRoemisch)
        return c.isUpper() ? ListArt::GrossRoemisch : ListArt::KleinRoemisch;
    return c.isUpper() ? ListArt::GrossBuchstabe : ListArt::KleinBuchstabe;
}

// The list of a \ls paragraph from the list table; without one the
// marker text or the \pn properties decide.
void Parser::Impl::listeAufloesen()
{
    // Only paragraphs with \ls are changed here. abs.liste may already have been set by \pn or by
    // a marker.
    if (abs.ls < 0)
        return;
    const auto lfo = lfos.find(abs.ls);
    // \ls names an override entry, and its listId leads to the definition. If either lookup fails,
    // the result is listen.end().
    const auto def = lfo == lfos.end() ? listen.end() : listen.find(lfo->second.listId);
    if (def == listen.end()) {
        // Without a definition, \ls0 leaves the paragraph unlisted. Any other number, on a
        // paragraph with no kind set yet, yields a bullet.
        if (abs.liste == ListArt::Keine && abs.ls > 0)
            abs.liste = ListArt::Punkt;
        return;
    }
    // \ilvl is clamped to the nine levels 0-8 that every definition holds.
    const int e = std::clamp(abs.ebene, 0, 8);
    const Ebene &ev = def->second.ebenen[e];
    abs.liste = ev.art;
    // A non-negative start from the override's \levelstartat replaces the level's own start.
    abs.start = lfo->second.start[e] >= 0 ? lfo->second.start[e] : ev.start;
    abs.zeichen = ev.zeichen;
    abs.vor = ev.vor;
    abs.nach = ev.nach;
    abs.keinNeustart = ev.keinNeustart;
}

// \leveltext: a length, then text with the places of the level numbers
// (bytes 0-8); the bullet or the text around the number.
void Parser::Impl::ebeneFertig()
{
    // ltEbene counts \listlevel groups from -1, so a list with no level, or a tenth level, is
    // ignored.
    if (ltEbene < 0 || ltEbene > 8)
        return;
    Ebene &ev = ltListe.ebenen[ltEbene];
    const QString t = std::exchange(ev.text, QString());
    if (t.isEmpty())
        return;
    const int cp = fontCodepage(ev.font);
    // byteText stores each raw \leveltext byte as U+F700 plus the byte. roh recovers the byte, or
    // returns -1 for any other character.
    const auto roh = [](QChar c) {
        return c.unicode() >= 0xF700 && c.unicode() <= 0xF7FF ? int(c.unicode() - 0xF700) : -1;
    };
    // The first character holds the length, and at most that many following characters are read.
    const int laenge = roh(t.at(0)) >= 0 ? roh(t.at(0)) : int(t.at(0).unicode());
    QString vor, nach, alles;
    bool nummer = false;
    for (int i = 1; i < t.size() && i <= laenge; ++i) {
        const QChar c = t.at(i);
        const int r = roh(c);
        // Bytes 0-8 stand for level numbers. Each one clears nach, so text between numbers is
        // lost. For example, \'04\'00.\'01. gives an empty vor and nach ".".
        if (r >= 0 && r < 9) {
            nummer = true;
            nach.clear();
            continue;
        }
        QString z;
        // A raw byte above 8 is decoded with the codepage of the level's font.
        if (r >= 0) {
            const char b = char(r);
            z = dekodieren(cp, &b, 1);
        } else if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF) {
            // a bullet from a symbol font: Symbol's unless the font says otherwise
            const char32_t u = symbolZeichen(isSymbolCp(cp) ? cp : kCpSymbol, static_cast<unsigned char>(c.unicode() & 0xFF));
            z = QString::fromUcs4(&u, 1);
        } else {
            z = c;
        }
        (nummer ? nach : vor) += z;
        alles += z;
    }
    if (ev.art == ListArt::Punkt) {
        // A bullet level keeps only the first character of all its text as the bullet.
        ev.zeichen = alles.isEmpty() ? 0 : alles.at(0).unicode();
        ev.vor.clear();
        ev.nach.clear();
    } else {
        ev.vor = vor;
        ev.nach = nach;
    }
}

// A paragraph inside \listtext (AbiWord writes whole list items so):
// what was taken for the marker is its text.
void Parser::Impl::markerAlsAbsatz()
{
    // Pending bytes are flushed while the destination is still Marker, so they reach markerTeile
    // before the replay.
    bytesLeeren();
    st.ziel = Ziel::Normal;
    // Enclosing groups with the Marker destination are set back to Normal, up to the first one
    // that is not. Text after their closing braces is then read as body text.
    for (auto it = stapel.rbegin(); it != stapel.rend() && it->ziel == Ziel::Marker; ++it)
        it->ziel = Ziel::Normal;
    // Each collected piece is replayed with the character format it was read with.
    for (const auto &[text, z] : markerTeile)
        normalText(text, z);
    markerTeile.clear();
    marker.clear();
    // markerAbs holds the paragraph words read inside \listtext, and these now become the
    // paragraph's properties.
    abs = markerAbs;
}

// Words of the list table and of the older \pn numbering.
bool Parser::Impl::listenWort(const Wort &sw)
{
    [[maybe_unused]] const auto [info, param, hatParam, normal, absatzZiel, za, w] = sw;
    switch (info.kw) {
    case Kw::PnText:
    case Kw::ListText:
        // Marker text is collected only when the group starts in the body. In any other
        // destination the whole group is skipped.
        if (normal) {
            bytesLeeren();
            st.ziel = Ziel::Marker;
            marker.clear();
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::Pn:
        if (normal) {
            st.ziel = Ziel::Pn;
            // A \pn group resets the numbering to decimal from 1. The \pn words that follow refine
            // this.
            abs.liste = ListArt::Dezimal;
            abs.start = 1;
            abs.vor.clear();
            abs.nach.clear();
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::Ls:
        if (za)
            za->ls = begrenzt(param, 0, 100000);
        else if (st.ziel == Ziel::ListTbl && (st.art & kArtLfo))
            ltLs = param;
        break;
    case Kw::Ilvl:
        if (za)
            za->ebene = begrenzt(param, 0, 8);
        break;
    case Kw::PnLvlBlt:
        if (st.ziel == Ziel::Pn)
            abs.liste = ListArt::Punkt;
        break;
    case Kw::PnLvlBody:
        break;
    case Kw::PnStart:
        if (st.ziel == Ziel::Pn)
            abs.start = begrenzt(param, 0, 32767);
        break;
    case Kw::PnF:
        if (st.ziel == Ziel::Pn) {
            bytesLeeren();
            // The \pnf font is set on the group, so bytes in \pntxtb and \pntxta groups opened
            // inside it decode with that font.
            st.z.font = param;
        }
        break;
    case Kw::PnTxtB:
    case Kw::PnTxtA:
        if (st.ziel == Ziel::Pn) {
            // The text is gathered in pnText. gruppeZu assigns it when this group closes back to
            // the \pn destination.
            st.ziel = info.kw == Kw::PnTxtB ? Ziel::PnTxtB : Ziel::PnTxtA;
            pnText.clear();
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::ListTable:
        if (normal)
            st.ziel = Ziel::ListTbl;
        else
            gruppeUeberspringen(true);
        break;
    case Kw::List:
        if (st.ziel == Ziel::ListTbl) {
            // The st.art bits mark the kind of group. gruppenArtZu stores the definition when this
            // bit is gone after a close.
            st.art |= kArtListe;
            ltListe = ListeDef{};
            ltListId = 0;
            ltEbene = -1;
        }
        break;
    case Kw::ListLevel:
        // Only the first \listlevel in a group counts. ltEbene advances once per level group, so
        // the first level is 0.
        if (st.ziel == Ziel::ListTbl && (st.art & kArtListe) && !(st.art & kArtEbene)) {
            st.art |= kArtEbene;
            ++ltEbene;
        }
        break;
    case Kw::ListId:
        if (st.ziel == Ziel::ListTbl) {
            // Inside \listoverride, \listid names the list the override refers to. Elsewhere it
            // identifies the definition.
            if (st.art & kArtLfo)
                ltLfo.listId = param;
            else
                ltListId = param;
        }
        break;
    case Kw::LevelNfc:
        if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
            // Format codes not listed here, such as 0, fall back to decimal.
            ltListe.ebenen[ltEbene].art = param == 1   ? ListArt::GrossRoemisch
                                        : param == 2   ? ListArt::KleinRoemisch
                                        : param == 3   ? ListArt::GrossBuchstabe
                                        : param == 4   ? ListArt::KleinBuchstabe
                                        : param == 23  ? ListArt::Punkt
                                        : param == 255 ? ListArt::Keine
                                                       : ListArt::Dezimal;
        }
        break;
    case Kw::LevelStartAt:
        if (st.ziel != Ziel::ListTbl)
            break;
        if ((st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9)
            ltListe.ebenen[ltEbene].start = begrenzt(param, 0, 32767);
        else if ((st.art & kArtLfo) && ltLfoEbene >= 0 && ltLfoEbene < 9)
            ltLfo.start[ltLfoEbene] = begrenzt(param, 0, 32767);
        break;
    case Kw::LevelNoRestart:
        if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9)
            ltListe.ebenen[ltEbene].keinNeustart = !hatParam || param != 0;
        break;
    case Kw::LevelText:
        if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
            bytesLeeren();
            st.ziel = Ziel::LevelText;
            ltListe.ebenen[ltEbene].text.clear();
        } else {
            gruppeUeberspringen(true);
        }
        break;
    case Kw::ListOverride:
        if (st.ziel == Ziel::ListTbl) {
            st.art |= kArtLfo;
            ltLfo = Lfo{};
            // ltLs stays -1 until \ls is read, and an override without one is not stored.
            ltLs = -1;
            ltLfoEbene = -1;
        }
        break;
    case Kw::LfoLevel:
        if (st.ziel == Ziel::ListTbl && (st.art & kArtLfo))
            ++ltLfoEbene;
        break;
    case Kw::PnLvl:
        if (st.ziel == Ziel::Pn)
            abs.ebene = begrenzt(param - 1, 0, 8);
        break;
    case Kw::PnDec:
    case Kw::PnLcLtr:
    case Kw::PnUcLtr:
    case Kw::PnLcRm:
    case Kw::PnUcRm:
        // After \pnlvlblt, the numbering-style words cannot turn the bullet back into a number.
        if (st.ziel == Ziel::Pn && abs.liste != ListArt::Punkt) {
            abs.liste = info.kw == Kw::PnDec     ? ListArt::Dezimal
                        : info.kw == Kw::PnLcLtr ? ListArt::KleinBuchstabe
                        : info.kw == Kw::PnUcLtr ? ListArt::GrossBuchstabe
                        : info.kw == Kw::PnLcRm  ? ListArt::KleinRoemisch
                                                 : ListArt::GrossRoemisch;
        }
        break;
    default:
        return false;
    }
    return true;
}

} // namespace km::rtf
