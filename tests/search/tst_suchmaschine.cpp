/*
 * Tests the file-system indexer by building small folder trees, running Suchmaschine on an
 * IndexAuftrag with a fixed TestUhr, and checking the index file, its folder list, the result
 * lines and the progress calls. The index is read back either byte for byte or through
 * eintraege(), which turns it into folder → file-name sets. The cases cover aborting, write
 * errors, exclusions and trash folders, names with line breaks, link loops, unreadable folders,
 * mounted file systems and names that are not UTF-8. Every case writes under the shared m_dir, and
 * kleinerBaum() builds its tree once so later cases reuse it.
 */
#include "base/uhr.h"
#include "search/indexsuche.h"
#include "search/suchhilfen.h"
#include "search/suchmaschine.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace km;

namespace {

// Fixed time for TestUhr, so the weekday and time in the expected header and footer stay the same
// on every run.
const QDateTime kZeit(QDate(2026, 12, 14), QTime(9, 5)); // a Monday

// Creates the parent folders, then writes the content; the default content is one byte. The result
// is true only if the file opened and every byte was written. The mkpath result is ignored, so a
// missing folder shows up as a failed open.
bool datei(const QString &pfad, const QByteArray &inhalt = "x")
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    // The "<fehlt>" marker makes a missing file fail a comparison visibly instead of matching an
    // empty expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

QStringList zeilenText(const IndexErgebnis &e)
{
    // Keeps the result lines' texts in their original order, so tests can check a message by its
    // position.
    QStringList aus;
    for (const ErgebnisZeile &z : e.zeilen)
        aus << z.text;
    return aus;
}

// Index lines below the header, without the footer, as folder -> set of files.
QMap<QString, QSet<QString>> eintraege(const QByteArray &index)
{
    QMap<QString, QSet<QString>> aus;
    QString ordner;
    // Each CRLF-terminated line is handled separately; a trailing '\r' is cut off before decoding.
    const QList<QByteArray> zeilen = index.split('\n');
    for (const QByteArray &roh : zeilen) {
        const QString z = QString::fromUtf8(roh.endsWith('\r') ? roh.chopped(1) : roh);
        // Empty lines, the header and the footer all start with "Suchmaschine: " or are empty, so
        // they never count as entries.
        if (z.isEmpty() || z.startsWith(QLatin1String("Suchmaschine: ")))
            continue;
        if (z.startsWith(QLatin1Char('/'))) {
            // A line starting with '/' opens a new folder; aus[ordner] creates an empty set, so a
            // folder without files still appears as a key.
            ordner = z;
            aus[ordner];
        } else {
            // Any other line is a file name in the latest folder; names before the first folder
            // line would land under the empty key.
            aus[ordner].insert(z);
        }
    }
    return aus;
}

} // namespace

class TestSuchmaschine : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed; every case uses its own
    // subfolder, apart from the shared baum/.
    QTemporaryDir m_dir;

    // baum/: each folder holds at most one file, so the text is exact.
    QString kleinerBaum()
    {
        const QString b = m_dir.filePath(QStringLiteral("baum"));
        // The tree is built only on the first call; later calls return the same path, so no case
        // may change baum/.
        if (QFileInfo::exists(b))
            return b;
        datei(b + QStringLiteral("/b.txt"));
        datei(b + QStringLiteral("/A/x.txt"));
        QDir().mkpath(b + QStringLiteral("/A/B"));
        datei(b + QStringLiteral("/ä Ordner/Datei & Co #1.txt"));
        datei(b + QStringLiteral("/.versteckt/'zitat'.txt"));
        QDir().mkpath(b + QStringLiteral("/schleife"));
        // The relative target ".." resolves to baum/ itself; the expected index lists "zurück" as
        // a file of schleife/, not as a folder.
        QFile::link(QStringLiteral(".."), b + QStringLiteral("/schleife/zurück")); // a loop back to baum/
        return b;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void kleinerBaumExakt()
    {
        const QString b = kleinerBaum();
        // The index goes into its own subfolder, which must exist beforehand:
        // schreibfehlerLaesstNichtsHalbes shows that a missing folder makes writing fail.
        const QString index = m_dir.filePath(QStringLiteral("exakt/Suchmachine.txt"));
        QDir().mkpath(QFileInfo(index).absolutePath());
        IndexAuftrag a;
        a.indexDatei = index;
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        const IndexErgebnis e = Suchmaschine(a, uhr);
        QVERIFY2(e.fehlerText.isEmpty(), qPrintable(e.fehlerText));
        QVERIFY(e.vollstaendig);
        // Six folders: baum, .versteckt, A, A/B, schleife and ä Ordner. Five files: b.txt,
        // 'zitat'.txt, x.txt, the link zurück and Datei & Co #1.txt, so the link counts as a file.
        QCOMPARE(e.ordner, 6); // the chosen folder is one of the list's folders
        QCOMPARE(e.dateien, 5);
        QCOMPARE(e.unlesbar, 0);

        const QString w = b + QLatin1Char('/');
        // Expected index: a header, then each folder as its full path with a trailing slash
        // followed by its file names, every line ending in CRLF. Folders come in the order the
        // expectation spells out, A/B directly after A, and the footer repeats the counts and a
        // duration of 0 seconds.
        const QString erwartet = QStringLiteral("Suchmaschine: Kritzmappe3  Liste automatisch erstellt am Mo 14.12.2026  09:05 Uhr\r\n")
            + w + "\r\n" + "b.txt\r\n"
            + w + ".versteckt/\r\n" + "'zitat'.txt\r\n"
            + w + "A/\r\n" + "x.txt\r\n"
            + w + "A/B/\r\n"
            + w + "schleife/\r\n" + "zurück\r\n"
            + w + "ä Ordner/\r\n" + "Datei & Co #1.txt\r\n"
            + "Suchmaschine: Liste automatisch erstellt am Mo 14.12.2026  09:05 Uhr. Ordner 6, Dateien 5  Dauer: 0 Sekunden\r\n";
        QCOMPARE(QString::fromUtf8(lesen(index)), erwartet);
        // After success no ".tmp" file may remain next to the index.
        QVERIFY(!QFileInfo::exists(index + QStringLiteral(".tmp")));

        // The folder list: the root, its first-level folders, an empty line.
        const QString liste = QString::fromUtf8(lesen(OrdnerlisteZu(index)));
        // The list ends with an empty line after the last folder, so splitting on CRLF leaves two
        // empty strings at the end, which are removed next.
        QVERIFY(liste.endsWith(QLatin1String("\r\n\r\n")));
        QStringList zeilen = liste.split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.takeFirst(), w);
        QCOMPARE(zeilen.takeLast(), QString());
        QCOMPARE(zeilen.takeLast(), QString());
        // Compared as a set because this case fixes only which first-level folders appear, not
        // their order; A/B is a second-level folder and is absent.
        QCOMPARE(QSet<QString>(zeilen.begin(), zeilen.end()),
                 (QSet<QString>{w + ".versteckt/", w + "A/", w + "schleife/", w + "ä Ordner/"}));

        QCOMPARE(e.zusammenfassung, QStringLiteral("Durchsucht 6 Ordner und 5 Dateien"));
        const QStringList texte = zeilenText(e);
        QCOMPARE(texte.first(), QStringLiteral("Indexliste aktualisiert:"));
        QCOMPARE(texte.at(1), QStringLiteral("Suche Dateien im Laufwerk ") + w + QStringLiteral("    0 Sekunden"));
        QCOMPARE(e.zeilen.at(1).symbol, QStringLiteral("ICONGELB"));
        QCOMPARE(texte.at(2), QStringLiteral("Liste gespeichert."));
        // The byte count depends on the path length, so only the frame is checked; the size in MB
        // is rounded, with a decimal comma.
        QVERIFY(texte.at(3).startsWith(QLatin1String("Datei mit Liste: ")));
        QVERIFY(texte.at(3).endsWith(QLatin1String(" Bytes (0,0 MB)")));
        QVERIFY(texte.at(4).startsWith(QStringLiteral("FERTIG! Suchmachine.txt Zuletzt verändert: ")));
        QCOMPARE(e.zeilen.at(4).symbol, QStringLiteral("ERNEUERT"));
        // The tag carries the index path, the same as for the last line, for actions on that
        // entry.
        QCOMPARE(e.zeilen.at(4).tag, index);
        QCOMPARE(texte.at(5), QStringLiteral("6 Ordner  und 5 Dateien"));
        QCOMPARE(texte.at(6), QStringLiteral("Zeit: 0 Sekunden"));
        QCOMPARE(texte.at(7), QStringLiteral("Tipp: Den Computer gelegentlich neu durchsuchen lassen."));
        QCOMPARE(texte.at(8), QStringLiteral("Die Suchergebnisse stehen nun zur Verfügung im Eingabefeld ''Suche''"));
        QCOMPARE(texte.at(9), QStringLiteral("Liste als Textdatei öffnen mit...   (hier rechte Maustaste drücken)"));
        QCOMPARE(e.zeilen.at(9).tag, index);

        // The new index is searchable at once.
        const IndexSuchErgebnis s = SucheTextinSuchmaschinenDatei(index, QStringLiteral("datei & co [#]1"), SuchArt::Beide, uhr);
        QCOMPARE(s.zeilen.size(), 1);
        QCOMPARE(s.zeilen.first().ordnerDatei, w + QStringLiteral("ä Ordner/Datei & Co #1.txt"));
    }

    void abbruchLaesstAlteListe()
    {
        const QString b = kleinerBaum();
        const QString ordner = m_dir.filePath(QStringLiteral("abbruch"));
        QDir().mkpath(ordner);
        const QString index = ordner + QStringLiteral("/Suchmachine.txt");
        QVERIFY(datei(index, "ALTE LISTE\r\n"));
        QVERIFY(datei(OrdnerlisteZu(index), "ALTE ORDNER\r\n"));
        IndexAuftrag a;
        a.indexDatei = index;
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        int aufrufe = 0;
        // The callback returns true on calls 1 and 2 and false on call 3, which must stop the
        // walk.
        const IndexErgebnis e = Suchmaschine(a, uhr, [&](const IndexFortschritt &) { return ++aufrufe < 3; });
        QVERIFY(e.abgebrochen);
        QVERIFY(!e.vollstaendig);
        // The lists from before the run must stay byte for byte the same after the abort.
        QCOMPARE(lesen(index), QByteArray("ALTE LISTE\r\n"));
        QCOMPARE(lesen(OrdnerlisteZu(index)), QByteArray("ALTE ORDNER\r\n"));
        const QStringList texte = zeilenText(e);
        QCOMPARE(texte.first(), QStringLiteral("Indexliste aktualisiert:"));
        QVERIFY(texte.contains(QStringLiteral("ABGEBROCHEN! Die Suchergebnisse wurden nicht notiert.")));
        QVERIFY(!texte.contains(QStringLiteral("Liste gespeichert.")));
        // The unfinished ".tmp" list has no footer.
        QVERIFY(!lesen(index + QStringLiteral(".tmp")).contains("Dauer:"));
    }

    void schreibfehlerLaesstNichtsHalbes()
    {
        const QString b = kleinerBaum();
        IndexAuftrag a;
        // The folder "gibtesnicht" is never created, so the index cannot be written.
        a.indexDatei = m_dir.filePath(QStringLiteral("gibtesnicht/Suchmachine.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        const IndexErgebnis e = Suchmaschine(a, uhr);
        QVERIFY(!e.vollstaendig);
        QVERIFY(e.fehlerText.startsWith(QLatin1String("Die Indexliste konnte nicht geschrieben werden: ")));
        // The error text must also appear among the result lines, and no index file may be left
        // behind.
        QVERIFY(zeilenText(e).contains(e.fehlerText));
        QVERIFY(!QFileInfo::exists(a.indexDatei));
    }

    void ausschlussUndPapierkoerbe()
    {
        const QString b = m_dir.filePath(QStringLiteral("system"));
        // /proc is excluded by its exact path and lib64 and library by the pattern lib*. prozess
        // and pro must stay, as must a Trash folder and a share folder that are not trash folders,
        // while the two trash folders must vanish.
        for (const char *p : {"/proc/x.txt", "/lib64/y.so", "/library/z.txt", "/prozess/bleibt.txt", "/pro/bleibt.txt",
                              "/.Trash-1000/files/weg.txt", "/home/u/.local/share/Trash/files/weg.txt",
                              "/home/u/.local/share/Andere/bleibt.txt", "/home/u/Trash/bleibt.txt"})
            QVERIFY(datei(b + QLatin1String(p)));
        IndexAuftrag a;
        a.indexDatei = m_dir.filePath(QStringLiteral("system.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        a.ausschluss = {b + QStringLiteral("/proc"), b + QStringLiteral("/lib*")};
        // With papierkoerbe on, the expectations below require the .Trash-… folder and
        // .local/share/Trash to be left out.
        a.papierkoerbe = true;
        TestUhr uhr(kZeit);
        QVERIFY(Suchmaschine(a, uhr).vollstaendig);
        const QByteArray index = lesen(a.indexDatei);
        QVERIFY(!index.contains("/proc/"));
        QVERIFY(!index.contains("/lib"));
        QVERIFY(!index.contains("Trash-1000"));
        QVERIFY(!index.contains("weg.txt"));
        QVERIFY(index.contains("/prozess/\r\nbleibt.txt"));
        QVERIFY(index.contains("/pro/\r\nbleibt.txt"));
        QVERIFY(index.contains("/.local/share/Andere/\r\nbleibt.txt"));
        QVERIFY(index.contains("/home/u/Trash/\r\nbleibt.txt"));
    }

    void zeilenumbruchImNamen()
    {
        const QString b = m_dir.filePath(QStringLiteral("umbruch"));
        QVERIFY(datei(b + QStringLiteral("/gut.txt")));
        // The '/' characters make this a folder "böse\r\n" holding etc/ and a file named
        // "\r\npasswd". Written as they are, these names would produce index lines that read as a
        // folder "/etc/".
        QVERIFY(datei(b + QStringLiteral("/böse\r\n/etc/\r\npasswd")));
        QVERIFY(datei(b + QStringLiteral("/ordner\nx/drin.txt")));
        IndexAuftrag a;
        a.indexDatei = m_dir.filePath(QStringLiteral("umbruch.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        const IndexErgebnis e = Suchmaschine(a, uhr);
        QVERIFY(e.vollstaendig);
        // Two names are skipped: the folders "böse\r\n" and "ordner\nx". Nothing beneath them
        // appears, so the index keeps only the root with gut.txt.
        QCOMPARE(e.namenUebersprungen, 2);
        const auto ein = eintraege(lesen(a.indexDatei));
        QCOMPARE(ein.keys(), QStringList{b + QLatin1Char('/')});
        QCOMPARE(ein.first(), QSet<QString>{QStringLiteral("gut.txt")});
    }

    void fortschrittAlle500Ordner()
    {
        const QString b = m_dir.filePath(QStringLiteral("viele"));
        // 1000 empty subfolders plus the root give the 1001 folders checked below.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(QDir().mkpath(b + QStringLiteral("/o%1").arg(i)));
        IndexAuftrag a;
        a.indexDatei = m_dir.filePath(QStringLiteral("viele.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        QStringList titel;
        QStringList status;
        const IndexErgebnis e = Suchmaschine(a, uhr, [&](const IndexFortschritt &f) {
            // Only progress calls marked for display in the folder step are recorded.
            if (f.anzeigen && f.schritt == IndexFortschritt::Schritt::Ordner) {
                titel << f.titelText;
                status << f.statusText;
            }
            return true;
        });
        QVERIFY(e.vollstaendig);
        QCOMPARE(e.ordner, 1001);
        QCOMPARE(titel.size(), 2); // 1001 folders taken: at 500 and 1000
        // Which folder is the 500th depends on the walk order, so only the count and the "o"
        // prefix are checked.
        QVERIFY(titel.first().startsWith(QLatin1String("500, o")));
        QVERIFY(status.first().startsWith(QStringLiteral("Suche Ordner und Dateien...\n500 ") + b + QLatin1Char('/')));
    }

    // A symbolic-link loop is listed as a name and never entered; a folder
    // that cannot be read gives no entries and the walk goes on.
    void schleifeUndUnlesbarerOrdner()
    {
        // Its own folder under the system temp path, opened up with 0777, so that a child running
        // under another uid can enter it and write the index there.
        QTemporaryDir oben(QDir::tempPath() + QStringLiteral("/km3-suche-XXXXXX"));
        QVERIFY(oben.isValid());
        ::chmod(QFile::encodeName(oben.path()).constData(), 0777);
        const QString b = oben.filePath(QStringLiteral("baum"));
        QVERIFY(datei(b + QStringLiteral("/offen/sichtbar.txt")));
        QVERIFY(datei(b + QStringLiteral("/gesperrt/geheim.txt")));
        QVERIFY(datei(b + QStringLiteral("/nachher/auch.txt")));
        // An absolute link back to the tree root and a "." link that points at its own folder;
        // both must be listed but not entered.
        QVERIFY(QFile::link(b, b + QStringLiteral("/offen/kreis")));
        QVERIFY(QFile::link(QStringLiteral("."), b + QStringLiteral("/nachher/selbst")));
        // 0755 lets another user read these folders; mode 0 locks gesperrt/ for anyone who is not
        // root.
        for (const QString &d : {b, b + QStringLiteral("/offen"), b + QStringLiteral("/nachher")})
            ::chmod(QFile::encodeName(d).constData(), 0755);
        ::chmod(QFile::encodeName(b + QStringLiteral("/gesperrt")).constData(), 0);

        IndexAuftrag a;
        a.indexDatei = oben.filePath(QStringLiteral("Suchmachine.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        qint64 unlesbar = -1;
        if (::geteuid() != 0) {
            const IndexErgebnis e = Suchmaschine(a, uhr);
            QVERIFY(e.vollstaendig);
            unlesbar = e.unlesbar;
        } else {
            // root reads every folder: walk as an ordinary user in a child process.
            const pid_t kind = ::fork();
            QVERIFY(kind >= 0);
            // The child reports through its exit code: 200 if changing user failed (skip), 201 if
            // the walk was incomplete, otherwise unlesbar capped at 100 so it fits the exit status
            // and stays below those codes.
            if (kind == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(200);
                const IndexErgebnis e = Suchmaschine(a, uhr);
                ::_exit(e.vollstaendig ? int(qMin<qint64>(e.unlesbar, 100)) : 201);
            }
            int st = 0;
            ::waitpid(kind, &st, 0);
            QVERIFY(WIFEXITED(st));
            if (WEXITSTATUS(st) == 200)
                QSKIP("kein gewöhnlicher Benutzer verfügbar");
            QVERIFY(WEXITSTATUS(st) != 201);
            unlesbar = WEXITSTATUS(st);
        }
        ::chmod(QFile::encodeName(b + QStringLiteral("/gesperrt")).constData(), 0755);
        QCOMPARE(unlesbar, 1);
        const auto ein = eintraege(lesen(a.indexDatei));
        const QString w = b + QLatin1Char('/');
        // QMap keys are sorted; gesperrt/ appears with no files, and the links kreis and selbst
        // never become folder keys.
        QCOMPARE(ein.keys(), (QStringList{w, w + "gesperrt/", w + "nachher/", w + "offen/"}));
        QVERIFY(ein.value(w + "gesperrt/").isEmpty());
        QCOMPARE(ein.value(w + "offen/"), (QSet<QString>{"sichtbar.txt", "kreis"}));
        QCOMPARE(ein.value(w + "nachher/"), (QSet<QString>{"auch.txt", "selbst"}));
    }

    // The home folder on a file system of its own (a /home partition, a
    // btrfs subvolume) is walked; other file systems and symbolic links are not.
    void heimDateisystemWirdDurchlaufen()
    {
        const QString b = m_dir.filePath(QStringLiteral("heimtest"));
        QVERIFY(datei(b + QStringLiteral("/oben.txt")));
        QVERIFY(QDir().mkpath(b + QStringLiteral("/home")));
        QVERIFY(QDir().mkpath(b + QStringLiteral("/fremd")));
        // Mounting tmpfs needs privileges, so the case is skipped where mount fails.
        if (::mount("km-heim", QFile::encodeName(b + QStringLiteral("/home")).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("ein eigenes Dateisystem lässt sich hier nicht einhängen (mount)");
        // The guard detaches the mount when the scope ends, including on an early QSKIP or a
        // failed check; guards run in reverse order, so fremd/ is unmounted first.
        const auto aushaengen = qScopeGuard([&] {
            ::umount2(QFile::encodeName(b + QStringLiteral("/home")).constData(), MNT_DETACH);
        });
        if (::mount("km-fremd", QFile::encodeName(b + QStringLiteral("/fremd")).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("ein zweites Dateisystem lässt sich hier nicht einhängen (mount)");
        const auto aushaengen2 = qScopeGuard([&] {
            ::umount2(QFile::encodeName(b + QStringLiteral("/fremd")).constData(), MNT_DETACH);
        });
        // Written after mounting, so these files live on the tmpfs file systems, not on the outer
        // tree.
        QVERIFY(datei(b + QStringLiteral("/home/anna/notiz.txt")));
        QVERIFY(datei(b + QStringLiteral("/home/bert/brief.txt")));
        QVERIFY(datei(b + QStringLiteral("/fremd/weg.txt")));
        QVERIFY(QFile::link(b + QStringLiteral("/fremd"), b + QStringLiteral("/home/anna/verweis")));

        IndexAuftrag a;
        a.indexDatei = m_dir.filePath(QStringLiteral("heim.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        QVERIFY(Suchmaschine(a, uhr).vollstaendig);
        const QString w = b + QLatin1Char('/');
        // Without heimordner, the separate file system at home/ is listed as a folder but has no
        // entries.
        QVERIFY(eintraege(lesen(a.indexDatei)).value(w + "home/").isEmpty()); // without: not entered

        // With heimordner set inside the mount, the whole home/ file system is walked, bert/
        // included. fremd/ stays empty and the link verweis is listed as a name but not followed.
        a.heimordner = b + QStringLiteral("/home/anna");
        QVERIFY(Suchmaschine(a, uhr).vollstaendig);
        const auto ein = eintraege(lesen(a.indexDatei));
        QCOMPARE(ein.value(w + "home/anna/"), (QSet<QString>{"notiz.txt", "verweis"}));
        QCOMPARE(ein.value(w + "home/bert/"), QSet<QString>{"brief.txt"}); // the whole file system
        QVERIFY(ein.contains(w + "fremd/"));
        QVERIFY(ein.value(w + "fremd/").isEmpty());
        QVERIFY(!ein.contains(w + "home/anna/verweis/"));
    }

    // A name that is not valid UTF-8 comes back from a search as a path
    // whose bytes open the file, and as an address the desktop opens.
    void nichtUtf8NameBleibtOeffenbar()
    {
        const QString b = m_dir.filePath(QStringLiteral("roh"));
        QVERIFY(QDir().mkpath(b));
        // The name is built as raw bytes and created with ::open, since these bytes are not valid
        // UTF-8 and would not survive a round trip through QString.
        const QByteArray name = QFile::encodeName(b) + QByteArray("/caf\xe9 \xff Notiz.txt");
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "Inhalt", 6), 6);
        ::close(fd);
        IndexAuftrag a;
        a.indexDatei = m_dir.filePath(QStringLiteral("roh.txt"));
        a.umfang = IndexUmfang::Ordner;
        a.wurzeln = {b};
        TestUhr uhr(kZeit);
        QVERIFY(Suchmaschine(a, uhr).vollstaendig);
        const IndexSuchErgebnis s = SucheTextinSuchmaschinenDatei(a.indexDatei, QStringLiteral("notiz"), SuchArt::Dateien, uhr);
        QCOMPARE(s.zeilen.size(), 1);
        const QString pfad = s.zeilen.first().ordnerDatei;
        // IndexPfadBytes must give back exactly the bytes the file was created with.
        QCOMPARE(IndexPfadBytes(pfad), name);
        QFile f;
        const int lesen = ::open(IndexPfadBytes(pfad).constData(), O_RDONLY);
        QVERIFY(lesen >= 0);
        // QFile takes over the descriptor and, with AutoCloseHandle, closes it when f is
        // destroyed.
        QVERIFY(f.open(lesen, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(f.readAll(), QByteArray("Inhalt"));
        const QUrl url = IndexPfadUrl(pfad);
        QVERIFY(url.isValid());
        // The address carries the raw bytes and the spaces percent-encoded, per the expected
        // suffix.
        QVERIFY(url.toEncoded().endsWith("/caf%E9%20%FF%20Notiz.txt"));
        // Valid UTF-8 stays as it is, both ways.
        QCOMPARE(IndexPfadText("/ä/ö.txt"), QStringLiteral("/ä/ö.txt"));
        QCOMPARE(IndexPfadBytes(QStringLiteral("/ä/😀.txt")), QStringLiteral("/ä/😀.txt").toUtf8());
        // Bytes turned into text by IndexPfadText must come back unchanged from IndexPfadBytes.
        QCOMPARE(IndexPfadBytes(IndexPfadText("\xed\xa0\x80\xc0\xaf")), QByteArray("\xed\xa0\x80\xc0\xaf"));
    }
};

KM_TEST_MAIN(TestSuchmaschine)
#include "tst_suchmaschine.moc"
