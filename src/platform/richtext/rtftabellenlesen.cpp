// RTF parser: table rows, their cell definitions and borders (\trowd ...
// \cellx, \cell, \row and the nested forms).

#include "platform/richtext/rtfparserimpl.h"

namespace km::rtf {

// Level whose row the row words (\trowd, \cellx, ...) define: inside
// {\*\nesttableprops} the nested level of the paragraph, else the top level.
int Parser::Impl::defTiefe() const
{
    // Outside {\*\nesttableprops}, row words always define level 1. Inside it they define at least
    // level 2, even when the paragraph's level is lower.
    return st.nestProps ? std::max(2, abs.tiefe) : 1;
}

Zeilendef &Parser::Impl::zeilendef(int tiefe)
{
    // The level is clamped to 1..kMaxTabTiefe and the vector grows on demand, so every level gives
    // a reference: tiefe 0 gives level 1, 70 gives level 64. Growing may move the elements, so a
    // reference taken before another call may no longer be valid.
    tiefe = std::clamp(tiefe, 1, kMaxTabTiefe);
    if (int(zeilendefs.size()) < tiefe)
        zeilendefs.resize(std::size_t(tiefe));
    return zeilendefs[std::size_t(tiefe - 1)];
}

Rand *Parser::Impl::rand()
{
    // -1: no border side is chosen, as after \trowd or \cellx.
    if (randZiel < 0)
        return nullptr;
    // 0-3 are the sides of the cell being defined (top, left, bottom, right). 4-9 are the row's
    // four sides and then its inner horizontal and vertical lines; for example, 6 is the row's
    // bottom. Values from 10 up give nullptr, so the border words are then ignored.
    if (randZiel < 4) {
        Rand *r[] = {&neueZelle.randOben, &neueZelle.randLinks, &neueZelle.randUnten, &neueZelle.randRechts};
        return r[randZiel];
    }
    Zeilendef &d = zeilendef(defTiefe());
    Rand *r[] = {&d.randOben, &d.randLinks, &d.randUnten, &d.randRechts, &d.randH, &d.randV};
    return randZiel < 10 ? r[randZiel - 4] : nullptr;
}

void Parser::Impl::zellenEnde(int tiefe)
{
    // Pending bytes and text are flushed and the list is resolved first, so the sink receives the
    // cell's last paragraph complete.
    bytesLeeren();
    pufferLeeren();
    listeAufloesen();
    sink.zelle(abs, st.z, absLeer, tiefe);
    // The next cell starts as an empty paragraph.
    absLeer = true;
    nachPar = false;
}

void Parser::Impl::zeilenEnde(int tiefe)
{
    bytesLeeren();
    pufferLeeren();
    // The same clamp as in zeilendef(), so the level passed matches the definition handed over.
    sink.zeile(zeilendef(tiefe), std::clamp(tiefe, 1, kMaxTabTiefe));
    absLeer = true;
    nachPar = false;
}

// Words of rows, cells and their definitions.
bool Parser::Impl::tabellenWort(const Wort &sw)
{
    [[maybe_unused]] const auto [info, param, hatParam, normal, absatzZiel, za, w] = sw;
    switch (info.kw) {
    case Kw::Cell:
        // Cell and row ends count only where the destination is the text; elsewhere they do
        // nothing. \cell always closes level 1, while \nestcell closes the paragraph's level, at
        // least 2.
        if (normal)
            zellenEnde(1);
        break;
    case Kw::NestCell:
        if (normal)
            zellenEnde(std::max(2, abs.tiefe));
        break;
    case Kw::Row:
        if (normal)
            zeilenEnde(1);
        break;
    case Kw::NestRow:
        if (normal)
            zeilenEnde(std::max(2, abs.tiefe));
        break;
    case Kw::InTbl:
        // \intbl puts the paragraph in a table without lowering a deeper level already set by
        // \itap.
        if (absatzZiel)
            abs.tiefe = std::max(abs.tiefe, 1);
        break;
    case Kw::Itap:
        if (absatzZiel)
            abs.tiefe = begrenzt(param, 0, kMaxTabTiefe);
        break;
    case Kw::NestTableProps:
        // In the text, the row words of this group now define a nested row. In any other
        // destination the whole group is skipped, its '{' already pushed.
        if (normal)
            st.nestProps = true;
        else
            gruppeUeberspringen(true);
        break;
    case Kw::TRowD:
        if (normal) {
            // \trowd starts a fresh definition for its level and also clears the pending cell and
            // the border side.
            zeilendef(defTiefe()) = Zeilendef{};
            neueZelle = Zellendef{};
            randZiel = -1;
        }
        break;
    case Kw::TrLeft:
        if (normal)
            zeilendef(defTiefe()).links = begrenzt(param, -100000, 100000);
        break;
    case Kw::TrAlign:
        if (normal)
            zeilendef(defTiefe()).align = info.zeichen;
        break;
    case Kw::TrGaph:
        if (normal)
            zeilendef(defTiefe()).abstand = begrenzt(param, 0, 10000);
        break;
    case Kw::CellX:
        if (normal) {
            Zeilendef &d = zeilendef(defTiefe());
            // Even when a cell beyond kMaxZellen is dropped, the pending cell is still reset, so
            // its properties do not reach the next \cellx.
            neueZelle.rechts = begrenzt(param, -100000, 200000 + kMaxZellen);
            if (int(d.zellen.size()) < kMaxZellen)
                d.zellen.push_back(neueZelle);
            neueZelle = Zellendef{};
            randZiel = -1;
        }
        break;
    case Kw::ClMgf:
        // The cell words act in any destination; they mark the pending cell until its \cellx.
        neueZelle.hStart = true;
        break;
    case Kw::ClMrg:
        neueZelle.hWeiter = true;
        break;
    case Kw::ClVmgf:
        neueZelle.vStart = true;
        break;
    case Kw::ClVmrg:
        neueZelle.vWeiter = true;
        break;
    case Kw::ClCbPat:
        neueZelle.schattierung = std::max(0, param);
        break;
    case Kw::ClVertAl:
        neueZelle.vAlign = info.zeichen;
        break;
    case Kw::RandZiel:
        // 0xFFFF in the word's entry means no side.
        randZiel = info.zeichen == 0xFFFF ? -1 : int(info.zeichen);
        break;
    case Kw::BrdrAn:
        if (Rand *r = rand()) {
            r->an = true;
            // A border switched on with no width yet gets a width of 10.
            if (r->breite == 0)
                r->breite = 10;
        }
        break;
    case Kw::BrdrAus:
        // Resets the side completely, width and colour included.
        if (Rand *r = rand())
            *r = Rand{};
        break;
    case Kw::BrdrW:
        if (Rand *r = rand())
            r->breite = begrenzt(param, 0, 1000);
        break;
    case Kw::BrdrCf:
        if (Rand *r = rand())
            r->farbe = std::max(0, param);
        break;
    default:
        // Not a table word: the caller goes on to other kinds.
        return false;
    }
    return true;
}

} // namespace km::rtf
