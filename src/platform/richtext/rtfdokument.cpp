// The two sinks of the RTF parser: one builds a QTextDocument with batch
// inserts through a QTextCursor, one only collects the plain text.

#include "platform/richtext/rtf.h"

#include "base/textformat.h"
#include "platform/richtext/rtfparser.h"
#include "platform/richtext/rtftabelle.h"

#include <algorithm>

#include <QAtomicInt>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <memory>
#include <set>
#include <vector>

namespace km {

namespace rtf {
namespace {

QAtomicInt g_bildZaehler;

QString neuerBildName()
{
    return QStringLiteral("rtfbild:%1").arg(g_bildZaehler.fetchAndAddRelaxed(1) + 1);
}

// A grey frame that stands for a picture we keep but cannot draw.
QImage platzhalterBild()
{
    QImage img(48, 36, QImage::Format_RGB32);
    img.fill(QColor(0xE4, 0xE4, 0xE4));
    const QRgb rand = qRgb(0x90, 0x90, 0x90);
    for (int x = 0; x < img.width(); ++x) {
        img.setPixel(x, 0, rand);
        img.setPixel(x, img.height() - 1, rand);
    }
    for (int y = 0; y < img.height(); ++y) {
        img.setPixel(0, y, rand);
        img.setPixel(img.width() - 1, y, rand);
        const int x = y * (img.width() - 1) / (img.height() - 1);
        img.setPixel(x, y, rand);
        img.setPixel(img.width() - 1 - x, y, rand);
    }
    return img;
}

// Characters QTextCursor::insertText turns into a paragraph break.
bool istUmbruch(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2029) || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}

QTextListFormat::Style listStil(ListArt a)
{
    switch (a) {
    case ListArt::Dezimal: return QTextListFormat::ListDecimal;
    case ListArt::KleinBuchstabe: return QTextListFormat::ListLowerAlpha;
    case ListArt::GrossBuchstabe: return QTextListFormat::ListUpperAlpha;
    case ListArt::KleinRoemisch: return QTextListFormat::ListLowerRoman;
    case ListArt::GrossRoemisch: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
    }
}

// The list format of a paragraph: style, level, text around the number,
// first number and a bullet other than the style's own.
QTextListFormat listFormat(const Absatz &a, int ebene)
{
    QTextListFormat lf;
    QTextListFormat::Style stil = listStil(a.liste);
    if (a.liste == ListArt::Punkt) {
        const char16_t z = a.zeichen > 0x20 ? a.zeichen : 0;
        if (z == 0x25E6 || z == u'o' || z == 0x25CB)
            stil = QTextListFormat::ListCircle;
        else if (z == 0x25AA || z == 0x25A0)
            stil = QTextListFormat::ListSquare;
        if (z && z != listZeichen(stil))
            lf.setProperty(kListeZeichen, QString(QChar(z)));
    } else {
        if (!a.vor.isEmpty())
            lf.setNumberPrefix(rtf::listMarkerText(a.vor));
        if (a.nach != QLatin1String("."))
            lf.setNumberSuffix(rtf::listMarkerText(a.nach));
        if (a.start != 1)
            lf.setProperty(kListeStart, a.start);
    }
    lf.setStyle(stil);
    lf.setIndent(ebene + 1);
    return lf;
}

bool gleicheListenArt(const QTextListFormat &a, const QTextListFormat &b)
{
    return a.style() == b.style() && a.indent() == b.indent() && a.numberPrefix() == b.numberPrefix()
           && a.numberSuffix() == b.numberSuffix()
           && a.property(kListeZeichen) == b.property(kListeZeichen);
}
// A table as read, kept until it is complete: its column grid comes from
// the \cellx edges of all its rows.
struct TabBau;

struct Teil
{
    enum Art : std::uint8_t { Lauf, BildTeil, Ende, Tabelle } art = Lauf;
    QString text;
    Zeichen z;
    Absatz a;
    bool leer = false;
    Bild bild;
    std::unique_ptr<TabBau> tabelle;
};

struct ZelleBau
{
    std::vector<Teil> teile;
};

struct ZeileBau
{
    std::vector<ZelleBau> zellen;
    Zeilendef def;
};

struct TabBau
{
    std::vector<ZeileBau> zeilen;
    std::vector<ZelleBau> zellen; // cells of the row being read
    ZelleBau laufend;             // content of the cell being read
};

// Where a cell of a read row lands in the table.
struct ZellPlatz
{
    int spalte = 0, bisSpalte = 0; // columns [spalte, bisSpalte]
    int zeilen = 1;                // rows it spans
    bool ursprung = true;          // false: merged into another cell
    bool hVerbund = false;         // spans columns as \clmgf/\clmrg pieces
    int zielZeile = -1, zielZelle = -1; // the cell it merges into
};

class DokSink final : public Sink
{
public:
    DokSink(QTextDocument &doc, bool fragment) : m_doc(doc), m_cur(&doc), m_fragment(fragment) {}
    void setParser(const Parser *p) { m_parser = p; }
    QTextCursor &cursor() { return m_cur; }

    void text(QStringView s, const Zeichen &z) override
    {
        if (TabBau *t = ebene(m_parser->tiefe())) {
            Teil teil;
            teil.text = s.toString();
            teil.z = z;
            t->laufend.teile.push_back(std::move(teil));
            return;
        }
        textDirekt(s, z);
    }

    void absatz(const Absatz &a, const Zeichen &z, bool leer) override
    {
        if (TabBau *t = ebene(a.tiefe)) {
            t->laufend.teile.push_back(endeTeil(a, z, leer));
            return;
        }
        absatzDirekt(a, z, leer);
    }

    void bild(Bild &&b, const Zeichen &z) override
    {
        if (TabBau *t = ebene(m_parser->tiefe())) {
            Teil teil;
            teil.art = Teil::BildTeil;
            teil.bild = std::move(b);
            teil.z = z;
            t->laufend.teile.push_back(std::move(teil));
            return;
        }
        bildDirekt(std::move(b), z);
    }

    void zelle(const Absatz &a, const Zeichen &z, bool leer, int tiefe) override
    {
        TabBau *t = ebene(tiefe);
        t->laufend.teile.push_back(endeTeil(a, z, leer));
        t->zellen.push_back(std::move(t->laufend));
        t->laufend = ZelleBau{};
    }

    void zeile(const Zeilendef &def, int tiefe) override
    {
        TabBau *t = ebene(tiefe);
        zeileAbschliessen(*t, &def);
    }

    void ende(const Absatz &a, const Zeichen &z, bool letzterLeer, bool nachPar) override
    {
        if (!m_offen.empty()) {
            // the document ends inside a table: what was read of it stays
            TabBau &t = *m_offen.back();
            if (!letzterLeer || !t.laufend.teile.empty())
                t.laufend.teile.push_back(endeTeil(a, z, letzterLeer));
            ebene(0);
            return;
        }
        if (m_nachTabelle && letzterLeer)
            return; // the paragraph after a closing table keeps its plain format
        if (nachPar && m_blockFaellig) {
            if (!m_fragment)
                return; // the empty paragraph after the last \par is not shown
            blockOeffnen();
        }
        absatzFormat(a, z, letzterLeer);
    }

private:
    static Teil endeTeil(const Absatz &a, const Zeichen &z, bool leer)
    {
        Teil teil;
        teil.art = Teil::Ende;
        teil.a = a;
        teil.z = z;
        teil.leer = leer;
        return teil;
    }

    // Opens or closes tables until tiefe are open; the innermost one, or
    // nullptr at level 0.
    TabBau *ebene(int tiefe)
    {
        tiefe = std::clamp(tiefe, 0, 64);
        while (int(m_offen.size()) > tiefe)
            schliessen();
        while (int(m_offen.size()) < tiefe)
            m_offen.push_back(std::make_unique<TabBau>());
        return m_offen.empty() ? nullptr : m_offen.back().get();
    }

    // Ends the row being read; def = nullptr: a row left open (no \row).
    static void zeileAbschliessen(TabBau &t, const Zeilendef *def)
    {
        if (!t.laufend.teile.empty()) {
            t.zellen.push_back(std::move(t.laufend));
            t.laufend = ZelleBau{};
        }
        if (t.zellen.empty())
            return;
        ZeileBau z;
        z.zellen = std::move(t.zellen);
        t.zellen.clear();
        if (def)
            z.def = *def;
        else if (!t.zeilen.empty())
            z.def = t.zeilen.back().def;
        t.zeilen.push_back(std::move(z));
    }

    // Closes the innermost open table: into the cell around it, or into the document.
    void schliessen()
    {
        std::unique_ptr<TabBau> t = std::move(m_offen.back());
        m_offen.pop_back();
        if (t->zeilen.empty() && t->zellen.empty()) {
            // \intbl paragraphs that never became a cell stay paragraphs
            for (Teil &teil : t->laufend.teile) {
                if (!m_offen.empty())
                    m_offen.back()->laufend.teile.push_back(std::move(teil));
                else
                    teilDirekt(teil);
            }
            return;
        }
        zeileAbschliessen(*t, nullptr);
        if (!m_offen.empty()) {
            Teil teil;
            teil.art = Teil::Tabelle;
            teil.tabelle = std::move(t);
            m_offen.back()->laufend.teile.push_back(std::move(teil));
            return;
        }
        tabelleDirekt(*t);
    }

    void teilDirekt(Teil &t)
    {
        switch (t.art) {
        case Teil::Lauf: textDirekt(t.text, t.z); break;
        case Teil::BildTeil: bildDirekt(std::move(t.bild), t.z); break;
        case Teil::Ende: absatzDirekt(t.a, t.z, t.leer); break;
        case Teil::Tabelle: tabelleDirekt(*t.tabelle); break;
        }
    }

    void textDirekt(QStringView s, const Zeichen &z)
    {
        blockOeffnen();
        QString t = s.toString();
        // paragraph breaks come only from \par: a break character given as
        // \uN inside text is shown as a line break (QTextCursor would start
        // a new paragraph at the frame marks U+FDD0/U+FDD1 as well)
        for (QChar &c : t)
            if (istUmbruch(c))
                c = QChar(0x2028);
        m_cur.insertText(t, format(z));
    }

    void absatzDirekt(const Absatz &a, const Zeichen &z, bool leer)
    {
        blockOeffnen();
        absatzFormat(a, z, leer);
        m_blockFaellig = true;
    }

    void bildDirekt(Bild &&b, const Zeichen &z)
    {
        Q_UNUSED(z);
        blockOeffnen();
        const QString name = neuerBildName();
        const QUrl url(name);
        QTextImageFormat f;
        f.setName(name);
        QImage img;
        int art = 3;
        if (b.art == Bild::Png || b.art == Bild::Jpeg) {
            art = b.art == Bild::Png ? 1 : 2;
            img.loadFromData(b.daten, b.art == Bild::Png ? "PNG" : "JPEG");
            m_doc.addResource(kRohRessource, QUrl(rohName(name)), b.daten);
        } else {
            m_doc.addResource(kRohRessource, QUrl(rohName(name)), b.roh);
        }
        const bool zeigbar = !img.isNull();
        if (!zeigbar)
            img = platzhalter();
        m_doc.addResource(QTextDocument::ImageResource, url, img);
        const int picw = b.picw > 0 ? b.picw : (zeigbar ? img.width() : 0);
        const int pich = b.pich > 0 ? b.pich : (zeigbar ? img.height() : 0);
        long long wt = b.breiteTwips > 0 ? b.breiteTwips : (zeigbar ? img.width() * 15LL : picw > 0 ? picw * 15LL : 720);
        long long ht = b.hoeheTwips > 0 ? b.hoeheTwips : (zeigbar ? img.height() * 15LL : pich > 0 ? pich * 15LL : 540);
        wt = std::clamp<long long>(wt * b.skalaX / 100, 15, 150000);
        ht = std::clamp<long long>(ht * b.skalaY / 100, 15, 150000);
        f.setWidth(double(wt) / 15.0);
        f.setHeight(double(ht) / 15.0);
        f.setProperty(kBildArt, art);
        f.setProperty(kBildPicW, picw);
        f.setProperty(kBildPicH, pich);
        m_cur.insertImage(f);
    }

    // --- tables ---------------------------------------------------------------

    // Right edges (twips) of the cells of a row: from \cellx, made rising;
    // cells without one are 1440 twips wide.
    static std::vector<int> kanten(const ZeileBau &z)
    {
        std::vector<int> k;
        int vorher = z.def.links;
        for (std::size_t i = 0; i < z.zellen.size(); ++i) {
            int r = i < z.def.zellen.size() ? z.def.zellen[i].rechts : vorher + 1440;
            // rising, and never beyond what the reader takes from \cellx
            // (200000 twips plus one for each cell before)
            r = std::min(std::max(r, vorher + 1), 200000 + int(i));
            k.push_back(r);
            vorher = r;
        }
        return k;
    }

    // Places the cells of every row on the column grid and resolves merges.
    static std::vector<std::vector<ZellPlatz>> plaetze(const TabBau &t, const std::vector<int> &gitter)
    {
        const int spalten = int(gitter.size());
        std::vector<std::vector<ZellPlatz>> p(t.zeilen.size());
        for (std::size_t r = 0; r < t.zeilen.size(); ++r) {
            const ZeileBau &z = t.zeilen[r];
            const std::vector<int> k = kanten(z);
            int start = 0;
            for (std::size_t i = 0; i < z.zellen.size(); ++i) {
                ZellPlatz pl;
                pl.spalte = std::min(start, spalten - 1);
                const int bis = int(std::lower_bound(gitter.begin(), gitter.end(), k[i]) - gitter.begin());
                pl.bisSpalte = i + 1 == z.zellen.size() ? spalten - 1 : std::clamp(bis, pl.spalte, spalten - 1);
                start = pl.bisSpalte + 1;
                p[r].push_back(pl);
            }
            // a row with more cells than columns: the rest joins the last cell
            for (std::size_t i = 1; i < p[r].size(); ++i)
                if (p[r][i].spalte <= p[r][i - 1].bisSpalte) {
                    const ZellPlatz &vor = p[r][i - 1];
                    p[r][i].ursprung = false;
                    p[r][i].zielZeile = int(r);
                    p[r][i].zielZelle = vor.ursprung ? int(i - 1) : vor.zielZelle;
                }
        }
        // cells not merged yet, with their definition, from row ab on
        const auto jedeZelle = [&](std::size_t ab, const auto &f) {
            for (std::size_t r = ab; r < t.zeilen.size(); ++r)
                for (std::size_t i = 0; i < p[r].size(); ++i)
                    if (p[r][i].ursprung && i < t.zeilen[r].def.zellen.size())
                        f(r, i, p[r][i], t.zeilen[r].def.zellen[i]);
        };
        jedeZelle(0, [&](std::size_t r, std::size_t i, ZellPlatz &pl, const Zellendef &d) {
                if (d.hWeiter && i > 0) {
                    // \clmrg: joins the cell before it
                    int j = int(i) - 1;
                    while (j > 0 && !p[r][std::size_t(j)].ursprung && p[r][std::size_t(j)].zielZeile == int(r))
                        j = p[r][std::size_t(j)].zielZelle;
                    ZellPlatz &ziel = p[r][std::size_t(j)];
                    if (ziel.ursprung && ziel.zeilen == 1) {
                        ziel.bisSpalte = pl.bisSpalte;
                        ziel.hVerbund = true;
                        pl.ursprung = false;
                        pl.zielZeile = int(r);
                        pl.zielZelle = j;
                    }
                }
        });
        // then the vertical merges, over cells already joined horizontally
        jedeZelle(1, [&](std::size_t r, std::size_t, ZellPlatz &pl, const Zellendef &d) {
                if (d.vWeiter) {
                    // \clvmrg: joins the cell above that covers the same columns
                    for (std::size_t j = 0; j < p[r - 1].size(); ++j) {
                        ZellPlatz oben = p[r - 1][j];
                        int zr = int(r) - 1, zz = int(j);
                        if (!oben.ursprung && oben.zielZeile >= 0 && oben.zielZeile < zr) {
                            zr = oben.zielZeile;
                            zz = oben.zielZelle;
                        }
                        ZellPlatz &ziel = p[std::size_t(zr)][std::size_t(zz)];
                        if (oben.spalte == pl.spalte && ziel.spalte == pl.spalte && ziel.bisSpalte == pl.bisSpalte
                            && ziel.ursprung && zr + ziel.zeilen == int(r)) {
                            ++ziel.zeilen;
                            pl.ursprung = false;
                            pl.zielZeile = zr;
                            pl.zielZelle = zz;
                            break;
                        }
                    }
                }
        });
        return p;
    }

    QTextTableCellFormat zellFormat(QTextTableCellFormat f, const Zeilendef &def, std::size_t i, bool erste,
                                    bool letzte)
    {
        const Zellendef leer;
        const Zellendef &d = i < def.zellen.size() ? def.zellen[i] : leer;
        if (const QColor c = farbe(d.schattierung); c.isValid())
            f.setBackground(c);
        if (d.vAlign == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (d.vAlign == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignBottom);
        if (def.abstand >= 0) {
            f.setLeftPadding(def.abstand / 15.0);
            f.setRightPadding(def.abstand / 15.0);
        }
        const bool eigene = d.randOben.an || d.randLinks.an || d.randUnten.an || d.randRechts.an;
        const Rand seiten[4] = {
            eigene ? d.randOben : def.randOben.an ? def.randOben : def.randH,
            eigene ? d.randLinks : erste ? def.randLinks : def.randV,
            eigene ? d.randUnten : def.randUnten.an ? def.randUnten : def.randH,
            eigene ? d.randRechts : letzte ? def.randRechts : def.randV,
        };
        const QTextFormat::Property breite[4] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                                                 QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder};
        for (int s = 0; s < 4; ++s) {
            if (!seiten[s].an || seiten[s].breite <= 0)
                continue;
            // width, style and brush properties of one side follow each other
            f.setProperty(breite[s], seiten[s].breite / 15.0);
            f.setProperty(breite[s] + 4, int(QTextFrameFormat::BorderStyle_Solid));
            if (const QColor c = farbe(seiten[s].farbe); c.isValid())
                f.setProperty(breite[s] + 8, QBrush(c));
        }
        return f;
    }

    void tabelleDirekt(TabBau &t)
    {
        // the column grid: every right edge of every row
        std::set<int> alle;
        std::size_t maxZellen = 0;
        int links = t.zeilen.front().def.links;
        for (const ZeileBau &z : t.zeilen) {
            for (int k : kanten(z))
                alle.insert(k);
            maxZellen = std::max(maxZellen, z.zellen.size());
        }
        std::vector<int> gitter(alle.begin(), alle.end());
        if (gitter.size() > 512 || gitter.size() * t.zeilen.size() > 2000000
            || maxZellen * t.zeilen.size() > 2000000) {
            // too big for a table: its cells as paragraphs
            for (ZeileBau &z : t.zeilen)
                for (ZelleBau &c : z.zellen)
                    for (Teil &teil : c.teile)
                        teilDirekt(teil);
            return;
        }
        const std::vector<std::vector<ZellPlatz>> p = plaetze(t, gitter);
        const Zeilendef &erste = t.zeilen.front().def;
        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(0);
        tf.setProperty(kTabelleLinks, links);
        if (erste.abstand >= 0)
            tf.setProperty(kTabelleAbstand, erste.abstand);
        if (links > 0)
            tf.setLeftMargin(links / 15.0);
        if (erste.align == 1)
            tf.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        else if (erste.align == 2)
            tf.setAlignment(Qt::AlignHCenter);
        // fixed widths (cells without \cellx are 1440 twips wide)
        QList<QTextLength> breiten;
        int vorher = links;
        for (int k : gitter) {
            breiten.append(QTextLength(QTextLength::FixedLength, std::max(1, k - vorher) / 15.0));
            vorher = k;
        }
        tf.setColumnWidthConstraints(breiten);
        // content of merged-away cells goes to the cell they joined
        for (std::size_t r = 0; r < p.size(); ++r)
            for (std::size_t i = 0; i < p[r].size(); ++i) {
                const ZellPlatz &pl = p[r][i];
                if (pl.ursprung || !hatInhalt(t.zeilen[r].zellen[i]))
                    continue;
                std::vector<Teil> &ziel
                    = t.zeilen[std::size_t(pl.zielZeile)].zellen[std::size_t(pl.zielZelle)].teile;
                for (Teil &teil : t.zeilen[r].zellen[i].teile)
                    ziel.push_back(std::move(teil));
            }
        const QTextTableCell aussen = m_zelle; // the cell this table stands in, if any
        const std::vector<std::size_t> stuecke = tabellenStuecke(p);
        QTextTable *tab = nullptr;
        for (std::size_t s = 0; s + 1 < stuecke.size(); ++s) {
            const std::size_t ab = stuecke[s], bis = stuecke[s + 1];
            if (tab) {
                // the paragraph between two pieces joins them
                m_cur = QTextCursor(&m_doc);
                m_cur.setPosition(tab->lastPosition() + 1);
                QTextBlockFormat fuge;
                fuge.setProperty(kTabellenFuge, true);
                m_cur.setBlockFormat(fuge);
                m_cur.block().setVisible(false);
            }
            tab = m_cur.insertTable(int(bis - ab), int(gitter.size()), tf);
            for (std::size_t r = ab; r < bis; ++r)
                for (const ZellPlatz &pl : p[r])
                    if (pl.ursprung && (pl.zeilen > 1 || pl.bisSpalte > pl.spalte))
                        tab->mergeCells(int(r - ab), pl.spalte, pl.zeilen, pl.bisSpalte - pl.spalte + 1);
            for (std::size_t r = ab; r < bis; ++r) {
                const ZeileBau &z = t.zeilen[r];
                for (std::size_t i = 0; i < p[r].size(); ++i) {
                    const ZellPlatz &pl = p[r][i];
                    if (!pl.ursprung)
                        continue;
                    QTextTableCell zelle = tab->cellAt(int(r - ab), pl.spalte);
                    QTextTableCellFormat cf = zellFormat(zelle.format().toTableCellFormat(), z.def, i, i == 0,
                                                         i + 1 == p[r].size());
                    if (pl.hVerbund)
                        cf.setProperty(kZelleHVerbund, true);
                    zelle.setFormat(cf);
                    m_cur = zelle.firstCursorPosition();
                    m_blockFaellig = false;
                    m_zelle = zelle;
                    for (Teil &teil : t.zeilen[r].zellen[i].teile)
                        teilDirekt(teil);
                }
            }
            m_zelle = aussen;
        }
        m_cur = QTextCursor(&m_doc);
        m_cur.setPosition(tab->lastPosition() + 1);
        m_blockFaellig = false;
        m_nachTabelle = true;
    }

    // Where a long table is cut into pieces of about kTabellenStueck rows
    // (QTextDocument lays out a whole table again on every change in it):
    // the first row of every piece, and the row count at the end. A cut
    // never goes through a cell that spans rows.
    static std::vector<std::size_t> tabellenStuecke(const std::vector<std::vector<ZellPlatz>> &p)
    {
        std::vector<std::size_t> ab{0};
        for (std::size_t r = 1; r < p.size(); ++r) {
            if (r - ab.back() < kTabellenStueck || p.size() - r < kTabellenStueck / 4)
                continue;
            const bool frei = std::all_of(p[r].begin(), p[r].end(),
                                          [r](const ZellPlatz &pl) { return pl.ursprung || pl.zielZeile == int(r); });
            if (frei)
                ab.push_back(r);
        }
        ab.push_back(p.size());
        return ab;
    }

    static bool hatInhalt(const ZelleBau &z)
    {
        for (const Teil &t : z.teile)
            if (t.art != Teil::Ende || !t.leer)
                return true;
        return false;
    }

    void blockOeffnen()
    {
        m_nachTabelle = false;
        if (m_blockFaellig) {
            m_cur.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_blockFaellig = false;
        }
    }

    QImage platzhalter()
    {
        if (m_platzhalter.isNull())
            m_platzhalter = platzhalterBild();
        return m_platzhalter;
    }

    QColor farbe(int index) const
    {
        const auto &f = m_parser->farben();
        if (index <= 0 || index >= int(f.size()) || (f[index] >> 24) == 0)
            return {};
        return QColor::fromRgb(f[index]);
    }

    QTextCharFormat format(const Zeichen &z)
    {
        if (m_hatLetzt && z == m_letzt)
            return m_letztFmt;
        QTextCharFormat f;
        if (const Font *font = m_parser->font(z.font); font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(z.fs / 2.0);
        if (z.b)
            f.setFontWeight(QFont::Bold);
        if (z.i)
            f.setFontItalic(true);
        if (z.ul)
            f.setFontUnderline(true);
        if (z.strike)
            f.setFontStrikeOut(true);
        if (z.vert > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (z.vert < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (z.versatz != 0)
            f.setProperty(kHochVersatz, z.versatz);
        if (const QColor c = farbe(z.cf); c.isValid())
            f.setForeground(c);
        if (const QColor c = farbe(z.bg); c.isValid())
            f.setBackground(c);
        if (z.hidden)
            f.setProperty(kVersteckt, true);
        if (z.link >= 0 && z.link < int(m_parser->links().size())) {
            f.setAnchor(true);
            f.setAnchorHref(m_parser->links()[z.link]);
        }
        m_letzt = z;
        m_letztFmt = f;
        m_hatLetzt = true;
        return f;
    }

    // The character format of an empty paragraph. The first paragraph of a
    // table cell shares its mark with the cell, whose format (span, shading)
    // must stay: there it goes into the cell's format.
    void blockZeichenformat(QTextCharFormat f)
    {
        if (m_zelle.isValid() && m_zelle.firstPosition() == m_cur.block().position()) {
            QTextCharFormat zf = m_zelle.format();
            f.clearProperty(QTextFormat::BackgroundBrush);
            zf.merge(f);
            m_zelle.setFormat(zf);
            return;
        }
        m_cur.setBlockCharFormat(f);
    }

    // The marker of a list item is drawn in the paragraph's own character
    // format: that of its first run, as the item's text starts. (The first
    // paragraph of a cell shares its format with the cell: left alone.)
    void markerFormat()
    {
        const QTextBlock b = m_cur.block();
        if (m_zelle.isValid() && m_zelle.firstPosition() == b.position())
            return;
        const QTextBlock::iterator erster = b.begin();
        if (!erster.atEnd() && erster.fragment().isValid())
            m_cur.setBlockCharFormat(erster.fragment().charFormat());
    }

    // A list item's level already indents it by the document's indent width
    // per level, so its margin holds only what the \li asks beyond that; the
    // marker stands in the hanging first line, the text starts at the margin
    // as in other word processors. An item without \li keeps the level's own
    // indent; a tiny one leaves the marker room.
    void listenEinzug(QTextBlockFormat &bf, const Absatz &a) const
    {
        const double stufe = (std::clamp(a.ebene, 0, 8) + 1) * m_doc.indentWidth();
        const double links = a.li > 0 ? std::max(a.li / 15.0, 20.0) : stufe;
        if (links != stufe)
            bf.setLeftMargin(links - stufe);
        if (a.fi < 0)
            bf.setProperty(kListeHaengend, a.fi);
        else if (a.fi > 0)
            bf.setTextIndent(a.fi / 15.0);
    }

    void absatzFormat(const Absatz &a, const Zeichen &z, bool leer)
    {
        QTextBlockFormat bf;
        switch (a.align) {
        case 1: bf.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
        case 2: bf.setAlignment(Qt::AlignHCenter); break;
        case 3: bf.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (a.liste != ListArt::Keine) {
            listenEinzug(bf, a);
        } else {
            if (a.li)
                bf.setLeftMargin(a.li / 15.0);
            if (a.fi)
                bf.setTextIndent(a.fi / 15.0);
        }
        if (a.ri)
            bf.setRightMargin(a.ri / 15.0);
        if (a.sb)
            bf.setTopMargin(a.sb / 15.0);
        if (a.sa)
            bf.setBottomMargin(a.sa / 15.0);
        if (!a.tabs.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (int t : a.tabs)
                tabs.append(QTextOption::Tab(t / 15.0, QTextOption::LeftTab));
            bf.setTabPositions(tabs);
        }
        m_cur.setBlockFormat(bf);
        if (leer)
            blockZeichenformat(format(z));
        if (a.liste == ListArt::Keine) {
            m_vorigeListe = nullptr;
            return;
        }
        if (!leer)
            markerFormat();
        const int ebene = std::clamp(a.ebene, 0, 8);
        const QTextListFormat soll = listFormat(a, ebene);
        QTextList *liste = nullptr;
        if (a.ls >= 0) {
            // an item of a higher level starts the deeper levels anew,
            // unless they go on counting
            for (int k = ebene + 1; k < 9; ++k) {
                const qint64 tiefer = qint64(a.ls) * 16 + k;
                if (!m_lsWeiter.value(tiefer))
                    m_lsListen.remove(tiefer);
            }
            liste = m_lsListen.value(qint64(a.ls) * 16 + ebene);
        } else if (m_vorigeListe && m_vorigeEbene == ebene) {
            liste = m_vorigeListe;
        } else if (m_vorigeListe && m_ebenenListen[ebene]) {
            liste = m_ebenenListen[ebene];
        }
        if (liste && !gleicheListenArt(liste->format(), soll))
            liste = nullptr;
        if (liste) {
            liste->add(m_cur.block());
        } else {
            liste = m_cur.createList(soll);
            if (a.ls >= 0) {
                m_lsListen.insert(qint64(a.ls) * 16 + ebene, liste);
                m_lsWeiter.insert(qint64(a.ls) * 16 + ebene, a.keinNeustart);
            }
        }
        if (a.ls < 0) {
            if (!m_vorigeListe)
                std::fill(std::begin(m_ebenenListen), std::end(m_ebenenListen), nullptr);
            m_ebenenListen[ebene] = liste;
            for (int k = ebene + 1; k < 9; ++k)
                m_ebenenListen[k] = nullptr;
        }
        m_vorigeListe = liste;
        m_vorigeEbene = ebene;
    }

    QTextDocument &m_doc;
    QTextCursor m_cur;
    const Parser *m_parser = nullptr;
    bool m_fragment;
    bool m_blockFaellig = false;
    bool m_hatLetzt = false;
    Zeichen m_letzt;
    QTextCharFormat m_letztFmt;
    QImage m_platzhalter;
    QHash<qint64, QTextList *> m_lsListen;
    QHash<qint64, bool> m_lsWeiter; // the list of a level goes on after a higher level's item
    QTextList *m_ebenenListen[9] = {};
    QTextList *m_vorigeListe = nullptr;
    int m_vorigeEbene = 0;
    std::vector<std::unique_ptr<TabBau>> m_offen; // tables being read, outermost first
    bool m_nachTabelle = false;                   // nothing read since a table closed
    QTextTableCell m_zelle;                       // the cell being filled (invalid: none)
};

class TextSink final : public Sink
{
public:
    QString inhalt;

    void setParser(const Parser *p) { m_parser = p; }

    void text(QStringView s, const Zeichen &z) override
    {
        ebene(m_parser->tiefe());
        if (m_zelleOffen) {
            // a row is one line: its cells separated by tabs
            m_zelleOffen = false;
            inhalt.append(QLatin1Char('\t'));
        }
        if (z.hidden)
            return; // kept in the document, but not part of what it shows
        const qsizetype n = inhalt.size();
        inhalt.append(s);
        for (qsizetype i = n; i < inhalt.size(); ++i)
            if (istUmbruch(inhalt.at(i)))
                inhalt[i] = QLatin1Char('\n');
        m_zeileOffen = true;
    }
    void absatz(const Absatz &a, const Zeichen &, bool) override
    {
        ebene(a.tiefe);
        if (m_zelleOffen) {
            m_zelleOffen = false;
            inhalt.append(QLatin1Char('\t'));
        }
        inhalt.append(QLatin1Char('\n'));
        m_zeileOffen = false;
    }
    void bild(Bild &&, const Zeichen &) override
    {
        ebene(m_parser->tiefe());
        m_zeileOffen = true;
    }
    void zelle(const Absatz &, const Zeichen &, bool, int tiefe) override
    {
        ebene(tiefe);
        if (m_zelleOffen)
            inhalt.append(QLatin1Char('\t'));
        m_zelleOffen = true;
        m_zeileOffen = false;
        m_reiheOffen = true;
    }
    void zeile(const Zeilendef &, int) override
    {
        m_zelleOffen = false;
        m_zeileOffen = false;
        m_reiheOffen = false;
        inhalt.append(QLatin1Char('\n'));
    }
    void ende(const Absatz &, const Zeichen &, bool, bool nachPar) override
    {
        if (m_reiheOffen) // a row without \row ends with the document
            inhalt.append(QLatin1Char('\n'));
        if (!nachPar)
            inhalt.append(QLatin1Char('\n'));
        inhalt.replace(QChar(0x2028), QLatin1Char('\n'));
    }
    bool willBilder() const override { return false; }

private:
    // A table that starts after text of the same line starts a line of its own.
    void ebene(int tiefe)
    {
        if (tiefe > m_tiefe && m_zeileOffen) {
            inhalt.append(QLatin1Char('\n'));
            m_zeileOffen = false;
        }
        m_tiefe = tiefe;
    }

    const Parser *m_parser = nullptr;
    bool m_zelleOffen = false; // a cell ended: a tab comes before the next content
    bool m_zeileOffen = false; // the line holds content
    bool m_reiheOffen = false; // cells read since the last \row
    int m_tiefe = 0;
};

bool siehtWieRtfAus(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

} // namespace
} // namespace rtf

RtfLeseErgebnis RtfLesen(const QByteArray &bytes, QTextDocument &doc, const RtfLeseOptionen &optionen)
{
    RtfLeseErgebnis r;
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    if (!rtf::siehtWieRtfAus(bytes)) {
        const Klartext k = KlartextLesen(bytes);
        doc.setPlainText(k.text);
        r.istRtf = false;
        r.vollstaendig = k.verlust.isEmpty();
        r.warnung = k.verlust;
        doc.setUndoRedoEnabled(undo);
        return r;
    }
    rtf::DokSink sink(doc, optionen.fragment);
    rtf::Parser parser(bytes, sink, optionen.maxTiefe);
    sink.setParser(&parser);
    if (optionen.fortschritt)
        parser.setFortschritt(optionen.fortschritt);
    sink.cursor().beginEditBlock();
    parser.lesen();
    sink.cursor().endEditBlock();
    r.abgebrochen = parser.abgebrochen();
    r.vollstaendig = parser.vollstaendig() && !r.abgebrochen;
    r.warnung = r.abgebrochen ? QStringLiteral("Das Laden wurde abgebrochen.") : parser.warnung();
    r.bilder = parser.bilder();
    r.verborgen = parser.verborgen();
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return r;
}

QString RtfZuText(const QByteArray &bytes, RtfLeseErgebnis *ergebnis)
{
    if (!rtf::siehtWieRtfAus(bytes)) {
        if (ergebnis) {
            *ergebnis = {};
            ergebnis->istRtf = false;
        }
        return KlartextLesen(bytes).text;
    }
    rtf::TextSink sink;
    rtf::Parser parser(bytes, sink, RtfLeseOptionen{}.maxTiefe);
    sink.setParser(&parser);
    parser.lesen();
    if (ergebnis) {
        *ergebnis = {};
        ergebnis->vollstaendig = parser.vollstaendig();
        ergebnis->warnung = parser.warnung();
        ergebnis->bilder = parser.bilder();
    }
    return std::move(sink.inhalt);
}

} // namespace km
