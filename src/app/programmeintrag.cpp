/*
 * Builds the program's desktop entry and checks the user's applications folder for it.
 * ProgrammDesktopEintrag fills the entry from the running executable and the program folder,
 * copying the bundled icon out of the resources when it is absent. ProgrammeintragPruefen looks
 * for the entry. Then it either offers to delete it (forced only) or offers to write it with
 * ProgrammEintragSchreiben, reporting through the optional callbacks in EintragDienste.
 */
#include "app/programmeintrag.h"

#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace km {

namespace {
const QString kProgramm = QString::fromLatin1(kProdukt);
} // namespace

QString ProgrammEintragName()
{
    return kProgramm + QStringLiteral(".desktop");
}

DesktopEintrag ProgrammDesktopEintrag()
{
    DesktopEintrag e;
    e.name = kProgramm;
    e.kommentar = QStringLiteral("Notizen in RTF und Text schreiben");
    e.programm = QCoreApplication::applicationFilePath();
    e.arbeitsordner = Programmordner();
    // The program's own picture, kept beside its data.
    const QString symbol = Programmordner() + QStringLiteral("kritzmappe3.svg");
    // An existing icon file is kept as it is. Permissions are set after the copy because a file
    // copied out of Qt resources comes out read-only.
    if (!QFileInfo::exists(symbol)) {
        QFile::copy(QStringLiteral(":/icons/kritzmappe3.svg"), symbol);
        QFile::setPermissions(symbol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    e.symbol = symbol;
    return e;
}

Ergebnis<> ProgrammEintragSchreiben(const QString &datei)
{
    QDir().mkpath(QFileInfo(datei).absolutePath());
    return desktopEintragSchreiben(datei, ProgrammDesktopEintrag());
}

void ProgrammeintragPruefen(EintragDienste &d, bool erzwungen)
{
    const QString ordner = Sonderordner(QStringLiteral("Programs"));
    // Without an applications folder, nothing is checked or asked.
    if (ordner.isEmpty())
        return;
    const QString name = ProgrammEintragName();
    QString gefunden;
    // The direct path is tried first. Otherwise the first match anywhere in the subtree counts,
    // hidden files included.
    if (QFileInfo::exists(ordner + name)) {
        gefunden = ordner + name;
    } else {
        QDirIterator it(ordner, QStringList{name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        if (it.hasNext())
            gefunden = it.next();
    }
    // The entry an installed package brings counts as well.
    if (gefunden.isEmpty() && !erzwungen
        && !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("kritzmappe3.desktop")).isEmpty())
        return;
    Frage f;
    f.titel = kProgramm;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    if (!gefunden.isEmpty()) {
        // Not forced with an entry found: no question is asked at all.
        if (!erzwungen)
            return;
        f.zeilen = QStringList{QStringLiteral("Dieser Eintrag wurde gefunden: "), gefunden, QString(),
                               QStringLiteral("Diesen Merk-Eintrag in der Start-Programme-Liste löschen?")};
        if (d.dialoge.frage(f) != Antwort::OK)
            return;
        if (!QFile::remove(gefunden)) {
            // ton and fehler are std::function members that may be empty, so each is tested before
            // it is called.
            if (d.fehler)
                d.fehler(Fehlerliste::meldung(0, QStringLiteral("Nicht gelöscht: ") + gefunden, QStringLiteral("Programmeintrag")));
            return;
        }
        if (d.ton)
            d.ton(QStringLiteral("loeschen"));
        return;
    }
    f.zeilen = QStringList{QStringLiteral("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''."), QString(),
                           QStringLiteral("Programm merken?")};
    if (d.dialoge.frage(f) != Antwort::OK)
        return;
    if (const Ergebnis<> r = ProgrammEintragSchreiben(ordner + name); !r) {
        if (d.fehler)
            d.fehler(Fehlerliste::meldung(r.fehler(), QStringLiteral("Programmeintrag")));
        return;
    }
    if (d.ton)
        d.ton(QStringLiteral("blubb"));
}

} // namespace km
