/*
 * Reads, writes and resets the copier settings file on top of a SettingsStore. Writing gathers the
 * six sections into a header plus tab-separated lines, moves any existing file aside under a
 * timestamped backup name and saves through QSaveFile. Reading parses the bytes into rows and
 * writes each one back into the store, counting the writes that succeed. Each public step first
 * asks through Dialoge, and a cancel ends it before the store or the disk is touched. verpacken
 * and auspacken are the two halves of the field escaping, so they must keep the same four
 * character pairs in the same order.
 */
#include "filemanager/kopierereinstellungen.h"

#include "base/textformat.h"
#include "base/datumformat.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "documents/dateihilfen.h"
#include "filemanager/dateischritt.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace km {

namespace {

// Characters that would split a field or a line, and their pictures.
constexpr char16_t kZeichen[] = {u'\t', u'\n', u'\r', u'\0'};
// Each picture stands at the index of the character it replaces. verpacken and auspacken walk both
// arrays by that index, so the arrays must keep the same length of four.
constexpr char16_t kBilder[] = {u'\u2409', u'\u240A', u'\u240D', u'\u2400'};

// Escapes one field: a value "a\tb" becomes "a", U+2409, "b". This way the tab separators and CR
// LF endings written by KopiererDateiText stay the only real ones in the file.
QString verpacken(QString t)
{
    for (int i = 0; i < 4; ++i)
        t.replace(QChar(kZeichen[i]), QChar(kBilder[i]));
    return t;
}

// Undoes verpacken. A picture character typed into a value by hand is also read back as the
// control character it pictures.
QString auspacken(QString t)
{
    for (int i = 0; i < 4; ++i)
        t.replace(QChar(kBilder[i]), QChar(kZeichen[i]));
    return t;
}

QString produkt()
{
    return QString::fromLatin1(kProdukt);
}

// Builds a dialog request. A request with only an OK button shows the information symbol; any
// other shows the question symbol.
Frage frage(const QString &titel, const QStringList &zeilen, Knoepfe knoepfe)
{
    Frage f;
    f.titel = titel;
    f.zeilen = zeilen;
    f.knoepfe = knoepfe;
    f.symbol = knoepfe == Knoepfe::OK ? Symbol::Information : Symbol::Frage;
    return f;
}

} // namespace

// The order here is the file's line order. zuruecksetzen also addresses the sections by their
// index into this list.
const QStringList &KopiererAbschnitte()
{
    static const QStringList a = {QStringLiteral("Recent_OrdnerAB1"),        QStringLiteral("Recent_OrdnerAB1b"),
                                  QStringLiteral("Recent_OrdnerMerkerAB"),   QStringLiteral("Recent_FilterDIRizadedu"),
                                  QStringLiteral("Recent_MarkierungAB"),     QStringLiteral("Recent_FilterMerkerDIRizadedu")};
    return a;
}

QString KopiererEinstellungenPfad()
{
    return Programmordner() + produkt() + QStringLiteral("-DIRizadedu_Einstellungen.txt");
}

QString KopiererKopfzeile(const QDateTime &zeit)
{
    return QStringLiteral("[+++ ") + produkt() + QStringLiteral("-DIRizadedu, Liste gespeichert: ")
           + DatumFormat(zeit, QStringLiteral(" ddd dd.mm.yyyy hh:mm"))
           + QStringLiteral(". Trennzeichen = TABulator. Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]");
}

// Values are gathered section by section, in the order the store lists them. An entry with an
// empty key is left out, so the count that schreiben shows matches the lines written.
QList<Einstellungszeile> KopiererSammeln(const SettingsStore &store)
{
    QList<Einstellungszeile> zeilen;
    for (const QString &abschnitt : KopiererAbschnitte())
        for (const SettingsStore::Pair &p : store.list(abschnitt))
            if (!p.first.isEmpty())
                zeilen.append({abschnitt, p.first, p.second});
    return zeilen;
}

// The header goes through the same escaping as the fields. Every row ends with a tab before CR LF,
// and one empty CR LF line closes the file.
QByteArray KopiererDateiText(const QString &kopf, const QList<Einstellungszeile> &zeilen)
{
    QString text = verpacken(kopf) + QStringLiteral("\r\n");
    for (const Einstellungszeile &z : zeilen)
        text += verpacken(z.abschnitt) + QLatin1Char('\t') + verpacken(z.schluessel) + QLatin1Char('\t') + verpacken(z.wert)
                + QStringLiteral("\t\r\n");
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

QList<Einstellungszeile> KopiererDateiLesen(const QByteArray &daten)
{
    const QString text = TextDekodieren(daten);
    QList<Einstellungszeile> aus;
    QSet<QString> gelesen;
    // Splits on LF only and drops a trailing CR, so files with CR LF and files with bare LF both
    // parse.
    for (QStringView zeile : QStringView(text).split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (!zeile.contains(QLatin1Char('\t')))
            continue;
        // Duplicates are judged on the whole case-folded line before it is split. Two lines that
        // differ only in case keep just the first, while the same key with a different value
        // reaches the store twice.
        const QString klein = zeile.toString().toCaseFolded();
        if (gelesen.contains(klein))
            continue;
        gelesen.insert(klein);
        const QList<QStringView> f = zeile.split(QLatin1Char('\t'));
        // A row such as "Recent_OrdnerAB1<TAB>1<TAB><TAB>" has an empty third field and is
        // dropped. Fields beyond the third are ignored, except in the Recent_Web case below.
        if (f.size() < 3 || f[0].isEmpty() || f[1].isEmpty() || f[2].isEmpty())
            continue;
        QString wert = f[2].toString();
        // Only for a Recent_Web section is a fourth field kept, joined to the value with a real
        // tab. The picture escaping is undone after the join.
        if (f[0].contains(QLatin1String("Recent_Web")) && f.size() > 3 && !f[3].isEmpty())
            wert += QLatin1Char('\t') + f[3].toString();
        aus.append({auspacken(f[0].toString()), auspacken(f[1].toString()), auspacken(wert)});
    }
    return aus;
}

int KopiererEinstellungen::lesen(const QString &pfadVorgabe)
{
    // This path is shown in the first question line and, when the answer is Nein, is the starting
    // point of the file dialog.
    QString pfad = pfadVorgabe.isEmpty() ? KopiererEinstellungenPfad() : pfadVorgabe;
    QStringList zeilen = {pfad, QString()};
    const QString hinweis = QStringLiteral("Hinweis: Keine Einstellungen = Standard-Einstellungen im Programmteil (Neuzustand)");
    if (DateiVorhanden(pfad))
        zeilen << QStringLiteral("Die Datei mit Programm-Einstellungen wurde gefunden. ") << hinweis << QString();
    else
        zeilen << QStringLiteral("Die Datei mit Programm-Einstellungen wurde ''nicht'' gefunden. ") << hinweis
               << QStringLiteral("Tipp: Die Datei mit Programm-Einstellungen suchen oder neu speichern und im Programm-Ordner ablegen.")
               << QString();
    zeilen << QStringLiteral("Ja = Standard-Datei einlesen") << QString() << QStringLiteral("Nein = Datei auswählen...");
    const Antwort a = m_dialoge.frage(frage(produkt() + QStringLiteral(" - Programm-Einstellungen öffnen... "), zeilen,
                                            Knoepfe::JaNeinAbbrechen));
    if (a == Antwort::Abbrechen)
        return -1;
    // Nein replaces the path with the chosen file. A cancelled choice, or a file that does not
    // exist, ends with -1 just like Abbrechen.
    if (a == Antwort::Nein) {
        pfad = DateiOeffnenDialog(m_dialoge, pfad, QStringLiteral("Öffnen... Einstellungen [*.txt, Nur-Text]"),
                                  QStringLiteral("Einstellungen Nur-Text*.txt"), QStringLiteral("*kopierer*Einstellung*.txt"));
        if (!DateiVorhanden(pfad))
            return -1;
    }
    QFile datei(pfad);
    int anzahl = 0;
    // A file that exists but cannot be opened counts as 0 values read, and the closing note still
    // appears.
    if (datei.open(QIODevice::ReadOnly)) {
        // anzahl counts only the rows the store accepted, so it can be smaller than the number of
        // parsed rows.
        for (const Einstellungszeile &z : KopiererDateiLesen(datei.readAll()))
            anzahl += m_store.write(z.abschnitt, z.schluessel, z.wert) ? 1 : 0;
    }
    m_dialoge.frage(frage(produkt(),
                          {QStringLiteral("Hinweis:"), QString(),
                           QStringLiteral("%1 Programm-Einstellungen wurden aus der Datei eingelesen. Alle Einstellungen werden "
                                          "wirksam beim nächsten Programmstart.").arg(anzahl)},
                          Knoepfe::OK));
    return anzahl;
}

bool KopiererEinstellungen::dateiSchreiben(const QString &pfad, QString &sicherung, QString &fehler)
{
    // An existing file is renamed to "<path> Sicherungskopie <timestamp>.txt" before writing. If
    // that rename fails, nothing is written and fehler carries the reason. When no file existed,
    // sicherung stays empty.
    if (QFileInfo::exists(pfad)) {
        sicherung = pfad + QStringLiteral(" Sicherungskopie ")
                    + DatumFormat(m_uhr.jetzt(), QStringLiteral("yyyy-mm-dd ddd hh.nn.ss")) + QStringLiteral(".txt");
        if (!Dateischritt::umbenennen(pfad, sicherung, fehler))
            return false;
    }
    // QSaveFile writes to a temporary file and replaces pfad only on commit, so a failed write
    // leaves no half-written file at pfad.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)
        || datei.write(KopiererDateiText(KopiererKopfzeile(m_uhr.jetzt()), KopiererSammeln(m_store))) < 0
        || !datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

bool KopiererEinstellungen::schreiben(const QString &pfadVorgabe)
{
    const QString pfad = pfadVorgabe.isEmpty() ? KopiererEinstellungenPfad() : pfadVorgabe;
    // The count comes from a separate gather made before the question, so it equals the lines
    // written only if the store is unchanged in between.
    const int n = int(KopiererSammeln(m_store).size());
    Frage f = frage(produkt(), {pfad, QString(), QStringLiteral("%1 Programm-Einstellungen als Datei speichern?").arg(n),
                                QStringLiteral("(vorher Sicherungskopie erstellen)")},
                    Knoepfe::OKAbbrechen);
    if (m_dialoge.frage(f) != Antwort::OK)
        return false;
    QString sicherung, fehler;
    if (!dateiSchreiben(pfad, sicherung, fehler)) {
        m_dialoge.frage(frage(produkt(), {pfad, QString(), fehler}, Knoepfe::OK));
        return false;
    }
    f = frage(produkt(), {sicherung, QString(), QStringLiteral("Gespeichert in"), pfad, QString(),
                          QStringLiteral("Vorgang beendet. Die Datei öffnen und sehen?")},
              Knoepfe::OKAbbrechen);
    // The file is opened only when a handler was set in imTextprogramm and the answer is OK.
    if (m_dialoge.frage(f) == Antwort::OK && imTextprogramm)
        imTextprogramm(pfad);
    return true;
}

bool KopiererEinstellungen::zuruecksetzen(const QString &pfadVorgabe)
{
    const QString pfad = pfadVorgabe.isEmpty() ? KopiererEinstellungenPfad() : pfadVorgabe;
    const Antwort a = m_dialoge.frage(frage(produkt(),
                                            {QStringLiteral("Einstellungen zurück setzen (Neuzustand)"), QString(),
                                             QStringLiteral("Ja = Einstellungen in eine Datei speichern (empfohlen)"), QString(),
                                             QStringLiteral("Nein = ohne Datei (Sicherungskopie) zurück setzen")},
                                            Knoepfe::JaNeinAbbrechen));
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Ja) {
        // The old file is kept under its backup name before it is replaced.
        QString sicherung, fehler;
        // A failed save ends here, before any section is cleared.
        if (!dateiSchreiben(pfad, sicherung, fehler)) {
            m_dialoge.frage(frage(produkt(), {pfad, QString(), fehler}, Knoepfe::OK));
            return false;
        }
    }
    for (int i = 0; i < 5; ++i)
        m_store.removeSection(KopiererAbschnitte().at(i));
    // The final note reports the file's state after the reset: its path with its modification
    // time, or that it does not exist.
    const QFileInfo info(pfad);
    const QString zustand = info.exists()
                                ? pfad + QLatin1Char(' ') + DatumFormat(info.lastModified(), QStringLiteral("Ddd dd/mm/yyyy hh:mm:ss"))
                                : pfad + QStringLiteral(" Datei nicht vorhanden");
    m_dialoge.frage(frage(produkt() + QStringLiteral(" - Einstellungen löschen"), {QStringLiteral("Fertig"), QString(), zustand},
                          Knoepfe::OK));
    return true;
}

} // namespace km
