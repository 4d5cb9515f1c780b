/*
 * Splits file names at their last dot and keeps a folder's names lower-cased, so every lookup
 * ignores case. It also makes new free names for copies, dated copies and batch renames.
 * KopieName, DatierterName and NeueNamen add each name they choose to the list they check, so a
 * later pick in the same run sees it as taken. Stems are shortened so that a whole name stays
 * within 255 UTF-8 bytes.
 */
#include "filemanager/dateinamen.h"

#include "base/datumformat.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>

namespace km {

namespace {

// NamePruefen also rejects a name longer than this many characters.
constexpr int kStammGrenze = 230;
constexpr int kNamensBytes = 255; // the longest file name Linux allows

// The stem cut to 230 characters and so far that stem + rest fits.
QString stammGekuerzt(const QString &stamm, const QString &rest)
{
    QString s = stamm.left(kStammGrenze);
    while (!s.isEmpty() && (s + rest).toUtf8().size() > kNamensBytes)
        s.chop(s.size() >= 2 && s.at(s.size() - 1).isLowSurrogate() ? 2 : 1);
    return s;
}

QString mitEndung(const QString &ext)
{
    return ext.isEmpty() ? QString() : QLatin1Char('.') + ext;
}

} // namespace

QString NamensEndung(const QString &name)
{
    // A dot at position 0 does not count, so ".bashrc" has no extension; "a.tar.gz" gives "gz",
    // and its stem is "a.tar".
    const int punkt = int(name.lastIndexOf(QLatin1Char('.')));
    return punkt > 0 ? name.mid(punkt + 1) : QString();
}

QString Namensstamm(const QString &name)
{
    const int punkt = int(name.lastIndexOf(QLatin1Char('.')));
    return punkt > 0 ? name.left(punkt) : name;
}

Namensliste::Namensliste(const QStringList &namen)
{
    for (const QString &n : namen)
        m_namen.insert(n.toLower());
}

Namensliste Namensliste::lesen(const QString &ordner)
{
    Namensliste liste;
    DIR *d = ::opendir(QFile::encodeName(ordner).constData());
    // A folder that cannot be opened gives an empty list, not an error.
    if (!d)
        return liste;
    while (const dirent *e = ::readdir(d)) {
        if (qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0)
            continue;
        liste.m_namen.insert(QFile::decodeName(e->d_name).toLower());
    }
    ::closedir(d);
    return liste;
}

bool Namensliste::enthaeltTeil(const QString &text) const
{
    // The joined string is built on the first call only; hinzufuegen keeps it current after that.
    // The search is for a substring, so a candidate counts as present when it occurs anywhere
    // inside the joined names.
    if (m_kette.isEmpty() && !m_namen.isEmpty()) {
        for (const QString &n : m_namen)
            m_kette += QLatin1Char('@') + n + QLatin1Char('@');
    }
    return m_kette.contains(text.toLower());
}

void Namensliste::hinzufuegen(const QString &name)
{
    const QString klein = name.toLower();
    // The name is appended only when the string already exists; otherwise the first enthaeltTeil
    // builds it from m_namen, which includes this name.
    if (!m_namen.contains(klein) && !m_kette.isEmpty())
        m_kette += QLatin1Char('@') + klein + QLatin1Char('@');
    m_namen.insert(klein);
}

QString KopieName(const QString &name, Namensliste &liste)
{
    const QString ext = mitEndung(NamensEndung(name));
    // k counts up until the list does not contain the name: "bericht.txt" gives "bericht Kopie
    // (1).txt", then "(2)", and so on.
    for (int k = 1;; ++k) {
        const QString rest = QStringLiteral(" Kopie (%1)").arg(k) + ext;
        const QString kandidat = stammGekuerzt(Namensstamm(name), rest) + rest;
        if (!liste.enthaelt(kandidat)) {
            liste.hinzufuegen(kandidat);
            return kandidat;
        }
    }
}

QString DatierterName(const QString &name, const QDateTime &zeit, Namensliste &liste)
{
    const QString rest = QLatin1Char(' ') + DatumFormat(zeit, QStringLiteral("yyyy-mm-dd ddd.hh.nn.ss"))
                         + mitEndung(NamensEndung(name));
    const QString datiert = stammGekuerzt(Namensstamm(name), rest) + rest;
    // A dated name that is already taken gets a copy number on top, e.g. "... Kopie (1).txt".
    if (liste.enthaelt(datiert))
        return KopieName(datiert, liste);
    liste.hinzufuegen(datiert);
    return datiert;
}

QString NamePruefen(const QString &text, bool nurName)
{
    static const QString meldung = QStringLiteral("\\ / : * ? < > |\"\" Diese Zeichen sind im Namen für Ordner&Dateien nicht möglich.");
    // In name mode, backslash and colon are forbidden as well, and the length is limited; in path
    // mode, both are allowed.
    const QString verboten = nurName ? QStringLiteral("\\/:*?<>|\"") : QStringLiteral("/*?<>|\"");
    if (nurName && text.size() > kStammGrenze)
        return QStringLiteral("Zuviele Zeichen. Zeichenfolge verkürzen.");
    for (const QChar c : text)
        if (verboten.contains(c))
            return meldung;
    return QString();
}

QList<NeuerName> NeueNamen(const QString &text, const QStringList &markiert, const Namensliste &ordnerNamen)
{
    int ziffernAb = int(text.size());
    // Only ASCII digits 0 to 9 count as the trailing number, because isDigit alone would also
    // accept other digits.
    while (ziffernAb > 0 && text.at(ziffernAb - 1).isDigit() && text.at(ziffernAb - 1).unicode() < 128)
        --ziffernAb;
    const QString praefix = text.left(ziffernAb);
    const QString ziffern = text.mid(ziffernAb);
    const int d = int(ziffern.size());
    const qint64 wert = ziffern.left(18).toLongLong();
    // The first ++start in the loop yields the typed number itself, or 1 when no number was typed;
    // at most 18 digits are read, so the value fits in a qint64.
    qint64 start = wert > 0 ? wert - 1 : 0;
    const qint64 m = markiert.size();
    // For "Bild7" with 12 marked files: d is 1, start is 6, and m + start is 18, so the width is 2
    // and the names run from Bild07 to Bild18.
    const int breite = std::max({d, int(QString::number(m).size()), int(QString::number(m + start).size())});

    Namensliste vergeben = ordnerNamen;
    auto belegt = [&](const QString &kandidat) { return vergeben.enthaeltTeil(kandidat); };
    auto nummeriert = [&](const QString &ext) {
        return praefix + QStringLiteral("%1").arg(start, breite, 10, QLatin1Char('0')) + ext;
    };
    QList<NeuerName> liste;
    for (const QString &alt : markiert) {
        ++start;
        const QString ext = mitEndung(NamensEndung(alt));
        QString kandidat;
        // A single file first tries the text exactly as typed, then the prefix without its digits.
        if (m == 1) {
            kandidat = text + ext;
            if (belegt(kandidat))
                kandidat = praefix + ext;
        } else {
            kandidat = nummeriert(ext);
        }
        if (belegt(kandidat)) {
            // A taken candidate moves to the next free number, and the files after it continue
            // from there.
            kandidat = nummeriert(ext);
            while (belegt(kandidat)) {
                ++start;
                kandidat = nummeriert(ext);
            }
        }
        // vergeben is a copy, so ordnerNamen stays unchanged, while later files in this batch see
        // this name as taken.
        vergeben.hinzufuegen(kandidat);
        liste.append({kandidat, alt});
    }
    return liste;
}

} // namespace km
