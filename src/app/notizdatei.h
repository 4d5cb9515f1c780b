#pragma once

// The notes file ("Notizen", "Kritzmappe Ordner..."): an RTF file that the
// desktop's program opens; a missing one is created on request with two
// lines of RTF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace km {

class ProgrammFenster;

// "Notizen": opens the notes file as RTF; offers to create it when missing.
void Notizen(ProgrammFenster &fenster);
// "Kritzmappe Ordner...": the standard notes file or one chosen.
void KritzmappeOrdner(ProgrammFenster &fenster);
// A new notes file at `pfad` (its folders made on the way); false after a
// failure, which goes into the error list.
bool notizdateiAnlegen(ProgrammFenster &fenster, const QString &pfad);

// The plain RTF of a few lines (each character as RtfZeichen writes it).
QByteArray rtfZeilen(const QStringList &zeilen);

} // namespace km
