#pragma once

// Names of the file manager: the stem and extension of a file name, the
// name list of a folder, the numbered "Kopie (n)" names, the dated names
// that keep an existing file, the numbered new names of the rename list and
// the name check.

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace km {

// The extension: the text after the last "." of the name, "" when there is
// none. A leading "." (a hidden file such as ".profile") belongs to the stem.
QString NamensEndung(const QString &name);
// Namensstamm: the name without "." + extension.
QString Namensstamm(const QString &name);

// The names of a folder's entries (files, folders, links: everything a new
// name could collide with), compared ignoring letter case.
class Namensliste
{
public:
    Namensliste() = default;
    explicit Namensliste(const QStringList &namen);
    // Every entry of the folder except "." and "..".
    static Namensliste lesen(const QString &ordner);

    bool enthaelt(const QString &name) const { return m_namen.contains(name.toLower()); }
    // Taken for the rename list: the text occurs anywhere in a name.
    bool enthaeltTeil(const QString &text) const;
    void hinzufuegen(const QString &name);

private:
    QSet<QString> m_namen;
    mutable QString m_kette; // "@name@" concatenated, built on demand
};

// Stem + " Kopie (k)" + "." + extension with the first free k from 1 (the
// stem cut so that the name fits into 255 bytes); without an extension no
// "." is added. The chosen name is added to the list.
QString KopieName(const QString &name, Namensliste &liste);

// The dated name of an existing file: stem + " " + the time as
// "yyyy-mm-dd ddd.hh.nn.ss" + "." + extension; when taken, KopieName of it.
// The chosen name is added to the list.
QString DatierterName(const QString &name, const QDateTime &zeit, Namensliste &liste);

// NamePruefen: "" when acceptable, otherwise the German message.
QString NamePruefen(const QString &text, bool nurName);

// One row of the rename list.
struct NeuerName
{
    QString neu;
    QString alt;
};

// The rename list for the new-name text and the marked names (in list
// order), avoiding every name of the folder and every name given before.
QList<NeuerName> NeueNamen(const QString &text, const QStringList &markiert, const Namensliste &ordnerNamen);

} // namespace km
