/*
 * Reads the clipboard into flags and payloads, names its content for menu captions, and runs the
 * stored paste filters over RTF or plain text. zwischenablageLesen fills a Zwischenablage, from
 * which the caption and enable functions derive their results; EinfuegeInhalt::aus picks RTF
 * before plain text as the input to filterAnwenden. Inside filterAnwenden an Arbeitspuffer
 * switches lazily between the RTF source and a parsed document, so consecutive text-mode rules
 * share one parse and consecutive code-mode rules share one source string.
 */
#include "texttools/einfuegen.h"

#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "texttools/filterregel.h"
#include "texttools/htmlnurtext.h"

#include <QMimeData>
#include <QTextDocument>

#include <memory>

namespace km {

namespace {
// Returns the bytes of the first listed MIME type that is present, in list order, and reports
// through gefunden whether any matched.
QByteArray ersteDaten(const QMimeData *d, std::initializer_list<const char *> typen, bool *gefunden)
{
    for (const char *t : typen) {
        const QString typ = QString::fromLatin1(t);
        if (d->hasFormat(typ)) {
            *gefunden = true;
            return d->data(typ);
        }
    }
    *gefunden = false;
    return QByteArray();
}
} // namespace

Zwischenablage zwischenablageLesen(const QMimeData *daten)
{
    Zwischenablage z;
    if (!daten)
        return z;
    z.rtf = ersteDaten(daten, {"text/rtf", "application/rtf", "text/richtext"}, &z.hatRtf);
    // RTF made only of whitespace counts as absent.
    if (z.hatRtf && z.rtf.trimmed().isEmpty()) {
        z.hatRtf = false;
        z.rtf.clear();
    }
    if (daten->hasHtml()) {
        z.html = daten->html();
        z.hatHtml = !z.html.isEmpty();
    }
    if (daten->hasText()) {
        z.text = daten->text();
        z.hatText = !z.text.isEmpty();
    }
    // A picture put there by a Qt program arrives as an image, not as a
    // format name.
    if (daten->hasImage())
        z.hatBild = true;
    for (const QString &f : daten->formats()) {
        if (!f.startsWith(QLatin1String("image/")))
            continue;
        if (f == QLatin1String("image/bmp") || f == QLatin1String("image/x-bmp"))
            z.hatDib = true;
        else if (f.contains(QLatin1String("wmf")) || f.contains(QLatin1String("emf")))
            z.hatMetafile = true;
        else
            z.hatBild = true;
    }
    return z;
}

QString zwischenablageWort(const Zwischenablage &z)
{
    // RTF wins when no image format is offered; a {\pic group inside the RTF adds "+Bild".
    if (z.hatRtf && !z.hatBildformat()) {
        QString w = QStringLiteral("Text");
        if (z.rtf.contains("{\\pic"))
            w += QStringLiteral("+Bild");
        return w + QStringLiteral(", RTF-Format");
    }
    // RTF with a BMP or a metafile but no plain text reads as a picture; with plain text the case
    // falls through to "Text+Bild".
    if (z.hatRtf && (z.hatDib || z.hatMetafile) && !z.hatText)
        return QStringLiteral("Bild, RTF-Format");
    if (z.hatText && z.hatBildformat())
        return QStringLiteral("Text+Bild");
    if (z.hatText)
        return QStringLiteral("Text");
    if (z.hatBildformat())
        return QStringLiteral("Bild");
    return QStringLiteral("Leer");
}

QString einfuegen1Beschriftung(const Zwischenablage &z)
{
    return QStringLiteral("E&infügen 1      ") + zwischenablageWort(z) + u' ' + QString(30, u' ')
           + QStringLiteral("[F2]");
}

bool nurTextAktiv(const Zwischenablage &z)
{
    return z.hatText || z.hatBildformat() || z.hatRtf;
}

QString filterEinstellungBeschriftung(int liste)
{
    return QStringLiteral("    - Einstellungen: Filterliste%1").arg(liste == 2 ? 2 : 1);
}

QString einfuegen4Text(const Zwischenablage &z)
{
    return HTMLNurText(z.text, QString());
}

EinfuegeInhalt EinfuegeInhalt::aus(const Zwischenablage &z)
{
    if (z.hatRtf)
        return ausRtf(z.rtf);
    return {z.text, false};
}

namespace {
// The work buffer: the RTF is read into a document only when a text-mode
// rule needs it, and written back only when a code-mode rule or the end
// needs the source again.
class Arbeitspuffer
{
public:
    explicit Arbeitspuffer(const EinfuegeInhalt &inhalt) : m_text(inhalt.daten), m_rtf(inhalt.rtf) {}

    QTextDocument &dokument()
    {
        // The RTF is parsed only on first need, with undo off for this work copy; toLatin1 turns
        // the string back into bytes, one byte per character, as it was built.
        if (!m_dok) {
            m_dok = std::make_unique<QTextDocument>();
            m_dok->setUndoRedoEnabled(false);
            RtfLeseOptionen o;
            o.fragment = true;
            RtfLesen(m_text.toLatin1(), *m_dok, o);
        }
        return *m_dok;
    }
    QString &quelle()
    {
        // A pending document is written back as RTF over its whole text (characterCount - 1 leaves
        // out the final paragraph separator) and then dropped, so the string is current again.
        if (m_dok) {
            const int ende = m_dok->characterCount() - 1;
            m_text = QString::fromLatin1(RtfSchreiben(*m_dok, 0, ende));
            m_dok.reset();
        }
        return m_text;
    }
    bool rtf() const { return m_rtf; }

private:
    QString m_text;
    bool m_rtf;
    std::unique_ptr<QTextDocument> m_dok;
};
} // namespace

FilterErgebnis TextFiltern1(const QString &rtf, const QString &anfang, const QString &ende,
                            const QString &anfangErsetzen, const QString &endeErsetzen, const Abbruch &abbruch)
{
    // With neither a start nor an end pattern the rule does nothing, so the RTF comes back without
    // being parsed.
    if (anfang.isEmpty() && ende.isEmpty())
        return {rtf, false};
    Arbeitspuffer puffer({rtf, true});
    const bool fertig = TextFilternDokument(puffer.dokument(), anfang, ende, anfangErsetzen, endeErsetzen, abbruch);
    return {puffer.quelle(), !fertig};
}

EinfuegeErgebnis filterAnwenden(const EinfuegeInhalt &inhalt, int filterNummer, const SettingsStore &store,
                                const Abbruch &abbruch, const Fortschritt &fortschritt)
{
    QList<FilterRegel> regeln;
    // Any other number, such as 0, leaves the rule list empty and the content passes through
    // unchanged.
    if (filterNummer == 1 || filterNummer == 2)
        regeln = filterListeLesen(store, filterSektion(filterNummer));
    else if (filterNummer == 3)
        regeln = {filter3Lesen(store)};

    const bool gross = inhalt.daten.size() > 10000;
    if (gross && fortschritt)
        fortschritt(50);

    Arbeitspuffer puffer(inhalt);
    bool abgebrochen = false;
    for (const FilterRegel &r : regeln) {
        // Rules switched off, or with neither a start nor an end pattern, are skipped.
        if (!r.ein || (r.anfang.isEmpty() && r.ende.isEmpty()))
            continue;
        // Code-mode rules work on the raw source; text-mode rules work on the parsed document for
        // RTF and on the plain string otherwise.
        if (r.code) {
            QString &q = puffer.quelle();
            FilterErgebnis e = TextFilternQuelltext(q, r.anfang, r.ende, r.anfangErsetzen, r.endeErsetzen, abbruch);
            q = std::move(e.text);
            abgebrochen = e.abgebrochen;
        } else if (puffer.rtf()) {
            abgebrochen = !TextFilternDokument(puffer.dokument(), r.anfang, r.ende, r.anfangErsetzen,
                                               r.endeErsetzen, abbruch);
        } else {
            QString &q = puffer.quelle();
            FilterErgebnis e = TextFilternNurText(q, r.anfang, r.ende, r.anfangErsetzen, r.endeErsetzen, abbruch);
            q = std::move(e.text);
            abgebrochen = e.abgebrochen;
        }
        if (abgebrochen)
            break;
    }
    // quelle() writes any pending document back into the string before the result is built; the
    // RTF flag is taken over from the input.
    EinfuegeErgebnis ergebnis{{puffer.quelle(), inhalt.rtf}, abgebrochen};
    if (gross && fortschritt)
        fortschritt(70);
    return ergebnis;
}

} // namespace km
