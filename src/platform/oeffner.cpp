#include "platform/oeffner.h"

#include "base/datumformat.h"
#include "platform/desktopeintrag.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace km {

namespace {

QString zeit(const QDateTime &t)
{
    // An invalid time, such as a birth time the file system does not record, is shown as "-".
    return t.isValid() ? DatumFormat(t, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")) : QStringLiteral("-");
}

bool istRtf(const QString &pfad)
{
    const QString s = QFileInfo(pfad).suffix().toLower();
    // The suffix "rft" counts as RTF, just like "rtf".
    return s == QLatin1String("rtf") || s == QLatin1String("rft");
}

} // namespace

QStringList ErsatzprogrammKandidaten(const QString &kennung)
{
    // Matching ignores case, surrounding blanks and a trailing ".exe": " Calc.EXE " becomes
    // "calc".
    QString k = kennung.trimmed().toLower();
    if (k.endsWith(QLatin1String(".exe")))
        k.chop(4);
    // The internet options: the desktop's settings program (network, proxy).
    if (k == QLatin1String("control") || k == QLatin1String("inetcpl"))
        return {QStringLiteral("gnome-control-center"), QStringLiteral("systemsettings"),
                QStringLiteral("xfce4-settings-manager"), QStringLiteral("mate-control-center"),
                QStringLiteral("lxqt-config")};
    if (k == QLatin1String("calc"))
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
    if (k == QLatin1String("taskmgr") || k == QLatin1String("taskman"))
        return {QStringLiteral("gnome-system-monitor"), QStringLiteral("plasma-systemmonitor"),
                QStringLiteral("ksysguard"), QStringLiteral("xfce4-taskmanager"), QStringLiteral("mate-system-monitor"),
                QStringLiteral("lxtask")};
    if (k == QLatin1String("mspaint"))
        return {QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("gimp"),
                QStringLiteral("mtpaint")};
    if (k == QLatin1String("notepad"))
        return {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kwrite"),
                QStringLiteral("kate"), QStringLiteral("mousepad"), QStringLiteral("pluma"), QStringLiteral("xed"),
                QStringLiteral("featherpad")};
    if (k == QLatin1String("wordpad") || k == QLatin1String("write"))
        return {QStringLiteral("abiword"), QStringLiteral("ted"), QStringLiteral("lowriter")};
    if (k == QLatin1String("winword"))
        return {QStringLiteral("lowriter"), QStringLiteral("calligrawords"), QStringLiteral("abiword")};
    if (k == QLatin1String("snippingtool"))
        return {QStringLiteral("gnome-screenshot"), QStringLiteral("spectacle"), QStringLiteral("xfce4-screenshooter"),
                QStringLiteral("flameshot"), QStringLiteral("mate-screenshot")};
    if (k == QLatin1String("regedit") || k == QLatin1String("regedt32"))
        return {QStringLiteral("dconf-editor")};
    // The desktop's own find window, started on a folder.
    if (k == QLatin1String("findfiles"))
        return {QStringLiteral("catfish"), QStringLiteral("kfind")};
    if (k == QLatin1String("soffice") || k == QLatin1String("msworks"))
        return {QStringLiteral("libreoffice"), QStringLiteral("soffice")};
    // An unknown name gives {}, which ErstesInstalliertes turns into "".
    return {};
}

QString ErstesInstalliertes(const QStringList &kandidaten)
{
    for (const QString &k : kandidaten) {
        // findExecutable searches PATH, and the list is walked in order, so the order of the
        // candidates is their order of preference.
        const QString p = QStandardPaths::findExecutable(k);
        if (!p.isEmpty())
            return p;
    }
    return {};
}

QString ProgrammAufloesen(const QString &programm)
{
    const QString p = programm.trimmed();
    if (p.isEmpty())
        return QString();
    // A name containing a slash is treated as a path and returned unchecked; whether it exists
    // only shows when it is started.
    if (p.contains(QLatin1Char('/')))
        return p;
    const QString imPfad = QStandardPaths::findExecutable(p);
    if (!imPfad.isEmpty())
        return imPfad;
    return ErstesInstalliertes(ErsatzprogrammKandidaten(p));
}

QStringList ProgrammArgumente(const QString &datei)
{
    QString d = datei;
    // Only a pair of double quotes around the whole value is removed; a lone quote character is
    // kept, because the size must be at least 2.
    if (d.size() >= 2 && d.startsWith(QLatin1Char('"')) && d.endsWith(QLatin1Char('"')))
        d = d.mid(1, d.size() - 2);
    if (d.isEmpty())
        return {};
    return {d};
}

Ergebnis<> ProgrammStarten(Shell &shell, const QString &programm, const QString &datei)
{
    // Example: with an empty programm and datei "x.rft", nothing resolves and the argument list is
    // not empty, so the code falls through to opening x.rft as text/rtf.
    const QStringList argumente = ProgrammArgumente(datei);
    const QString aufgeloest = ProgrammAufloesen(programm);
    if (!aufgeloest.isEmpty()) {
        const Ergebnis<> r = shell.starten(aufgeloest, argumente);
        // A failed start with a file falls through to opening the file itself. Without a file
        // there is nothing to fall back on, so the failure is returned.
        if (r || argumente.isEmpty())
            return r;
    } else if (argumente.isEmpty()) {
        return Fehler{0, QStringLiteral("Programm nicht gefunden: %1").arg(programm)};
    }
    // The file with its own program.
    const QString pfad = argumente.first();
    if (istRtf(pfad))
        return shell.oeffnenAls(pfad, QStringLiteral("text/rtf"));
    return shell.oeffnen(pfad);
}

Ergebnis<> OeffnenMitAuswahl(Shell &shell, const QString &pfad)
{
    // Existence is checked here, so the shell is only asked about a path that exists at this
    // moment.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return Fehler{0, QStringLiteral("Datei nicht gefunden: %1").arg(pfad)};
    return shell.oeffnenMitAuswahl(pfad);
}

Ergebnis<> ImExplorerZeigen(Shell &shell, const QString &pfad, bool)
{
    // An empty path opens the home folder instead of selecting an item; the bool parameter is not
    // used.
    if (pfad.isEmpty())
        return shell.oeffnen(QDir::homePath());
    return shell.imDateimanagerZeigen(pfad);
}

void DateiEigenschaften(Shell &shell, const QString &pfad)
{
    if (!pfad.isEmpty())
        shell.eigenschaftenZeigen(pfad);
}

QString OrdnerWaehlen(Dialoge &dialoge, const QString &titel, bool dateienAuch, const QString &start)
{
    // An empty start means the home folder, for both the folder and the file dialog.
    const QString anfang = start.isEmpty() ? QDir::homePath() : start;
    if (!dateienAuch)
        return dialoge.ordner(titel, anfang);
    DateiFrage f;
    f.titel = titel;
    f.ordner = anfang;
    f.filter = {QStringLiteral("Alle Dateien (*)")};
    return dialoge.datei(f);
}

Frage DateiOeffnenFrage(const QString &pfad)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    // The empty strings are the blank lines between the file name and the two choices.
    f.zeilen = {QFileInfo(pfad).fileName(), QString(), QString(), QStringLiteral("Ja = Datei öffnen mit Standardprogramm"),
                QString(), QStringLiteral("Nein = Programm wählen...")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

void DateiZeileRechtsklick(Dialoge &dialoge, Shell &shell, const QString &pfad)
{
    const Antwort a = dialoge.frage(DateiOeffnenFrage(pfad));
    // Ja passes an empty program, which resolves to nothing, so a non-empty path is opened by the
    // desktop. Abbrechen and any other answer do nothing.
    if (a == Antwort::Ja)
        (void)ProgrammStarten(shell, QString(), pfad);
    else if (a == Antwort::Nein)
        (void)OeffnenMitAuswahl(shell, pfad);
}

QStringList DateiMimeTypen(const QString &pfad)
{
    const QMimeDatabase db;
    // RTF is decided by suffix before the database is asked, so a ".rft" file is always typed as
    // text/rtf.
    QMimeType typ = istRtf(pfad) ? db.mimeTypeForName(QStringLiteral("text/rtf")) : db.mimeTypeForFile(pfad);
    if (!typ.isValid())
        typ = db.mimeTypeForName(QStringLiteral("application/octet-stream"));
    QStringList l{typ.name()};
    l << typ.aliases();
    // Ancestors come after the aliases, and duplicates are skipped, so the file's own type stays
    // first.
    for (const QString &eltern : typ.allAncestors())
        if (!l.contains(eltern))
            l << eltern;
    return l;
}

QList<Anwendung> OeffnenMitKandidaten(const QString &pfad)
{
    return AnwendungenFuer(DateiMimeTypen(pfad), XdgDatenOrdner(), XdgKonfigOrdner());
}

QStringList OeffnenMitAufruf(const Anwendung &a, const QString &pfad)
{
    // The file is inserted as an absolute path, and empty entries are removed so that no empty
    // argument reaches the program.
    QStringList l = desktopExecZerlegen(a.exec, QFileInfo(pfad).absoluteFilePath());
    l.removeAll(QString());
    return l;
}

QString RechteText(const QString &pfad)
{
    const QFileDevice::Permissions p = QFileInfo(pfad).permissions();
    // The table order gives the owner, group and other triplets: permissions 0750 give
    // "rwxr-x---".
    const struct {
        QFileDevice::Permission recht;
        char zeichen;
    } liste[] = {
        {QFileDevice::ReadOwner, 'r'}, {QFileDevice::WriteOwner, 'w'}, {QFileDevice::ExeOwner, 'x'},
        {QFileDevice::ReadGroup, 'r'}, {QFileDevice::WriteGroup, 'w'}, {QFileDevice::ExeGroup, 'x'},
        {QFileDevice::ReadOther, 'r'}, {QFileDevice::WriteOther, 'w'}, {QFileDevice::ExeOther, 'x'},
    };
    QString s;
    for (const auto &r : liste)
        s += p.testFlag(r.recht) ? QLatin1Char(r.zeichen) : QLatin1Char('-');
    return s;
}

QList<QPair<QString, QString>> EigenschaftenZeilen(const QString &pfad)
{
    const QFileInfo fi(pfad);
    QList<QPair<QString, QString>> z;
    // A path with no file-name part, such as one ending in a slash, shows the whole path as the
    // name.
    z << qMakePair(QStringLiteral("Name"), fi.fileName().isEmpty() ? pfad : fi.fileName());
    if (!fi.exists()) {
        // A missing item stops after the name and folder rows, followed by a note row with an
        // empty label.
        z << qMakePair(QStringLiteral("Ordner"), fi.absolutePath()) << qMakePair(QString(), QStringLiteral("Datei nicht vorhanden."));
        return z;
    }
    z << qMakePair(QStringLiteral("Ordner"), fi.absolutePath());
    // QFileInfo follows the link for the rows below, so Art and Größe describe the link's target.
    if (fi.isSymLink())
        z << qMakePair(QStringLiteral("Verknüpfung auf"), fi.symLinkTarget());
    if (fi.isDir()) {
        z << qMakePair(QStringLiteral("Art"), QStringLiteral("Ordner"));
    } else {
        const QMimeType typ = QMimeDatabase().mimeTypeForFile(fi);
        z << qMakePair(QStringLiteral("Art"), typ.comment() + QStringLiteral(" (") + typ.name() + QLatin1Char(')'));
        z << qMakePair(QStringLiteral("Größe"), ZahlFormat(double(fi.size()), QStringLiteral("#,###0")) + QStringLiteral(" Bytes"));
    }
    z << qMakePair(QStringLiteral("Geändert"), zeit(fi.lastModified()));
    z << qMakePair(QStringLiteral("Erstellt"), zeit(fi.birthTime()));
    z << qMakePair(QStringLiteral("Letzter Zugriff"), zeit(fi.lastRead()));
    // The read-only note comes from isWritable, which reports access for the current user rather
    // than the permission bits shown before it.
    z << qMakePair(QStringLiteral("Rechte"), RechteText(pfad) + (fi.isWritable() ? QString() : QStringLiteral("  (schreibgeschützt)")));
    z << qMakePair(QStringLiteral("Besitzer"), fi.owner() + QStringLiteral(" / ") + fi.group());
    return z;
}

} // namespace km
