#pragma once

// The paragraph undo store: snapshots of what the user typed or pasted, in
// two stores that outlive the program - a plain-text list in the settings
// section "Recent_Undo" and the formatted store file (Absatzdatei).

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace km {

class Absatzdatei;
class SettingsStore;
class Uhr;

inline constexpr const char *kUndoAbschnitt = "Recent_Undo";
// Options of the store (section "Optionen"), UTF-8.
inline constexpr const char *kUndoMaxAbsaetze = "UndoMaxAbsätze";
inline constexpr const char *kUndoZaehlerInDatei = "UndoZählerinDatei";
// The same keys as texts.
namespace undoschluessel {
inline const QString Abschnitt = QString::fromLatin1(kUndoAbschnitt);
inline const QString Max = QString::fromUtf8(kUndoMaxAbsaetze);
inline const QString Zaehler = QString::fromUtf8(kUndoZaehlerInDatei);
} // namespace undoschluessel

// Origins of a snapshot (EingabeWie).
namespace herkunft {
inline const QString Eingabe = QStringLiteral("Eingabe/Tastatur");
inline const QString Zwischenraum = QStringLiteral("[Zwischenraum]");
inline const QString Leseraum = QStringLiteral("[Leseraum]");
inline const QString StrgV = QString::fromUtf8("Einfügen Strg+V");
inline const QString StrgVZwischenraum = QString::fromUtf8("Einfügen Strg+V [Zwischenraum] ");
inline const QString Einfuegen = QString::fromUtf8("Einfügen");
} // namespace herkunft

// What one snapshot holds.
struct Schnappschuss
{
    enum class Art {
        Absatz,          // a piece of a document (paragraph at the caret, pasted range)
        Zwischenablage,  // the clipboard's RTF after a keyboard paste
        Inhalt,          // a text handed over: plain, or RTF when it holds "{\rtf"
    };
    Art art = Art::Absatz;
    QByteArray formatiert;  // F: RTF, or the plain text as UTF-8
    bool rtf = true;        // formatiert is RTF
    QString klartext;       // P

    static Schnappschuss absatz(const QByteArray &rtf, const QString &text);
    static Schnappschuss zwischenablage(const QByteArray &rtf);
    static Schnappschuss inhalt(const QString &inhalt);
};

class Absatzspeicher
{
public:
    Absatzspeicher(SettingsStore &einstellungen, const Uhr &uhr, Absatzdatei &datei);

    // "UndoMaxAbsätze" (default 20); 0 switches every snapshot off.
    int maximum() const;

    struct Ergebnis
    {
        bool gespeichert = false;
        QString fehler;   // error-list message ("" = none)
    };
    // Stores s with the origin herkunft: skipped when snapshots are off, when
    // F is empty or equal to the last stored one. Otherwise the plain text
    // goes into "Recent_Undo" (not for the clipboard), the entry is handed to
    // the store file, and the list is cut to the maximum.
    Ergebnis speichern(const QString &herkunft, const Schnappschuss &s);

    // EingabeVorher: F of the last stored snapshot.
    QByteArray eingabeVorher() const { return m_vorher; }

    // "yyyy-mm-dd hh.nn.ss ddd" + " " + origin.
    static QString Schluessel(const QDateTime &zeit, const QString &herkunft);
    // "#" + number "0000" + "# " + "yyyy-mm-dd hh:nn:ss ddd" + " " + origin.
    static QString Kopfzeile(long long nummer, const QDateTime &zeit, const QString &herkunft);

private:
    SettingsStore &m_einstellungen;
    const Uhr &m_uhr;
    Absatzdatei &m_datei;
    QByteArray m_vorher;
};

} // namespace km
