/*
 * Checks two parts of the desktop-entry lookup. DesktopGruppeLesen turns raw text into a
 * key-to-value hash of its [Desktop Entry] group. AnwendungenFuer ranks the programs for a list of
 * MIME types. fuerTyp builds a user data folder, a system data folder and a config folder with
 * mimeapps.list in a temporary directory and passes them in that order.
 */
#include "testmain.h"

#include "platform/anwendungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

void schreiben(const QString &pfad, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Exec is the name followed by %f, so an entry's expected exec can be written down, e.g. "Writer
// %f"; extra lines such as NoDisplay or TryExec come after MimeType.
QByteArray eintrag(const char *name, const char *mime, const char *extra = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + name + " %f\nMimeType=" + mime + "\n" + extra;
}

// Appends * to the id of the default entry, e.g. "kde-writer.desktop*", so one list comparison
// checks both the order and the default mark.
QStringList ids(const QList<Anwendung> &l)
{
    QStringList s;
    for (const Anwendung &a : l)
        s << a.id + (a.standard ? QStringLiteral("*") : QString());
    return s;
}

} // namespace

class TestAnwendungen : public QObject
{
    Q_OBJECT
private slots:
    void gruppe()
    {
        // Without a locale argument the expected Name is the Name[de] value, not the plain one,
        // not de_AT, and not the later second Name line; the Name of the action group before
        // [Desktop Entry] is ignored, and Exec keeps its quotes and %U.
        const QHash<QString, QString> w = DesktopGruppeLesen(
            "# Kommentar\n[Desktop Action neu]\nName=Falsch\n[Desktop Entry]\nName=Text Editor\nName[de]=Texteditor\n"
            "Name[de_AT]=Texteditor AT\nComment=a\\sb\\\\c\\nd\nExec=prog \"--a b\" %U\nName=zweites Name zählt nicht\n");
        QCOMPARE(w.value(QStringLiteral("Name")), QStringLiteral("Texteditor"));
        QCOMPARE(w.value(QStringLiteral("Comment")), QStringLiteral("a b\\c\nd"));
        QCOMPARE(w.value(QStringLiteral("Exec")), QStringLiteral("prog \"--a b\" %U"));
        QCOMPARE(DesktopGruppeLesen("[Desktop Entry]\nName=X\nName[de_AT]=Y\n", QStringLiteral("de_AT")).value(QStringLiteral("Name")),
                 QStringLiteral("Y"));
        QVERIFY(DesktopGruppeLesen("kein ini\n\0\xff", QStringLiteral("de_DE")).isEmpty());
    }

    // A fake user folder and system folder: defaults, added and removed
    // associations, parent types, hidden entries, the user's copy winning.
    void fuerTyp()
    {
        QTemporaryDir d;
        const QString heim = d.filePath(QStringLiteral("heim")), sys = d.filePath(QStringLiteral("sys"));
        const QString konfig = d.filePath(QStringLiteral("konfig"));
        schreiben(sys + QStringLiteral("/applications/abiword.desktop"), eintrag("AbiWord", "text/rtf;application/msword;"));
        schreiben(sys + QStringLiteral("/applications/zed.desktop"), eintrag("Zed", "text/plain;"));
        schreiben(sys + QStringLiteral("/applications/alt.desktop"), eintrag("Alt", "text/rtf;"));
        // Neither versteckt (NoDisplay) nor fehlt (a TryExec path that does not exist) may appear,
        // even though mimeapps.list names fehlt as a default.
        schreiben(sys + QStringLiteral("/applications/versteckt.desktop"), eintrag("Versteckt", "text/rtf;", "NoDisplay=true\n"));
        schreiben(sys + QStringLiteral("/applications/fehlt.desktop"), eintrag("Fehlt", "text/rtf;", "TryExec=/nirgends/prog\n"));
        schreiben(sys + QStringLiteral("/applications/bild.desktop"), eintrag("Bild", "image/png;"));
        // In a subfolder the id takes the folder as prefix, kde-writer.desktop; it declares only
        // application/rtf, yet must come first as the text/rtf default.
        schreiben(sys + QStringLiteral("/applications/kde/writer.desktop"), eintrag("Writer", "application/rtf;"));
        schreiben(sys + QStringLiteral("/applications/entfernt.desktop"), eintrag("Entfernt", "text/rtf;"));
        // The user's own copy of "alt" no longer names text/rtf.
        schreiben(heim + QStringLiteral("/applications/alt.desktop"), eintrag("Alt", "image/png;"));
        schreiben(konfig + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\ntext/rtf=kde-writer.desktop;fehlt.desktop\n"
                  "[Added Associations]\ntext/rtf=bild.desktop;\n[Removed Associations]\ntext/rtf=entfernt.desktop\n");
        const QList<Anwendung> l = AnwendungenFuer({QStringLiteral("text/rtf"), QStringLiteral("text/plain")}, {heim, sys}, {konfig});
        // The default comes first, then the added association bild, then abiword and zed; alt is
        // dropped through the user's copy, entfernt through Removed Associations.
        QCOMPARE(ids(l), (QStringList{"kde-writer.desktop*", "bild.desktop", "abiword.desktop", "zed.desktop"}));
        QCOMPARE(l.first().name, QStringLiteral("Writer"));
        QCOMPARE(l.first().exec, QStringLiteral("Writer %f"));
        QVERIFY(AnwendungenFuer({QStringLiteral("video/x-nix")}, {heim, sys}, {konfig}).isEmpty());
    }
};

KM_TEST_MAIN(TestAnwendungen)
#include "tst_anwendungen.moc"
