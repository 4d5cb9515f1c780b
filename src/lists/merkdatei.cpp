#include "lists/merkliste.h"

#include "base/pfade.h"

// Kept apart from merkliste.cpp: only the program links the program folder.
namespace km {

QString Merkdatei()
{
    return Programmordner() + QStringLiteral("Merkliste.txt");
}

} // namespace km
