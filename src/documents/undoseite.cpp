/*
 * Fills the Undo page's text document. It shows the RTF store file read through Absatzdatei,
 * framed by a header block, then every non-empty paragraph entry from the settings section, then a
 * summary. Entries whose key names neither today's nor yesterday's weekday are removed from the
 * settings while they are shown. A flag in the settings is set to "1" before reading and back to
 * "0" afterwards. If the flag is still set at the next call, the fill asks whether the entries
 * should be cleared first. Progress and caption updates go out through the optional callbacks of
 * Rueckmeldung.
 */
#include "documents/undoseite.h"

#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/uhr.h"
#include "documents/absatzdatei.h"
#include "documents/absatzspeicher.h"
#include "platform/richtext/rtf.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QTextCursor>
#include <QTextDocument>

namespace km {

namespace {
const QString kAbschnitt = QString::fromLatin1(kUndoAbschnitt);
// Stays above 0 after a fill that did not reach its end; fuellen checks this at the start.
const QString kFehler = QStringLiteral("Undo_lesen_Fehler");
const QString kZaehler = QString::fromUtf8(kUndoZaehlerInDatei);
// Progress and caption are refreshed on every tenth listed entry.
constexpr int kNeuAnzeigeAlle = 10;

// The separator line and the timestamped path that go above and below the RTF content of the store
// file.
QString kopfblock(const QString &pfad, const QDateTime &geaendert)
{
    return QStringLiteral("\n+++Undo+") + QString(30, QLatin1Char('+')) + QStringLiteral("\nUndo+ ")
        + DatumFormat(geaendert, QStringLiteral("yyyy-mm-dd hh:nn:ss ddd ")) + pfad + QStringLiteral("\n\n");
}

QString einlesenText(int n, int N)
{
    return QStringLiteral("Undo-Absätze einlesen %1/%2").arg(n).arg(N);
}
} // namespace

UndoSeite::UndoSeite(SettingsStore &einstellungen, Dialoge &dialoge, const Uhr &uhr, Absatzdatei &datei)
    : m_einstellungen(einstellungen), m_dialoge(dialoge), m_uhr(uhr), m_datei(datei)
{
}

QFont UndoSeite::Schrift()
{
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    return f;
}

// A value of 0 or below gives an empty string, so a missing file shows no size. Any value from 1
// to 999 bytes shows as "1 KB".
QString UndoSeite::Groessentext(qint64 bytes)
{
    if (bytes <= 0)
        return QString();
    if (bytes < 1000)
        return QStringLiteral("1 KB");
    return ZahlFormat(bytes / 1000.0, QStringLiteral("###,###0")) + QStringLiteral(" KB");
}

UndoSeite::Ergebnis UndoSeite::fuellen(QTextDocument &seite, const Rueckmeldung &r, const QFont &schrift)
{
    Ergebnis e;
    QTextCharFormat format;
    // A single format is used for every insertion, so the inserted text does not pick up the
    // character format of the loaded RTF.
    format.setFontFamilies({schrift.family()});
    format.setFontPointSize(schrift.pointSizeF());
    format.setFontWeight(schrift.bold() ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(Qt::black));
    format.setFontItalic(false);
    format.setFontUnderline(false);
    const auto fortschritt = [&] {
        if (r.fortschritt)
            r.fortschritt();
    };
    const auto beschriften = [&](const QString &t) {
        e.beschriftet = true;
        if (r.beschriftung)
            r.beschriftung(t);
    };
    QTextCursor c(&seite);
    // Each insertion goes at the current end of the document.
    const auto einfuegen = [&](const QString &t) {
        c.movePosition(QTextCursor::End);
        c.insertText(t, format);
    };

    bool nurZaehlen = false;
    if (optionZahl(m_einstellungen, kFehler) > 0) {
        Frage f;
        f.zeilen = QStringList{QStringLiteral("Bei der letzten Ausführung wurde ein Fehler gemeldet."), QString(),
                               QStringLiteral("Ja = Undo-Absätze löschen? (empfohlen)..."), QString(),
                               QStringLiteral("Nein = erneuter Versuch")};
        f.knoepfe = Knoepfe::JaNeinAbbrechen;
        f.symbol = Symbol::Frage;
        const Antwort a = m_dialoge.frage(f);
        if (a == Antwort::Abbrechen) {
            e.abgebrochen = true;
            return e;
        }
        // Ja drops the whole section and skips reading. The page then ends with "Absätze: 0". Nein
        // falls through to a normal retry.
        if (a == Antwort::Ja) {
            m_einstellungen.removeSection(kAbschnitt);
            seite.clear();
            nurZaehlen = true;
        }
    }

    bool fehler = false;
    qint64 dateigroesse = 0;
    QDateTime geaendert;
    if (!nurZaehlen) {
        seite.clear();
        const DateiInfo info = m_datei.info();
        if (info.vorhanden) {
            fortschritt();
            QByteArray daten;
            DateiFehler f;
            if (m_datei.lesen(daten, f)) {
                // RtfLesen fills the document first. The header is then put at position 0 and
                // again after the content, so the RTF part is framed by two identical blocks.
                RtfLesen(daten, seite);
                dateigroesse = info.groesse;
                geaendert = info.geaendert;
                const QString kopf = kopfblock(m_datei.pfad(), geaendert);
                c.setPosition(0);
                c.insertText(kopf, format);
                einfuegen(kopf + QStringLiteral("\n\n\n\n"));
                e.dateiGezeigt = true;
            } else {
                // A read failure is recorded here. It then stops the loop below before any entry
                // is listed.
                fehler = true;
            }
        }
        // Written before the list is walked, so a run that dies midway leaves the flag at "1".
        optionSchreiben(m_einstellungen, kFehler, QStringLiteral("1"));
        fortschritt();

        const auto liste = m_einstellungen.list(kAbschnitt);
        e.N = int(liste.size());
        beschriften(einlesenText(0, e.N));
        const QDateTime jetzt = m_uhr.jetzt();
        // Weekday names serve as the match for keeping entries. With a Wednesday clock, keys
        // containing Wednesday's or Tuesday's abbreviation survive, and all others are deleted
        // once shown.
        const QString heute = DatumFormat(jetzt, QStringLiteral("ddd")).toLower();
        const QString gestern = DatumFormat(jetzt.addDays(-1), QStringLiteral("ddd")).toLower();
        for (const auto &[schluessel, wert] : liste) {
            // Empty values are skipped before the error check and are not counted in n, so the
            // numbering runs only over shown entries.
            if (wert.isEmpty())
                continue;
            if (fehler)
                break;
            ++e.n;
            if (e.n % kNeuAnzeigeAlle == 0) {
                fortschritt();
                beschriften(einlesenText(e.n, e.N));
            }
            einfuegen(QString::number(e.n) + QStringLiteral(".  ") + QString(schluessel).replace(QLatin1Char('.'), QLatin1Char(':'))
                      + QLatin1Char('\n'));
            einfuegen(wert);
            einfuegen(QStringLiteral("\n\n"));
            const QString klein = schluessel.toLower();
            // A failed removal stops all further listing through the break at the top of the next
            // iteration.
            if (!klein.contains(heute) && !klein.contains(gestern) && !m_einstellungen.removeKey(kAbschnitt, schluessel))
                fehler = true;
        }
    }

    if (fehler)
        e.fehler = Fehlerliste::meldung(57, QStringLiteral("Fehler beim Lesen/Schreiben"), einlesenText(e.n, e.N));
    // Reset even after an error, because the error now travels in e.fehler instead of the flag.
    optionSchreiben(m_einstellungen, kFehler, QStringLiteral("0"));
    einfuegen(QStringLiteral("Absätze: ") + QString::number(e.n) + QLatin1Char('\n'));

    if (e.dateiGezeigt) {
        // Clamped at 0 so that a modification time in the future does not give a negative
        // duration.
        const qint64 vor = std::max<qint64>(0, geaendert.secsTo(m_uhr.jetzt()));
        const QStringList zeilen{
            QStringLiteral("Nur-Text"),
            QStringLiteral("Formatierter RTF-Text: siehe oben bei Linie +++Undo+, #")
                + ZahlFormat(double(optionZahl(m_einstellungen, kZaehler)), QStringLiteral("0000")) + QLatin1Char('#'),
            QStringLiteral("Tipp: Hier  +Undo+  markieren und Suche starten."),
            QStringLiteral("Cache: Siehe Menü ''?'' > Temp-Ordner: "),
            m_datei.pfad() + QStringLiteral(", Verändert: ") + DatumFormat(geaendert, QStringLiteral("yyyy-mm-dd hh:nn:ss ddd"))
                + QStringLiteral(" (zuletzt vor: -") + DauerText(vor, QStringLiteral("hh:nn:ss")) + QStringLiteral("), Größe: ")
                + Groessentext(dateigroesse),
            QString(),
        };
        einfuegen(zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    // Leaves the cursor at the end of the finished page.
    c.movePosition(QTextCursor::End);
    return e;
}

} // namespace km
