// The two sinks of the RTF parser: one builds a QTextDocument with batch
// inserts through a QTextCursor, one only collects the plain text.

#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfparser.h"

#include <QAtomicInt>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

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
            lf.setNumberPrefix(a.vor);
        if (a.nach != QLatin1String("."))
            lf.setNumberSuffix(a.nach);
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

class DokSink final : public Sink
{
public:
    DokSink(QTextDocument &doc, bool fragment) : m_doc(doc), m_cur(&doc), m_fragment(fragment) {}
    void setParser(const Parser *p) { m_parser = p; }
    QTextCursor &cursor() { return m_cur; }

    void text(QStringView s, const Zeichen &z) override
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

    void absatz(const Absatz &a, const Zeichen &z, bool leer) override
    {
        blockOeffnen();
        absatzFormat(a, z, leer);
        m_blockFaellig = true;
    }

    void bild(Bild &&b, const Zeichen &z) override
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

    void ende(const Absatz &a, const Zeichen &z, bool letzterLeer, bool nachPar) override
    {
        if (nachPar && m_blockFaellig) {
            if (!m_fragment)
                return; // the empty paragraph after the last \par is not shown
            blockOeffnen();
        }
        absatzFormat(a, z, letzterLeer);
    }

private:
    void blockOeffnen()
    {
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

    void absatzFormat(const Absatz &a, const Zeichen &z, bool leer)
    {
        QTextBlockFormat bf;
        switch (a.align) {
        case 1: bf.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
        case 2: bf.setAlignment(Qt::AlignHCenter); break;
        case 3: bf.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (a.li)
            bf.setLeftMargin(a.li / 15.0);
        if (a.ri)
            bf.setRightMargin(a.ri / 15.0);
        if (a.fi)
            bf.setTextIndent(a.fi / 15.0);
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
            m_cur.setBlockCharFormat(format(z));
        if (a.liste == ListArt::Keine) {
            m_vorigeListe = nullptr;
            return;
        }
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
};

class TextSink final : public Sink
{
public:
    QString inhalt;

    void text(QStringView s, const Zeichen &z) override
    {
        if (z.hidden)
            return; // kept in the document, but not part of what it shows
        const qsizetype n = inhalt.size();
        inhalt.append(s);
        for (qsizetype i = n; i < inhalt.size(); ++i)
            if (istUmbruch(inhalt.at(i)))
                inhalt[i] = QLatin1Char('\n');
    }
    void absatz(const Absatz &, const Zeichen &, bool) override { inhalt.append(QLatin1Char('\n')); }
    void bild(Bild &&, const Zeichen &) override {}
    void ende(const Absatz &, const Zeichen &, bool, bool nachPar) override
    {
        if (!nachPar)
            inhalt.append(QLatin1Char('\n'));
        inhalt.replace(QChar(0x2028), QLatin1Char('\n'));
    }
    bool willBilder() const override { return false; }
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
        const TextLeseErgebnis t = TextDekodieren(bytes);
        doc.setPlainText(t.text);
        r.istRtf = false;
        r.vollstaendig = t.verlustfrei;
        r.warnung = t.warnung;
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
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return r;
}

QString RtfZuText(const QByteArray &bytes, RtfLeseErgebnis *ergebnis)
{
    if (!rtf::siehtWieRtfAus(bytes)) {
        const TextLeseErgebnis t = TextDekodieren(bytes);
        if (ergebnis) {
            *ergebnis = {};
            ergebnis->istRtf = false;
            ergebnis->vollstaendig = t.verlustfrei;
            ergebnis->warnung = t.warnung;
        }
        return t.text;
    }
    rtf::TextSink sink;
    rtf::Parser parser(bytes, sink, RtfLeseOptionen{}.maxTiefe);
    parser.lesen();
    if (ergebnis) {
        *ergebnis = {};
        ergebnis->vollstaendig = parser.vollstaendig();
        ergebnis->warnung = parser.warnung();
        ergebnis->bilder = parser.bilder();
    }
    return std::move(sink.inhalt);
}

TextLeseErgebnis TextDekodieren(const QByteArray &bytes)
{
    TextLeseErgebnis r;
    QByteArrayView daten(bytes);
    if (daten.startsWith("\xEF\xBB\xBF")) {
        r.kodierung.bom = true;
        daten = daten.sliced(3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(daten);
    if (utf8.hasError()) {
        if (r.kodierung.bom) {
            // declared UTF-8 but broken: keep it UTF-8, report the loss
            r.verlustfrei = false;
            r.warnung = QStringLiteral("Die Datei enthält Bytes, die kein gültiges UTF-8 sind; "
                                       "sie wurden durch Ersatzzeichen ersetzt.");
        } else {
            r.kodierung.utf8 = false;
            text = rtf::dekodieren(1252, daten.data(), int(daten.size()));
        }
    }
    const qsizetype crlf = text.count(QLatin1String("\r\n"));
    const qsizetype lf = text.count(QLatin1Char('\n'));
    r.kodierung.crlf = crlf > 0 && crlf * 2 >= lf;
    if (crlf)
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    r.text = std::move(text);
    return r;
}

QByteArray TextKodieren(const QString &text, const TextKodierung &k, bool *verlust)
{
    QString t = text;
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    if (k.crlf) {
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    if (verlust)
        *verlust = false;
    QByteArray out;
    if (k.utf8) {
        if (k.bom)
            out = "\xEF\xBB\xBF";
        out += t.toUtf8();
        return out;
    }
    out.reserve(t.size());
    for (QChar c : t) {
        const int b = rtf::cp1252Byte(c.unicode());
        if (b < 0) { // not in Windows-1252
            out += '?';
            if (verlust)
                *verlust = true;
        } else {
            out += char(b);
        }
    }
    return out;
}

} // namespace km
