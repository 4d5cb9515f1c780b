/*
 * Reads the update page text, finds entries of the form ==name=field=version, compares each dotted
 * version with the installed copy found through the environment's callbacks, and writes the
 * results back into the page. Each entry's name=@ marker becomes the installed version with a link
 * to its folder, or a dash when none is found. This program's entry also yields a summary block
 * for @@@ and the returned difference, while markeErsetzen keeps the scan position in step with
 * the edits.
 */
#include "accessories/updateseite.h"

#include "accessories/updateversion.h"
#include "base/datumformat.h"
#include "base/pfade.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace km {

namespace {

QString q() { return QStringLiteral("\""); }

// A local path as the address of a link: "file:///..." percent-encoded.
QString adresse(const QString &pfad)
{
    return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded);
}

QString esc(const QString &text) { return text.toHtmlEscaped(); }

// Replaces every marker; `ab` (a position in the text) moves with the text
// before it, so a marker above an entry does not make it read twice.
void markeErsetzen(QString &text, const QString &marke, const QString &neu, qsizetype &ab)
{
    // Counts the markers starting before ab, then shifts ab by each one's length change: two
    // 5-character markers before position 100 replaced by "-" move ab to 100 + 2 times (1 - 5) =
    // 92.
    qsizetype davor = 0;
    for (qsizetype i = text.indexOf(marke); i >= 0 && i < ab; i = text.indexOf(marke, i + marke.size()))
        ++davor;
    text.replace(marke, neu);
    ab += davor * (neu.size() - marke.size());
}

struct Vergleich
{
    bool vorhanden = false;     // V had a "." and an installed copy was found
    QString installiert;        // the installed executable
    Versionsnummer v, w;
    qint64 d = 0;
    QString meldung;
    QString link;
    QString ordner;
};

QString meldungZu(qint64 d)
{
    if (d < 0)
        return QStringLiteral("Ein Update auf eine ältere Version ist möglich.");
    if (d == 0)
        return QStringLiteral("Keine neuere Version vorhanden.");
    return QStringLiteral("Ein Update auf eine neuere Version ist möglich.");
}

QString linkZu(const QString &ordner, qint64 d)
{
    // A positive difference is green; the label reads Aktuell only at zero and Neue Version
    // otherwise, so 3 gives a green +3 over Neue Version.
    const QString diff = d > 0 ? QStringLiteral("<font color=green>") + QString::number(d) + QStringLiteral("</font>")
                               : QString::number(d);
    const QString stand = d == 0 ? QStringLiteral("<br>Aktuell") : QStringLiteral("<br><font color=green>Neue Version</font>");
    return QStringLiteral("<a href=") + q() + adresse(ordner) + q() + QStringLiteral(" title=") + q() + esc(ordner) + q()
           + QStringLiteral("><b>+") + diff + stand + QStringLiteral("</b></a>");
}

// Builds the block that replaces @@@. laufendeDifferenz is written only when the running program
// is not the installed copy and a dotted listed version exists; only then does the section for the
// running version follow.
QString zusammenfassung(const Vergleich &c, const QString &vText, const UpdateUmgebung &u, bool laufendIstInstalliert,
                        std::optional<qint64> &laufendeDifferenz)
{
    const QString wText = c.vorhanden ? c.w.text() : QString();
    QString s = u.produkt + QStringLiteral(": ") + wText;
    s += QStringLiteral("<br>Update-Version: ") + (vText.isEmpty() ? QString() : VersionZerlegen(vText).text());
    s += QStringLiteral("<br>Differenz: ") + c.link;
    s += QStringLiteral("<br>") + c.meldung;
    s += QStringLiteral("<br>update-info runtergeladen am: ") + DatumFormat(u.jetzt, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss"));
    if (laufendIstInstalliert) {
        s += QStringLiteral("<br>") + esc(c.ordner);
    } else {
        // Where the installed copy lives; without one, the running program's folder.
        const QString p = c.ordner.isEmpty() ? Ordnerteil(u.laufendeDatei) : c.ordner;
        QString gezeigt = p;
        // Only the visible text is translated; the link address keeps the real path.
        gezeigt.replace(QStringLiteral("Program Files"), QStringLiteral("Programme"));
        s += QStringLiteral("<br><a href=") + q() + adresse(p) + q() + QStringLiteral(" title=Dateipfad_öffnen>") + esc(gezeigt)
             + QStringLiteral("</a>");
    }
    if (u.paketDatum)
        s += QStringLiteral("<br><a href=") + q() + adresse(u.tempOrdner) + q() + QStringLiteral(" title=Temp_Ordner>(1. ")
             + esc(u.paketName) + QStringLiteral(" ") + q()
             + DatumFormat(QDateTime(*u.paketDatum, QTime(0, 0)), QStringLiteral("ddd dd.mm.yyyy")) + q()
             + QStringLiteral(") Update-Datei im Temp-Ordner gefunden! Öffnen? (schneller)</a>");
    s += QStringLiteral("<br><a href=") + q() + adresse(u.tempOrdner) + q()
         + QStringLiteral(" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a>");
    s += QStringLiteral("<br><a href=") + q() + adresse(u.seitenDatei) + QStringLiteral("#update_starten") + q()
         + QStringLiteral(" title=siehe_auch_unter_Programm-Menue><h2> [Update starten]</h2></a>");
    s += QStringLiteral("<font color=darkblue>");
    if (!laufendIstInstalliert) {
        const Versionsnummer lauf = VersionZerlegen(u.laufendeVersion);
        const QString ordner = Ordnerteil(u.laufendeDatei);
        QString r;
        if (!vText.isEmpty()) {
            laufendeDifferenz = VersionsDifferenz(VersionZerlegen(vText), lauf, lauf);
            r = QString::number(*laufendeDifferenz);
        }
        s += QStringLiteral("<hr color=Yellow>") + u.produkt + QStringLiteral(": ") + lauf.text()
             + QStringLiteral(" (benutzte Version)<br>Differenz: <a href=") + q() + adresse(ordner) + q() + QStringLiteral(" title=")
             + q() + esc(ordner) + q() + QStringLiteral("><b><font color=green>") + r
             + QStringLiteral("</font></b></a><br><a href=") + q() + adresse(ordner) + q()
             + QStringLiteral(" title=Dateipfad_öffnen>") + esc(ordner) + QStringLiteral("</a>");
    }
    s += QStringLiteral("</font>");
    return s;
}

} // namespace

QString UpdatePaketName(const QString &produkt)
{
    return produkt.toLower() + QStringLiteral("_entpacken_.zip");
}

QString UpdatePaketPruefsumme(const QString &seite, const QString &produkt)
{
    // The product is escaped so its characters match literally; exactly 64 hex digits must follow
    // with no further hex digit, and the first match wins. Lower-casing matches DateiSha256's
    // output; no match gives an empty string.
    const QRegularExpression re(QRegularExpression::escape(produkt.toLower()) + QStringLiteral("=sha256:([0-9a-fA-F]{64})(?![0-9a-fA-F])"),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(seite);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

UpdateAuswertung UpdateSeiteAuswerten(const QString &seite, const UpdateUmgebung &u)
{
    UpdateAuswertung a;
    // Without a product, or when the page never mentions it, the result is returned as
    // constructed, before verwendbar is set.
    if (u.produkt.isEmpty() || !seite.toLower().contains(u.produkt.toLower()))
        return a;
    a.verwendbar = true;
    QString text = seite;
    QString block;
    qsizetype ab = 0;
    // At most kUpdateHoechstEintraege entries are read; ab moves one past each "==" found, so the
    // next search cannot return the same one.
    for (int n = 0; n < kUpdateHoechstEintraege; ++n) {
        const qsizetype p = text.indexOf(QStringLiteral("=="), ab);
        if (p < 0)
            break;
        ab = p + 1;
        qsizetype ende = text.indexOf(QLatin1Char('<'), p);
        if (ende < 0)
            ende = text.size();
        // An entry runs to the next '<' or the page end: "==abc=p=1.2.3" gives name abc, second
        // field p and version 1.2.3.
        const QStringList teile = text.mid(p, ende - p).remove(QStringLiteral("==")).split(QLatin1Char('='));
        const QString name = teile.value(0);
        // A nameless entry would turn every "=@" of the page into a marker.
        if (name.isEmpty())
            continue;
        const bool eigenes = name.compare(u.produkt, Qt::CaseInsensitive) == 0;
        // Other products' entries are annotated only when the web page is visible.
        if (!eigenes && !u.webseiteSichtbar)
            continue;
        const QString marke = name + QStringLiteral("=@");
        QString v = teile.value(2);
        v.remove(QLatin1Char(' '));
        Vergleich c;
        if (v.contains(QLatin1Char('.'))) {
            c.installiert = u.installierteDatei ? u.installierteDatei(name, teile.value(1)) : QString();
            if (c.installiert.isEmpty()) {
                markeErsetzen(text, marke, QStringLiteral("-"), ab);
            } else {
                QString w = u.dateiVersion ? u.dateiVersion(c.installiert) : QString();
                // A file version with a space keeps only what follows the first space, e.g.
                // "Version 3.1" becomes 3.1.
                if (w.contains(QLatin1Char(' ')))
                    w = w.mid(w.indexOf(QLatin1Char(' ')));
                w.remove(QLatin1Char(' '));
                c.vorhanden = true;
                c.v = VersionZerlegen(v);
                c.w = VersionZerlegen(w);
                c.d = VersionsDifferenz(c.v, c.w);
                c.meldung = meldungZu(c.d);
                c.ordner = Ordnerteil(c.installiert);
                c.link = linkZu(c.ordner, c.d);
                markeErsetzen(text, marke, c.w.text() + QLatin1Char('=') + c.link, ab);
            }
        }
        if (!eigenes)
            continue;
        const bool laufendIstInstalliert = !c.installiert.isEmpty() && c.installiert == u.laufendeDatei;
        std::optional<qint64> laufend;
        // The summary gets the listed version only when it contains a dot, otherwise an empty
        // string.
        block = zusammenfassung(c, c.vorhanden ? v : (v.contains(QLatin1Char('.')) ? v : QString()), u,
                                laufendIstInstalliert, laufend);
        // When the running program is the installed copy, that comparison gives the difference;
        // otherwise the running version's difference from the summary, empty without a dotted
        // version.
        if (laufendIstInstalliert)
            a.differenz = c.vorhanden ? std::optional<qint64>(c.d) : std::nullopt;
        else
            a.differenz = laufend;
        // With the page visible the scan goes on, and a later entry of this product replaces block
        // and difference.
        if (!u.webseiteSichtbar)
            break;
    }
    // Without an entry of this program block stays empty, so @@@ is just removed.
    text.replace(QStringLiteral("@@@"), block);
    a.text = text;
    return a;
}

} // namespace km
