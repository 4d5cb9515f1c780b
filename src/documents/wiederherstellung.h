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
// once a minute.

#include "documents/dateisystem.h"
#include "base/dialoge.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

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

    Wiederherstellung(Dateisystem &fs, const Uhr &uhr, const QString &ordner);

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
    bool faellig(qint64 textLaenge) const;
    // Writes the text and the document it belongs to; nothing waits afterwards.
    bool schreiben(const QByteArray &rtf, const QString &dokument, DateiFehler &f);
    // The text is safe elsewhere, or the user let it go: the files go, nothing waits.
    void entfernen();

    // At start-up: the text an earlier run left behind ("" when none, or
    // when it holds no text).
    static WiederherstellungsFund finden(const Dateisystem &fs, const QString &ordner);
    // Moves the found text aside ("..._gefunden.rtf"), where this run's own
    // file does not replace it; returns it under its new name.
    static WiederherstellungsFund beiseitelegen(Dateisystem &fs, const WiederherstellungsFund &fund);

private:
    Dateisystem *m_fs;
    const Uhr &m_uhr;
    QString m_ordner;
    bool m_offen = false;
    bool m_geschrieben = false;
    int m_ruhe = 0;
    qint64 m_groesse = 0;
    QDateTime m_letztesSchreiben;
};

// The line the crash warning adds when text was found.
QString WiederherstellungsHinweis(const WiederherstellungsFund &fund);
// The question after the start-up: open the found text in the reading room?
Frage WiederherstellungsFrage(const WiederherstellungsFund &fund);

} // namespace km
