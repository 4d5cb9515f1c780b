#pragma once

// The formatted store of the paragraph undo store: the RTF file
// "~undo_temp.rtf" in the work folder. Entries are written by one worker
// thread in the order they were handed over, so that a snapshot never makes
// a keystroke wait for the file.

#include "documents/dateisystem.h"

#include <QByteArray>
#include <QFont>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>

class QTextDocument;

namespace km {

inline constexpr const char *kAbsatzdateiName = "~undo_temp.rtf";
inline constexpr const char *kSchnittMarke = "----------[autom. abgeschnitten]----------";

class Absatzdatei
{
public:
    struct Eintrag
    {
        QString kopf;          // "#0001# 2026-12-14 10:00:00 Mo Eingabe/Tastatur"
        QByteArray inhalt;     // RTF, or plain text as UTF-8
        bool rtf = true;
        bool nachsatz = true;  // two line breaks after the content
    };

    // Where the store lies: the work folder + "~undo_temp.rtf".
    static QString Pfad(const QString &tempOrdner);

    explicit Absatzdatei(const QString &pfad, Dateisystem &fs = EchtesDateisystem());
    // Waits for the entries still being written.
    ~Absatzdatei();
    Absatzdatei(const Absatzdatei &) = delete;
    Absatzdatei &operator=(const Absatzdatei &) = delete;

    QString pfad() const { return m_pfad; }

    // The file is cut when its text is longer than zeichen characters or
    // when it has grown beyond bytes (pictures).
    void setSchnittgrenzen(int zeichen, qint64 bytes);

    // Hands an entry to the worker and returns at once.
    void anfuegen(const Eintrag &e);
    // Until every entry handed over is written.
    void warten();
    // Waits, then deletes the file when it exists. False (f set) when it
    // could not be deleted.
    bool loeschen(DateiFehler &f);
    // The file as it is once every entry handed over is written.
    DateiInfo info();
    bool lesen(QByteArray &inhalt, DateiFehler &f);

    // Error-list messages of entries that could not be written (labelled
    // "Undo_speichern"); emptied by the call.
    QStringList fehlerAbholen();

    // The font of the work buffer: the cut marker and plain-text entries.
    static QFont Grundschrift();

    // One entry added to the store in doc (as loaded from the file):
    // the cut when the text is longer than zeichen (or bytes is above
    // maxBytes), four line breaks, the header line, the content, a line break.
    static void eintragEinfuegen(QTextDocument &doc, const Eintrag &e, qint64 bytes, int zeichen, qint64 maxBytes);

private:
    void schreiben(const Eintrag &e);

    QString m_pfad;
    Dateisystem &m_fs;
    int m_zeichen = 30000;
    qint64 m_bytes = 4'000'000;
    QThreadPool m_arbeiter;
    QMutex m_mutex;        // guards m_fehler
    QStringList m_fehler;
};

} // namespace km
