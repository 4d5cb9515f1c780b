#pragma once

// Where the scratch pad ([Zwischenraum]) is written. The stored file is
// replaced only by a pad that holds its content: loaded from it, or already
// written to it in this run, or there was no file. A file that could not
// be read (or was never loaded) is never overwritten; what the user types
// then goes to a file of its own beside it,
// "Kritzmappe3_Zwischenraum_Ersatz yyyy-mm-dd hh.nn.ss.rtf".

#include <QDateTime>
#include <QString>

namespace km {

class Notizablage
{
public:
    // The scratch pad file; "" while the start-up has not named it.
    void setDatei(const QString &datei) { m_datei = datei; }
    QString datei() const { return m_datei; }

    // The file's content is in the pad now (or there is no file).
    void geladen();
    bool istGeladen() const { return m_geladen; }
    // The file could not be read at `zeit`: it stays as it is, and the pad
    // gets a file of its own.
    void ladefehler(const QDateTime &zeit);
    // The pad's own file ("" while the stored file is the pad's).
    QString ersatz() const { return m_ersatz; }

    // The file to write the pad to now; "" = none (an untouched empty pad
    // never replaces the stored one). Writing the stored file makes it the
    // pad's from then on.
    QString ziel(bool notizLeer, bool dateiVorhanden, const QDateTime &jetzt);

    // Folder of datei + its base name + "_Ersatz " + time + ".rtf".
    static QString ersatzName(const QString &datei, const QDateTime &zeit);

private:
    QString m_datei;
    QString m_ersatz;
    bool m_geladen = false;
};

} // namespace km
