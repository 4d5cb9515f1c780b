/*
 * Works out the file names, the slot choice and the menu entries for the backup copies kept beside
 * a document. SlotWahl picks a slot by counting the minute and hour boundaries between the file's
 * modification time and now. SlotPfad and BakPfad build the paths that SicherungsMenue then probes
 * through the given Dateisystem, turning each into a caption, an enabled flag and the path to
 * load. TextSchnappschussSchreiben writes the "~.bak" file through SicherSchreiben.
 */
#include "documents/sicherungskopie.h"

#include "base/datumformat.h"
#include "base/pfade.h"

namespace km {

namespace {

// Drops seconds and milliseconds, so two times within the same clock minute become equal;
// aufStunde does the same for the clock hour.
QDateTime aufMinute(const QDateTime &t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

QDateTime aufStunde(const QDateTime &t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), 0));
}

// Indexed by the numeric value of Sicherungsslot (Tag 1, Stunde 2, Minuten 3); no slot selects
// entry 0.
const char *const kSlotName[] = {"", "Sicherungskopie1_von ", "Sicherungskopie2_von ", "Sicherungskopie3_von "};

} // namespace

qint64 Minutengrenzen(const QDateTime &von, const QDateTime &bis)
{
    // Counted on the wall clock, as a person reads the times.
    const QDateTime a = aufMinute(von), b = aufMinute(bis);
    // Example: 10:00:59 to 10:01:00 truncates to 10:00 and 10:01, which is 60 seconds and one
    // boundary; 23:59 to 00:01 on the next day gives 86400 + (60 - 86340) = 120 seconds, two
    // boundaries.
    return (a.date().daysTo(b.date()) * 86400 + a.time().secsTo(b.time())) / 60;
}

qint64 Stundengrenzen(const QDateTime &von, const QDateTime &bis)
{
    const QDateTime a = aufStunde(von), b = aufStunde(bis);
    // Same arithmetic on whole hours: 10:59 to 11:00 is one boundary, 10:00 to 10:59 none.
    return (a.date().daysTo(b.date()) * 86400 + a.time().secsTo(b.time())) / 3600;
}

Sicherungsslot SlotWahl(const QDateTime &dateiZeit, const QDateTime &jetzt)
{
    // The minutes test comes first. Example: modified at 9:58:30 and saved at 10:02:10 gives 4
    // boundaries, so Minuten. Modified yesterday at 11:30 and saved today at 10:29 gives 23 hour
    // boundaries, so Stunde.
    if (Minutengrenzen(dateiZeit, jetzt) < 5)
        return Sicherungsslot::Minuten;
    if (Stundengrenzen(dateiZeit, jetzt) >= 24)
        return Sicherungsslot::Tag;
    return Sicherungsslot::Stunde;
}

QString SlotPfad(const QString &buch, Sicherungsslot slot)
{
    // The slot prefix goes between the folder part and the file name, so every copy lies in the
    // document's own folder.
    return Ordnerteil(buch) + QString::fromLatin1(kSlotName[int(slot)]) + Dateinamenteil(buch);
}

QString BakPfad(const QString &buch)
{
    return buch.isEmpty() ? QString() : buch + QStringLiteral("~.bak");
}

QString KurzLabel(const QString &text)
{
    // Example: a 60-character text keeps characters 0 to 24, then "...", then characters 35 to 59,
    // which makes 53 characters.
    if (text.size() <= 50)
        return text;
    return text.left(25) + QStringLiteral("...") + text.right(25);
}

QStringList SicherungsMenueCaptions()
{
    return {QStringLiteral("Sicherungskopie Minuten"), QStringLiteral("Sicherungskopie Stunde"),
            QStringLiteral("Sicherungskopie Tag"),
            QStringLiteral("Ordner...                        (umbenennen, verschieben, löschen)"),
            QStringLiteral("letzte Eingaben, Absätze"), QStringLiteral("autom. Backup  Datei.bak"),
            QStringLiteral("Merk-Liste...")};
}

QList<SicherungsEintrag> SicherungsMenue(const Dateisystem &fs, const QString &buch)
{
    QList<SicherungsEintrag> liste;
    const QString name = Dateinamenteil(buch);
    const Sicherungsslot reihe[] = {Sicherungsslot::Minuten, Sicherungsslot::Stunde, Sicherungsslot::Tag};
    for (int i = 0; i < 3; ++i) {
        SicherungsEintrag e;
        // The number 1 to 3 counts entries in menu order, not the slot's enum value.
        const QString label = KurzLabel(QString::number(i + 1) + QStringLiteral(". ") + name);
        // An empty buch gives an empty path, which is still passed to fs.info.
        const QString pfad = buch.isEmpty() ? QString() : SlotPfad(buch, reihe[i]);
        const DateiInfo info = fs.info(pfad);
        if (info.vorhanden) {
            e.aktiv = true;
            e.caption = label + QStringLiteral("   ") + DatumFormat(info.geaendert, QStringLiteral("ddd dd.mm.yyyy hh:nn"));
            e.tag = pfad;
        } else {
            // A missing copy shows only the bare slot prefix, stays disabled and keeps an empty
            // tag.
            e.caption = QString::fromLatin1(kSlotName[int(reihe[i])]);
        }
        liste << e;
    }
    SicherungsEintrag bak;
    const QString bakPfad = BakPfad(buch);
    // The bak entry's caption is the shortened path itself. The modification time is appended only
    // when the file exists.
    bak.caption = KurzLabel(bakPfad);
    const DateiInfo info = fs.info(bakPfad);
    if (info.vorhanden) {
        bak.aktiv = true;
        bak.caption += QStringLiteral("   ") + DatumFormat(info.geaendert, QStringLiteral("ddd dd.mm.yyyy hh:nn"));
        bak.tag = bakPfad;
    }
    liste << bak;
    return liste;
}

bool TextSchnappschussSchreiben(Dateisystem &fs, const QString &buch, const QByteArray &rtf, DateiFehler &f)
{
    const QString pfad = BakPfad(buch);
    if (pfad.isEmpty()) {
        // The error is cleared, so a false result carries no leftover error.
        f = {};
        return false;
    }
    return SicherSchreiben(fs, pfad, rtf, f);
}

QString AutoBackupLabel(const QDateTime &jetzt, const QString &buch)
{
    // Uses only the file name, while BakPfad keeps the full path.
    return QStringLiteral("autom. Backup ") + DatumFormat(jetzt, QStringLiteral("hh:nn")) + QLatin1Char('\n')
        + Dateinamenteil(buch) + QStringLiteral("~.bak");
}

} // namespace km
