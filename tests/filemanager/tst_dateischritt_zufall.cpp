// Random sequences of copy, move, rename, delete, undo and redo over a
// random tree, with a user who edits files and a user who drops a file into
// a folder while a question is open. After every step: every content the
// user made exists somewhere (tree or trash), and every file that existed
// before is either unchanged or was an untouched copy taken back (of a
// content that exists elsewhere, or that the user has since edited).

#include "testmain.h"

#include "base/uhr.h"
#include "baum.h"
#include "filemanager/kopierer.h"
#include "filemanager/ordnerliste.h"
#include "settings/settingsstore.h"

#include <QDirIterator>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace km;

namespace {

// Names with case variants, a hidden name, one without extension and names that look like copies
// or numbered files, so random files often meet names already taken.
const QStringList kNamen = {"a.txt", "b.txt", "A.TXT", "bild.jpg", "notiz", ".versteckt", "a Kopie (1).txt",
                            "Urlaub1.jpg", "c.dat"};

// One file as found by bestand: its path and its bytes.
struct Datei
{
    QString pfad;
    QByteArray inhalt;
};

// Every regular file below the folders, by inode.
QHash<quint64, Datei> bestand(const QStringList &wurzeln)
{
    // Keyed by inode, so a file that was moved or renamed keeps its key and can be compared before
    // and after a step; lstat with S_ISREG skips links and folders.
    QHash<quint64, Datei> b;
    for (const QString &w : wurzeln) {
        QDirIterator it(w, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            struct stat st;
            if (::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISREG(st.st_mode))
                b.insert(quint64(st.st_ino), {p, km::test::inhalt(p)});
        }
    }
    return b;
}

// Answers every question like a hurried user, and now and then drops a new
// file into the target folder while the question is open.
class ZufallsDialoge : public Dialoge
{
public:
    // Must be set before the first question, since frage uses it without a check.
    QRandomGenerator *zufall = nullptr;
    // Folder into which a file may be dropped while a question is open; empty means no drop.
    QString zielOrdner;
    std::function<void(const QString &, const QByteArray &)> neueDatei;
    int fragen = 0;

    Antwort frage(const Frage &f) override
    {
        ++fragen;
        // With odds of one in five a random name in the target folder gets a new file; neueDatei
        // does nothing when the name exists.
        if (!zielOrdner.isEmpty() && zufall->bounded(5) == 0)
            neueDatei(zielOrdner + kNamen.at(zufall->bounded(int(kNamen.size()))), QByteArray());
        switch (f.knoepfe) {
        case Knoepfe::JaNeinAbbrechen:
            // Yes/No/Cancel questions get Ja or Nein with equal odds and are never cancelled;
            // OK/Cancel questions are cancelled one time in ten.
            return zufall->bounded(2) ? Antwort::Ja : Antwort::Nein;
        case Knoepfe::OKAbbrechen:
            return zufall->bounded(10) == 0 ? Antwort::Abbrechen : Antwort::OK;
        default:
            return Antwort::OK;
        }
    }
    // Text input is declined and the file and folder choosers return an empty string.
    bool eingabe(const QString &, const QString &, QString &) override { return false; }
    QString datei(const DateiFrage &) override { return QString(); }
    QString ordner(const QString &, const QString &) override { return QString(); }
};

} // namespace

class TestDateischrittZufall : public QObject
{
    Q_OBJECT
private slots:
    void folgen_data()
    {
        QTest::addColumn<quint32>("saat");
        QTest::addColumn<int>("schritte");
        // KM_SAAT in the environment replaces the four fixed seeds with that one seed and 300
        // steps instead of 80.
        const QByteArray vorgabe = qgetenv("KM_SAAT");
        if (!vorgabe.isEmpty()) {
            QTest::newRow("KM_SAAT") << quint32(vorgabe.toUInt()) << 300;
            return;
        }
        for (quint32 saat : {1u, 2u, 3u, 4u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(saat))) << saat << 80;
    }
    void folgen()
    {
        QFETCH(quint32, saat);
        QFETCH(int, schritte);
        QTemporaryDir dir;
        const QString wurzel = dir.path() + QLatin1Char('/');
        // A is the parent of A/tief, so moves between a folder and its subfolder can occur.
        const QStringList ordner = {wurzel + "A/", wurzel + "B/", wurzel + "A/tief/"};
        // The user's real trash is part of the checked stock, since deleting moves files there.
        const QString papierkorb = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
        QDir().mkpath(papierkorb);
        QRandomGenerator zufall(saat);
        int zaehler = 0;
        QSet<QByteArray> noetig; // every content the user made and still wants
        // Writes a file only when the name is free; the counter makes each content unique, up to
        // 2999 x's vary the size, and the mtime is one of five values from 1000000000 to
        // 1000000400, so files of equal size and time can arise. The content is recorded as
        // needed.
        auto neueDatei = [&](const QString &pfad, const QByteArray &) {
            if (QFileInfo::exists(pfad))
                return;
            const QByteArray inhalt = "Inhalt " + QByteArray::number(++zaehler) + ' ' + QByteArray(zufall.bounded(3000), 'x');
            km::test::datei(pfad, inhalt, 1000000000 + zufall.bounded(5) * 100);
            noetig.insert(inhalt);
        };
        for (const QString &o : ordner) {
            QDir().mkpath(o);
            for (int i = 0; i < 4; ++i)
                neueDatei(o + kNamen.at(zufall.bounded(int(kNamen.size()))), QByteArray());
        }

        QTemporaryDir speicherOrdner; // outside the tree that is checked
        // The settings database lives in its own temporary folder, outside the folders that
        // bestand scans.
        SettingsStore store(speicherOrdner.path() + "/einstellungen.sqlite");
        TestUhr uhr(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        ZufallsDialoge dialoge;
        dialoge.zufall = &zufall;
        dialoge.neueDatei = neueDatei;
        Dateischritt schritt;
        Kopierer kopierer({dialoge, uhr, store, schritt});

        QString protokoll;
        for (int n = 0; n < schritte; ++n) {
            // The test clock moves on by 0 to 2 per step.
            uhr.weiter(zufall.bounded(3)); // dated names sometimes collide
            const QHash<quint64, Datei> vorher = bestand({dir.path(), papierkorb});
            // art 0 moves, 1 copies, 2 deletes, 3 renames, 4 and 5 both call wiederherstellen1x,
            // and 6 lets the user edit a file.
            const int art = zufall.bounded(7);
            Bereich b[2];
            // 0 or 1 picks which of the two panes is the source; dateiVorgang receives it counted
            // from 1.
            int quelle = zufall.bounded(2);
            for (int s = 0; s < 2; ++s) {
                b[s].ordner = ordner.at(zufall.bounded(int(ordner.size())));
                b[s].filter = QStringLiteral("*.*");
                for (const Dateizeile &z : OrdnerEinlesen(b[s].ordner, b[s].filter).zeilen) {
                    b[s].zeilen << z.name;
                    if (zufall.bounded(2))
                        b[s].markiert << z.name;
                }
                // One time in eight a name that does not exist is marked as well.
                if (zufall.bounded(8) == 0)
                    b[s].markiert << QStringLiteral("schon weg.txt");
            }
            // For move and copy a dropped file lands in the target pane's folder, otherwise in the
            // source pane's folder.
            dialoge.zielOrdner = art <= 1 ? b[1 - quelle].ordner : b[quelle].ordner;
            protokoll += QStringLiteral("%1: art %2 %3 -> %4\n").arg(n).arg(art).arg(b[quelle].ordner, b[1 - quelle].ordner);
            switch (art) {
            case 0:
            case 1:
                kopierer.dateiVorgang(art == 0 ? Verschieben : Kopieren, quelle + 1, b[0], b[1]);
                break;
            case 2:
                kopierer.dateiVorgang(Loeschen, quelle + 1, b[0], b[1]);
                break;
            case 3:
                kopierer.dateiVorgang(Umbenennen, quelle + 1, b[0], b[1],
                                      QStringList{"Urlaub", "a", "x005", "Urlaub1"}.at(zufall.bounded(4)));
                break;
            case 4:
            case 5:
                // Cleared so no file is dropped during the questions of wiederherstellen1x.
                dialoge.zielOrdner.clear();
                kopierer.wiederherstellen1x();
                break;
            default: {
                // The user edits a file (perhaps a copy that undo would take back).
                const QList<Datei> alle = bestand({dir.path()}).values();
                if (alle.isEmpty())
                    break;
                const Datei &d = alle.at(zufall.bounded(int(alle.size())));
                // The edit appends text, so the file keeps its inode; the old content is no longer
                // needed, the new one is.
                const QByteArray neu = d.inhalt + " bearbeitet " + QByteArray::number(++zaehler);
                QFile f(d.pfad);
                QVERIFY(f.open(QIODevice::Append));
                f.write(neu.mid(d.inhalt.size()));
                f.close();
                noetig.insert(neu);
                noetig.remove(d.inhalt);
                break;
            }
            }
            // Both lists are appended to the log with the root path removed, so a failure message
            // shows the recent entries.
            for (const auto *liste : {&kopierer.undoListe(), &kopierer.redoListe()})
                for (const Undoeintrag &u : *liste)
                    protokoll += QStringLiteral("   %1 f%2 e%3: %4 -> %5\n").arg(liste == &kopierer.undoListe() ? "U" : "R")
                                     .arg(u.funktion).arg(u.ersetzen, u.quellen.join(','), u.ziele.join(','))
                                     .remove(wurzel);
            const QHash<quint64, Datei> nachher = bestand({dir.path(), papierkorb});
            QSet<QByteArray> da;
            for (const Datei &d : nachher)
                da.insert(d.inhalt);
            // First rule, checked after each step including edits: each needed content is found in
            // the tree or the trash.
            for (const QByteArray &c : std::as_const(noetig))
                QVERIFY2(da.contains(c), qPrintable(protokoll.right(300) + "lost: " + c.left(20)));
            // After an edit the edited file has new bytes under the same inode, so the check below
            // would fail and is skipped.
            if (art == 6)
                continue;
            // Second rule: a file that existed before either keeps its inode with the same bytes,
            // or is gone only when its content exists elsewhere or is no longer needed.
            for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
                const auto jetzt = nachher.constFind(it.key());
                if (jetzt != nachher.cend())
                    QVERIFY2(jetzt->inhalt == it->inhalt, qPrintable(protokoll.right(300) + "overwritten: " + it->pfad));
                else // only a copy goes, or a version the user has since edited
                    QVERIFY2(da.contains(it->inhalt) || !noetig.contains(it->inhalt), qPrintable(protokoll.right(1500) + "gone: " + it->pfad));
            }
        }
        // More than half as many questions as steps were answered, so the runs did pass through
        // the question paths.
        QVERIFY(dialoge.fragen > schritte / 2);
    }
};

KM_TEST_MAIN(TestDateischrittZufall)
#include "tst_dateischritt_zufall.moc"
