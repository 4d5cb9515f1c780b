/*
 * Writes, reads and rewrites the memo file. Dateienmerken appends one record built by MerkEintrag.
 * MerklisteLesen loads the whole file and splits it into lines, keeping the first line for each
 * distinct path. MerklisteSchreiben first copies the existing file to a backup, then replaces the
 * file with MerklisteText's output through QSaveFile. It records the backup in the settings only
 * after the replacement succeeded.
 */
#include "lists/merkliste.h"

#include "base/textformat.h"
#include "base/datumformat.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <cstring>

namespace km {

QByteArray MerkEintrag(const QString &pfad, const QDate &datum)
{
    return pfad.toUtf8() + "\r\n" + QStringLiteral("    [Geöffnet am %1]").arg(datum.toString(QStringLiteral("dd.MM.yyyy"))).toUtf8()
        + "\r\n";
}

bool Dateienmerken(const QString &merkdatei, const QString &pfad, const QDate &datum)
{
    if (pfad.isEmpty() || merkdatei.isEmpty())
        return false;
    // A path with a line break would split into two records.
    if (pfad.contains(QLatin1Char('\n')) || pfad.contains(QLatin1Char('\r')))
        return false;
    // The result of mkpath is not checked; a missing folder shows up as a failed open below.
    QDir().mkpath(QFileInfo(merkdatei).absolutePath());
    QFile f(merkdatei);
    // Unbuffered: the record goes to the file in a single write call.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray eintrag = MerkEintrag(pfad, datum);
    const bool ok = f.write(eintrag) == eintrag.size();
    f.close();
    return ok;
}

MerklisteGelesen MerklisteLesen(const QString &merkdatei, const std::function<bool()> &abbrechen,
                                const std::function<void(int)> &fortschritt)
{
    MerklisteGelesen ergebnis;
    QFile f(merkdatei);
    // A missing file reads as a complete empty list, so vollstaendig is true while vorhanden stays
    // false.
    if (!QFileInfo(merkdatei).isFile()) {
        ergebnis.vollstaendig = true; // nothing to read: an empty list
        return ergebnis;
    }
    ergebnis.vorhanden = true;
    if (!f.open(QIODevice::ReadOnly)) {
        ergebnis.fehler = QStringLiteral("Die Merkliste kann nicht gelesen werden: ") + f.errorString();
        return ergebnis;
    }
    ergebnis.dateigroesse = f.size();
    const QByteArray alles = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        ergebnis.fehler = QStringLiteral("Die Merkliste kann nicht gelesen werden: ") + f.errorString();
        return ergebnis;
    }
    QSet<QString> genommen;
    // Reserves about one entry per 64 bytes of file, capped at four million.
    genommen.reserve(int(qMin<qsizetype>(alles.size() / 64, 4000000)));
    const char *daten = alles.constData();
    qsizetype pos = 0;
    const qsizetype n = alles.size();
    qint64 zeile = 0;
    while (pos < n) {
        const char *nl = static_cast<const char *>(memchr(daten + pos, '\n', size_t(n - pos)));
        const qsizetype ende = nl ? qsizetype(nl - daten) : n;
        qsizetype laenge = ende - pos;
        // Removes one CR before the LF, so both CR LF and bare LF lines work. A last line without
        // LF ends at n.
        if (laenge > 0 && daten[pos + laenge - 1] == '\r')
            --laenge;
        const QByteArrayView roh(daten + pos, laenge);
        pos = ende + 1;
        ++zeile;
        // The check runs before the current line is handled, so on a stop the 500th line itself is
        // not added. dateizeilen then counts the lines reached, and vollstaendig stays false.
        if (zeile % 500 == 0) {
            if (abbrechen && abbrechen()) {
                ergebnis.dateizeilen = zeile;
                return ergebnis;
            }
            if (fortschritt)
                fortschritt(int(qMin(pos, n) * 100 / qMax<qsizetype>(1, n)));
        }
        // Lines without "/" are skipped before decoding, for example the "[Geöffnet am ...]" line
        // of every record.
        if (!memchr(roh.data(), '/', size_t(roh.size())))
            continue;
        const QString pfad = TextDekodieren(roh);
        // The key is case-folded, so "/A.txt" and "/a.txt" give one row. The first occurrence wins
        // and keeps its line number.
        QString schluessel = pfad.toCaseFolded();
        if (genommen.contains(schluessel))
            continue;
        genommen.insert(std::move(schluessel));
        ergebnis.zeilen << MerkZeile{pfad, zeile};
    }
    ergebnis.dateizeilen = zeile;
    ergebnis.vollstaendig = true;
    return ergebnis;
}

QByteArray MerklisteText(const QStringList &pfade, const QDateTime &jetzt)
{
    QByteArray text = (QStringLiteral("[+++ Kritzmappe3, Liste gespeichert: ")
                       + DatumFormat(jetzt, QStringLiteral(" ddd dd.mm.yyyy hh:mm")) + QStringLiteral(" +++]"))
                          .toUtf8()
        + "\r\n";
    for (const QString &p : pfade) {
        // Empty paths, such as those of removed rows, are left out.
        if (p.isEmpty())
            continue;
        text += p.toUtf8();
        text += "\r\n";
    }
    // The text goes out as one line: a final line break ends it (an
    // empty last line, as the older program's files have).
    text += "\r\n";
    return text;
}

MerklisteGeschrieben MerklisteSchreiben(const QString &merkdatei, const QStringList &pfade, const QDateTime &jetzt,
                                        const QString &sicherungsOrdner, SettingsStore *store)
{
    MerklisteGeschrieben e;
    if (QFileInfo(merkdatei).exists()) {
        QDir().mkpath(sicherungsOrdner);
        QTemporaryFile kopie(QDir(sicherungsOrdner).filePath(QStringLiteral("Merkliste-XXXXXX.txt")));
        // Auto-removal stays on while copying, so every failure path deletes the partial copy. It
        // is turned off only once the copy is complete.
        kopie.setAutoRemove(true);
        QFile alt(merkdatei);
        bool ok = kopie.open() && alt.open(QIODevice::ReadOnly);
        while (ok && !alt.atEnd()) {
            // Copies in blocks of 1 MiB (1 << 20 bytes).
            const QByteArray block = alt.read(1 << 20);
            if (alt.error() != QFileDevice::NoError || kopie.write(block) != block.size())
                ok = false;
        }
        ok = ok && kopie.flush();
        if (!ok) {
            e.fehler = QStringLiteral("Sicherungskopie der Merkliste nicht möglich, nichts gespeichert: ")
                + (alt.error() != QFileDevice::NoError ? alt.errorString() : kopie.errorString());
            return e; // the temporary copy removes itself
        }
        kopie.setAutoRemove(false);
        e.sicherung = kopie.fileName();
    }
    QDir().mkpath(QFileInfo(merkdatei).absolutePath());
    QSaveFile neu(merkdatei);
    const QByteArray text = MerklisteText(pfade, jetzt);
    // QSaveFile writes to a temporary file and replaces the memo file only on commit, so a failure
    // leaves the old file in place. The now useless backup is then deleted.
    if (!neu.open(QIODevice::WriteOnly) || neu.write(text) != text.size() || !neu.commit()) {
        e.fehler = QStringLiteral("Die Merkliste kann nicht geschrieben werden: ") + neu.errorString();
        if (!e.sicherung.isEmpty())
            QFile::remove(e.sicherung);
        e.sicherung.clear();
        return e;
    }
    // The settings are written only when a store was given and a backup was made.
    if (store && !e.sicherung.isEmpty())
        store->write(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie"), e.sicherung);
    e.ok = true;
    return e;
}

} // namespace km
