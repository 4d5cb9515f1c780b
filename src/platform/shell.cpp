/*
 * Carries out the Shell operations with Qt. Programs are started detached from an argument list,
 * and files and addresses go to QDesktopServices. The file manager is asked over the session
 * D-Bus, and the trash is reached through QFile::moveToTrash. oeffnenAls and imDateimanagerZeigen
 * fall back on oeffnen when their own route gives no result, so both end at the desktop's generic
 * opener. Failures come back as Fehler with code 0 and a German message.
 */
#include "platform/shell.h"

#include "platform/desktopeintrag.h"
#include "platform/eigenschaftendialog.h"
#include "platform/oeffner.h"
#include "platform/oeffnenmitdialog.h"

#include <QApplication>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace km {

namespace {
QUrl alsUrl(const QString &text)
{
    if (text.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(text);
    const QUrl u(text, QUrl::StrictMode);
    if (u.isValid() && !u.scheme().isEmpty())
        return u;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}
} // namespace

Ergebnis<> Shell::starten(const QString &programm, const QStringList &argumente, const QString &arbeitsordner)
{
    if (programm.isEmpty()) {
        return Fehler{0, QStringLiteral("Kein Programm angegeben.")};
    }
    QString pfad = programm;
    // Only a name without a slash is looked up on PATH; "./tool" or "bin/tool" is taken as a path
    // relative to the current folder.
    if (!programm.contains(QLatin1Char('/')))
        pfad = QStandardPaths::findExecutable(programm);
    // findExecutable gives an empty string when nothing is found, and the executable check also
    // refuses a given path that exists but cannot be run.
    if (pfad.isEmpty() || !QFileInfo(pfad).isExecutable()) {
        return Fehler{0, QStringLiteral("Programm nicht gefunden: %1").arg(programm)};
    }
    // The program's exit status is never seen; only a failure to start is reported.
    if (!QProcess::startDetached(pfad, argumente, arbeitsordner)) {
        return Fehler{0, QStringLiteral("Programm konnte nicht gestartet werden: %1").arg(programm)};
    }
    return {};
}

Ergebnis<> Shell::oeffnen(const QString &pfadOderAdresse)
{
    const QUrl url = alsUrl(pfadOderAdresse);
    // Only local files are checked beforehand, so a missing file gets its own message; web
    // addresses go straight to the desktop.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        return Fehler{0, QStringLiteral("Datei nicht gefunden: %1").arg(url.toLocalFile())};
    }
    if (!QDesktopServices::openUrl(url)) {
        return Fehler{0, QStringLiteral("Kein Programm zum Öffnen gefunden: %1").arg(pfadOderAdresse)};
    }
    return {};
}

Ergebnis<> Shell::oeffnenAls(const QString &pfad, const QString &mimeTyp)
{
    if (!QFileInfo::exists(pfad)) {
        return Fehler{0, QStringLiteral("Datei nicht gefunden: %1").arg(pfad)};
    }
    // Without xdg-mime, or when its answer gives no startable command, the file is handed to
    // oeffnen below.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess p;
        p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeTyp});
        // Waits at most 3 s for the query; a hanging xdg-mime is killed and briefly awaited so the
        // QProcess does not go out of scope while still running.
        if (p.waitForFinished(3000)) {
            const QString id = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            // The answer is a desktop file id; an empty answer or one containing a slash is not
            // looked up among the installed applications.
            const QString datei = id.isEmpty() || id.contains(QLatin1Char('/')) ? QString()
                : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
            // The desktop file's Exec line becomes a program and argument list with the file's
            // absolute path passed along, so no shell ever parses it.
            const QStringList befehl = datei.isEmpty() ? QStringList()
                : desktopExecZerlegen(desktopExecLesen(datei), QFileInfo(pfad).absoluteFilePath());
            // A default program that fails to start is not reported; control falls through to
            // oeffnen.
            if (!befehl.isEmpty() && starten(befehl.first(), befehl.mid(1), QString()).ok())
                return {};
        } else {
            p.kill();
            p.waitForFinished(500);
        }
    }
    return oeffnen(pfad);
}

Ergebnis<> Shell::imDateimanagerZeigen(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists()) {
        return Fehler{0, QStringLiteral("Nicht gefunden: %1").arg(pfad)};
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                        QStringLiteral("/org/freedesktop/FileManager1"),
                                                        QStringLiteral("org.freedesktop.FileManager1"),
                                                        QStringLiteral("ShowItems"));
        // ShowItems takes a list of file URLs and a startup id, which is left empty here.
        m << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()} << QString();
        const QDBusMessage antwort = bus.call(m, QDBus::Block, 3000);
        // An error reply or a timeout after 3 s falls back on opening the folder: the item itself
        // when it is a folder, otherwise its parent.
        if (antwort.type() == QDBusMessage::ReplyMessage)
            return {};
    }
    return oeffnen(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

Ergebnis<> Shell::inPapierkorb(const QString &pfad)
{
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
        return Fehler{0, QStringLiteral("Nicht gefunden: %1").arg(pfad)};
    }
    // Qt finds the home trash only when the data folder exists; without it
    // the file would land in a "files" folder below the working folder.
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!daten.isEmpty())
        QDir().mkpath(daten);
    QFile datei(pfad);
    // Taken before the move, because moveToTrash changes datei.fileName() to the item's new place.
    const QString vorher = QFileInfo(pfad).absoluteFilePath();
    if (datei.moveToTrash() && !QFileInfo(datei.fileName()).isAbsolute()) {
        // Moved, but not into a trash: put it back where it was.
        const QString falsch = QFileInfo(datei.fileName()).absoluteFilePath();
        QFile::rename(falsch, vorher);
        return Fehler{0, QStringLiteral("Kein Papierkorb gefunden. Die Datei bleibt an ihrem Platz: %1").arg(pfad)};
    }
    // The item still at its old place means the move failed, and errorString carries Qt's reason.
    if (QFileInfo::exists(vorher)) {
        return Fehler{0, QStringLiteral("Konnte nicht in den Papierkorb verschoben werden: %1 (%2)").arg(pfad, datei.errorString())};
    }
    return {};
}

Ergebnis<> Shell::oeffnenMitAuswahl(const QString &pfad)
{
    OeffnenMitDialog d(pfad, OeffnenMitKandidaten(pfad), QApplication::activeWindow());
    // exec blocks until the user chooses or cancels; cancelling and an empty choice both return
    // success.
    if (d.exec() != QDialog::Accepted)
        return {};
    const QStringList aufruf = d.aufruf();
    if (aufruf.isEmpty())
        return {};
    // The chosen program runs with the file's folder as its working folder.
    return starten(aufruf.first(), aufruf.mid(1), QFileInfo(pfad).absolutePath());
}

void Shell::eigenschaftenZeigen(const QString &pfad)
{
    auto *d = new EigenschaftenDialog(pfad, *this, QApplication::activeWindow());
    // The dialog deletes itself when closed, and show returns at once, so nothing here waits for
    // it.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    d->raise();
    d->activateWindow();
}

QString Shell::erstesProgramm(const QStringList &kandidaten)
{
    return ErstesInstalliertes(kandidaten);
}

} // namespace km
