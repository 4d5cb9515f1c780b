#pragma once

// The recovery file in the work folder: the unsaved text of the document,
// written a few seconds after typing pauses, so that a crash or a killed
// program costs at most those seconds. It is written for untitled text as
// well, replaced as a whole each time (never half written), and removed as
// soon as the document is unchanged again (saved, loaded, new) or the
// program ends cleanly. A file found at start-up is the text of an earlier
// run that did not end cleanly; it is put aside and offered for the
// reading room.
//
// Cost while typing: a counted change sets one flag and one counter; the
// text is turned into RTF only when the pause is over, on the main timer's
// second. A large document waits for a longer pause and is written at most
// once a minute; it is turned into RTF a slice at a time between the
// window's events and written to disk by a worker, so that no key waits
// for it. A change of the document during that stops it; the next pause
// starts it anew.

#include "documents/dateisystem.h"
#include "base/dialoge.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextDocument;

namespace km {

class Uhr;

// What an earlier run left behind.
struct WiederherstellungsFund
{
    QString rtfPfad;   // the text as RTF; "" when nothing was found
    QString dokument;  // the document the text belonged to; "" = untitled
    QDateTime zeit;    // when it was written (invalid when unknown)
    bool vorhanden() const { return !rtfPfad.isEmpty(); }
};

class Wiederherstellung
{
public:
    static constexpr int kRuheSekunden = 3;         // pause before writing
    static constexpr int kRuheSekundenGross = 10;    // the same for a large document
    static constexpr qint64 kGrosseDatei = 1000000;  // bytes of RTF or characters
    static constexpr int kAbstandGrossSekunden = 60; // a large document at most once a minute
    static constexpr int kHintergrundAb = 100000;    // characters: from here on written in the background
    static constexpr int kScheibeMs = 15;            // longest slice of RTF writing between two events

    // Reports how a write in the background ended (on this thread).
    using Gemeldet = std::function<void(bool ok, const DateiFehler &f)>;

    Wiederherstellung(Dateisystem &fs, const Uhr &uhr, const QString &ordner);
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    // "Kritzmappe3_Wiederherstellung.rtf" and its note of the document
    // ("...txt") in the folder.
    static QString rtfPfad(const QString &ordner);
    static QString infoPfad(const QString &ordner);
    QString rtfPfad() const { return rtfPfad(m_ordner); }
    void setDateisystem(Dateisystem &fs) { m_fs = &fs; }

    // A counted change of the document.
    void aenderung()
    {
        m_offen = true;
        m_ruhe = 0;
    }
    // One second of the main timer.
    void sekunde()
    {
        if (m_offen && m_ruhe < 1000000)
            ++m_ruhe;
    }
    // Changes wait for the file.
    bool offen() const { return m_offen; }
    // The pause is over: write now. textLaenge: characters of the text.
    // Never while a write in the background is under way.
    bool faellig(qint64 textLaenge) const;
    // Writes the text and the document it belongs to; nothing waits afterwards.
    bool schreiben(const QByteArray &rtf, const QString &dokument, DateiFehler &f);
    // Writes doc: a small one at once (gemeldet is called before this
    // returns), a large one in the background (gemeldet once it is on disk;
    // not at all when a change of doc stopped it).
    void dokumentSchreiben(QTextDocument &doc, const QString &dokument, const Gemeldet &gemeldet);
    // A write in the background is under way.
    bool imHintergrund() const { return m_hintergrund != nullptr; }
    // The text is safe elsewhere, or the user let it go: the files go, nothing waits.
    void entfernen();

    // At start-up: the text an earlier run left behind ("" when none, or
    // when it holds no text).
    static WiederherstellungsFund finden(const Dateisystem &fs, const QString &ordner);
    // Moves the found text aside ("..._gefunden.rtf"), where this run's own
    // file does not replace it; returns it under its new name.
    static WiederherstellungsFund beiseitelegen(Dateisystem &fs, const WiederherstellungsFund &fund);

private:
    struct Hintergrund;
    void hintergrundSchritt();
    void hintergrundFertig();
    // Stops the RTF writing and waits for a worker that writes the file.
    void hintergrundBeenden();

    Dateisystem *m_fs;
    const Uhr &m_uhr;
    QString m_ordner;
    bool m_offen = false;
    bool m_geschrieben = false;
    int m_ruhe = 0;
    qint64 m_groesse = 0;
    QDateTime m_letztesSchreiben;
    std::unique_ptr<Hintergrund> m_hintergrund;
    QObject m_kontext; // receiver of the signals of the background write
};

// The line the crash warning adds when text was found.
QString WiederherstellungsHinweis(const WiederherstellungsFund &fund);
// The question after the start-up: open the found text in the reading room?
Frage WiederherstellungsFrage(const WiederherstellungsFund &fund);

} // namespace km
