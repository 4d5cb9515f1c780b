// The result list of the search window as a model (columns, counters,
// icons, sorting, details of real files), the collect plan with its name
// clashes, the template list over the remembered search texts, the tree of
// searched folders, the highlighting of the search words and the views.

#include "base/uhr.h"
#include "search/ergebnisliste.h"
#include "search/indexsuche.h"
#include "search/sammelkopie.h"
#include "search/suchfenster.h"
#include "search/suchhilfen.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

using namespace km;

namespace {

// The checked-in index used for both searches in zeilenImModell.
QString fixturIndex()
{
    return test::fixture(QStringLiteral("search/Suchmachine.txt"));
}

// Creates the parent folders, then writes the content, and returns false when opening fails or
// fewer bytes are written. Flushing before setting the time keeps a buffered write from changing
// the modification time afterwards. An invalid time leaves the time as written.
bool datei(const QString &pfad, const QByteArray &inhalt, const QDateTime &zeit = {})
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return false;
    f.flush();
    if (zeit.isValid())
        f.setFileTime(zeit, QFileDevice::FileModificationTime);
    return true;
}

// Takes 1-based column numbers as the list header shows them, hence the minus one for the model
// index.
QString zelle(const Ergebnisliste &m, int zeile, int spalte)
{
    return m.data(m.index(zeile, spalte - 1)).toString();
}

QStringList spalteText(const Ergebnisliste &m, int spalte)
{
    QStringList aus;
    for (int i = 0; i < m.rowCount(); ++i)
        aus << zelle(m, i, spalte);
    return aus;
}

} // namespace

class TestSuchergebnisse : public QObject
{
    Q_OBJECT

private slots:
    // A fixed index and search as the list shows them: the eleven columns,
    // the counters of folder and file rows, the icons by name, bold red
    // message rows.
    void zeilenImModell()
    {
        // A fixed clock keeps the search result independent of the real time.
        TestUhr uhr(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        const IndexSuchErgebnis e = SucheTextinSuchmaschinenDatei(fixturIndex(), QStringLiteral("anna fotos"),
                                                             SuchArt::Beide, uhr);
        Ergebnisliste m;
        QStringList gefragt;
        m.setSymbolGeber([&](const QString &n) {
            gefragt << n;
            return QIcon();
        });
        m.setzen(e.zeilen);
        QCOMPARE(m.columnCount(), 11);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ergebnisse"));
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Verzeichnis"));
        QCOMPARE(m.headerData(10, Qt::Horizontal).toString(), QStringLiteral("mehr"));
        QCOMPARE(spalteText(m, 2), (QStringList{"/home/anna/Ordnerxy/Fotos/", "urlaub1.jpg", "urlaub2.jpg",
                                                "urlaubA.jpg", "urlaubb.jpg"}));
        QCOMPARE(spalteText(m, 1), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(spalteText(m, 4), (QStringList{"1", "", "", "", ""}));
        QCOMPARE(spalteText(m, 5), (QStringList{"", "2", "3", "4", "5"}));
        QCOMPARE(spalteText(m, 10), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(zelle(m, 1, 3), QStringLiteral("/home/anna/Ordnerxy/Fotos/urlaub1.jpg"));
        QCOMPARE(zelle(m, 1, 11), QStringLiteral("/Fotos/urlaub1.jpg"));
        QCOMPARE(zelle(m, 0, 11), QStringLiteral("/Fotos/"));
        QCOMPARE(m.data(m.index(0, 0), Ergebnisliste::SymbolRolle).toString(), QStringLiteral("ORDNER"));
        QCOMPARE(m.data(m.index(0, 0), Ergebnisliste::PfadRolle).toString(), QStringLiteral("/home/anna/Ordnerxy/Fotos/"));
        m.data(m.index(0, 1), Qt::DecorationRole);
        m.data(m.index(1, 1), Qt::DecorationRole);
        QCOMPARE(gefragt, QStringList{"ORDNER"});
        QCOMPARE(e.zusammenfassung, QStringLiteral("Gefunden: 1 Ordner und 4 Dateien"));

        // The no-hit rows: the red bold one with its icon.
        const IndexSuchErgebnis leer = SucheTextinSuchmaschinenDatei(fixturIndex(), QStringLiteral("gibtesnicht"),
                                                                SuchArt::Beide, uhr);
        m.setzen(leer.zeilen);
        QCOMPARE(m.rowCount(), 3);
        QVERIFY(m.data(m.index(1, 1), Qt::FontRole).value<QFont>().bold());
        QCOMPARE(m.data(m.index(1, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QCOMPARE(m.data(m.index(1, 0), Ergebnisliste::SymbolRolle).toString(), QStringLiteral("FRAGE"));
        QVERIFY(!m.data(m.index(0, 1), Qt::FontRole).isValid());
    }

    // Sorting as text, reversed by the caller; the size column sorts by the
    // bytes column; the running numbers padded so that they sort as numbers.
    void sortieren()
    {
        Ergebnisliste m;
        QList<ErgebnisZeile> z;
        for (int i = 1; i <= 12; ++i)
            z << DateiTrefferZeile(i, QStringLiteral("/d/"), QStringLiteral("n%1.txt").arg(i));
        z[0].filelen = QStringLiteral("000000000900"), z[0].groesse = QStringLiteral("1 KB");
        z[1].filelen = QStringLiteral("000000010000"), z[1].groesse = QStringLiteral("10 KB");
        m.setzen(z);
        m.sortieren(1, Qt::AscendingOrder);
        QCOMPARE(spalteText(m, 1).mid(0, 4), (QStringList{"1", "10", "11", "12"}));
        m.nummernAuffuellen({1, 4, 5, 10});
        m.sortieren(1, Qt::DescendingOrder);
        QCOMPARE(spalteText(m, 1).mid(0, 3), (QStringList{"12", "11", "10"}));
        QCOMPARE(spalteText(m, 4).first(), QStringLiteral("00"));
        m.sortieren(7, Qt::DescendingOrder);
        // "10 KB" < "1 KB" as text, but the bytes decide.
        QCOMPARE(spalteText(m, 2).mid(0, 2), (QStringList{"n2.txt", "n1.txt"}));
        // "/d/n1.txt" sorts before "/d/n10.txt" as text, so n1 comes first.
        m.sort(2, Qt::AscendingOrder); // header column 3
        QCOMPARE(zelle(m, 0, 2), QStringLiteral("n1.txt"));
    }

    // Details of real files: size, KB text, time, type; a folder row gets
    // the piece of its path that holds the search word; the numbers padded.
    void detailsEchterDateien()
    {
        QTemporaryDir dir;
        const QString d = dir.path() + QStringLiteral("/Meine Fotos/");
        const QDateTime zeit(QDate(2026, 3, 9), QTime(14, 5, 0)); // a Monday
        QVERIFY(datei(d + QStringLiteral("urlaub.txt"), QByteArray(1500, 'x'), zeit));
        QVERIFY(datei(d + QStringLiteral("Start.desktop"), "[Desktop Entry]\n", zeit));
        Ergebnisliste m;
        QList<ErgebnisZeile> z;
        for (int i = 1; i <= 10; ++i)
            z << OrdnerTrefferZeile(i, d);
        z << DateiTrefferZeile(11, d, QStringLiteral("urlaub.txt"));
        z << DateiTrefferZeile(12, d, QStringLiteral("Start.desktop"));
        z << DateiTrefferZeile(13, d, QStringLiteral("weg.txt"));
        m.setzen(z);
        QVERIFY(!m.detailsDa());
        int schritte = 0;
        m.detailsFuellen(QStringLiteral("foto urlaub"), [&](int, int n) {
            ++schritte;
            return n == 13;
        });
        QCOMPARE(schritte, 2);
        // First and last row without bytes: the next view fills them again.
        QVERIFY(!m.detailsDa());
        QCOMPARE(zelle(m, 0, 2), QStringLiteral("meine fotos"));
        QCOMPARE(zelle(m, 0, 1), QStringLiteral("01"));
        QCOMPARE(zelle(m, 0, 5), QStringLiteral("00"));
        QCOMPARE(zelle(m, 10, 6), QStringLiteral("000000001500"));
        QCOMPARE(zelle(m, 10, 7), QStringLiteral("2 KB"));
        QCOMPARE(zelle(m, 10, 8), QStringLiteral("2026-03-09 14:05 Mo"));
        QCOMPARE(zelle(m, 10, 9), DateiTypText(d + QStringLiteral("urlaub.txt")));
        QVERIFY(!zelle(m, 10, 9).isEmpty());
        QCOMPARE(m.data(m.index(11, 0), Ergebnisliste::SymbolRolle).toString(), QStringLiteral("1KB"));
        // A file that is gone keeps empty details.
        QCOMPARE(zelle(m, 12, 6), QString());
        // The missing file keeps its running number even though its details stay empty.
        QCOMPARE(zelle(m, 12, 1), QStringLiteral("13"));
    }

    // Pieces are split at blanks and stars. The first one longer than two characters is returned
    // in lower case. "ab Meine*Dok" gives "meine". "a*bc de" has only two-letter pieces, so it
    // gives an empty text.
    void erstesSuchstueck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stueck");
        QTest::newRow("first long piece") << "ab Meine*Dok" << "meine";
        QTest::newRow("none longer than 2") << "a*bc de" << "";
        QTest::newRow("stars and blanks") << "**.txt" << ".txt";
    }
    void erstesSuchstueck()
    {
        QFETCH(QString, text);
        QFETCH(QString, stueck);
        QCOMPARE(ErstesSuchstueck(text), stueck);
    }

    // Two files of the same name from folders of the same name, and a name
    // already present in the collection folder: numbered copy names; folder
    // rows and files of the chosen folder are left out.
    void sammelplanNamenskonflikte()
    {
        QTemporaryDir dir;
        const QString b = dir.path() + QLatin1Char('/');
        QVERIFY(datei(b + QStringLiteral("a/Fotos/bild.jpg"), "eins"));
        QVERIFY(datei(b + QStringLiteral("b/Fotos/bild.jpg"), "zwei"));
        QVERIFY(datei(b + QStringLiteral("c/Texte/notiz.txt"), "drei"));
        QVERIFY(datei(b + QStringLiteral("ziel/hier.txt"), "vier"));
        const QDateTime heute(QDate(2026, 12, 14), QTime(9, 0));
        const QString z = b + QStringLiteral("ziel2026-12-14-Mo/");
        // A copy of an earlier collection today already holds "notiz.txt".
        QVERIFY(datei(z + QStringLiteral("Texte/notiz.txt"), "alt"));

        const QStringList pfade = {b + QStringLiteral("a/Fotos/bild.jpg"), b + QStringLiteral("b/Fotos/"),
                                   b + QStringLiteral("b/Fotos/bild.jpg"), QString(),
                                   b + QStringLiteral("c/Texte/notiz.txt"), b + QStringLiteral("ZIEL/hier.txt")};
        const Sammelplan p = SammelPlanen(pfade, b + QStringLiteral("ziel"), heute);
        QCOMPARE(p.ziel, z);
        QCOMPARE(p.uebersprungen, 3);
        QCOMPARE(p.ziele, (QStringList{z + "Fotos/bild.jpg", z + "Fotos/bild Kopie (1).jpg",
                                       z + "Texte/notiz Kopie (1).txt"}));

        Dateischritt schritt;
        const SchrittErgebnis e = SammelAusfuehren(p, schritt);
        QCOMPARE(e.anzahlErledigt(), 3);
        auto lesen = [](const QString &pfad) {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
        };
        QCOMPARE(lesen(z + QStringLiteral("Fotos/bild.jpg")), QByteArray("eins"));
        QCOMPARE(lesen(z + QStringLiteral("Fotos/bild Kopie (1).jpg")), QByteArray("zwei"));
        QCOMPARE(lesen(z + QStringLiteral("Texte/notiz.txt")), QByteArray("alt"));
        QCOMPARE(lesen(z + QStringLiteral("Texte/notiz Kopie (1).txt")), QByteArray("drei"));
        // The sources stay untouched.
        QCOMPARE(lesen(b + QStringLiteral("a/Fotos/bild.jpg")), QByteArray("eins"));
    }

    // The day and weekday are appended right after the chosen path, with a trailing slash dropped
    // first. For the root folder the target lies inside the root.
    void sammelziel_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("folder") << "/home/anna/Sicher" << "/home/anna/Sicher2026-12-14-Mo/";
        QTest::newRow("trailing slash") << "/home/anna/Sicher/" << "/home/anna/Sicher2026-12-14-Mo/";
        QTest::newRow("root: inside it, never relative") << "/" << "/2026-12-14-Mo/";
    }
    void sammelziel()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, ziel);
        QCOMPARE(SammelZiel(gewaehlt, QDateTime(QDate(2026, 12, 14), QTime(9, 0))), ziel);
    }

    // The template list: fixed rows, the remembered texts (newest first,
    // without Recent00 and without the fixed ones), bold current text.
    void vorlagenliste()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
        const QString ab = QLatin1String(kSuchlisteAbschnitt);
        store.write(ab, QStringLiteral("Recent00"), QStringLiteral("einfügeplatz"));
        store.write(ab, QStringLiteral("Recent03"), QStringLiteral("*.PDF"));
        store.write(ab, QStringLiteral("Recent01"), QStringLiteral("urlaub jpg"));
        store.write(ab, QStringLiteral("Recent05"), QStringLiteral("URLAUB JPG"));
        store.write(ab, QStringLiteral("Recent07"), QStringLiteral("bericht"));
        SuchlisteOrdnen(store);
        const QList<Vorlagenzeile> z = VorlagenZeilen(store, QStringLiteral("Bericht"), QStringLiteral("/home/anna/Dokumente/"));
        QStringList texte;
        for (const Vorlagenzeile &v : z)
            texte << v.text;
        QCOMPARE(texte, (QStringList{"[Abbrechen]", "*.rtf        (Textdokument)", "*.doc     (Textdokument)",
                                     "*.j*pg    (Bildformat)", "*.png     (Bildformat)", "*.pdf",
                                     "*.zip      (_Entpacken_)", "/home/anna/Dokumente/   (Privat)", "einfügeplatz",
                                     "urlaub jpg", "bericht", "Öffnen-Liste...", "[Abbrechen]"}));
        QVERIFY(z.at(8).dunkelblau);
        QVERIFY(!z.at(8).fett);
        QVERIFY(z.at(10).fett); // the current search text
        QVERIFY(z.last().fett);
        QCOMPARE(z.last().art, Vorlagenzeile::Art::Abbrechen);
        QCOMPARE(VorlagenText(z.at(1).text), QStringLiteral("*.rtf"));
        QCOMPARE(VorlagenText(z.at(7).text), QStringLiteral("/home/anna/Dokumente/"));
        QCOMPARE(VorlagenText(QStringLiteral("*.pdf")), QStringLiteral("*.pdf"));
    }

    // A missing list reports Fehlt and gives a message whose third line is checked. A file with
    // only an empty line reports Leer. Five folder lines plus a trailing empty line give five
    // nodes with the levels shown.
    void ordnerbaum()
    {
        QTemporaryDir dir;
        const QString liste = dir.filePath(QStringLiteral("SuchmaschineHauptOrdnerliste.txt"));
        QCOMPARE(SuchordnerbaumLesen(liste).zustand, Suchordnerbaum::Zustand::Fehlt);
        QCOMPARE(OrdnerlisteFehltMeldung(liste).zeilen.at(2),
                 QStringLiteral("Datei nicht gefunden. Die Infos stehen nicht zur Verfügung."));
        QVERIFY(datei(liste, "\r\n"));
        QCOMPARE(SuchordnerbaumLesen(liste).zustand, Suchordnerbaum::Zustand::Leer);
        QVERIFY(datei(liste, "/\r\n/home/\r\n/media/\r\n/media/stick/\r\n/media/stick/Ordner/\r\n\r\n"));
        const Suchordnerbaum b = SuchordnerbaumLesen(liste);
        QCOMPARE(b.zustand, Suchordnerbaum::Zustand::Da);
        QStringList aus;
        for (const Baumknoten &k : b.knoten)
            aus << QString::number(k.ebene) + QLatin1Char(' ') + k.text;
        QCOMPARE(aus, (QStringList{"1 /", "2 /home/", "2 /media/", "1 /media/stick/", "2 /media/stick/Ordner/"}));
    }

    // Each range is start and length, with the star dropped and case ignored. "anna" is found at 6
    // and 27, then "dok" at 17, so all hits of one word come before those of the next. A text of
    // only blanks and a star gives no range.
    void hervorhebungen()
    {
        const QList<Textbereich> h = Hervorhebungen(QStringLiteral("/home/Anna/Meine Dokumente/anna.txt"),
                                                    QStringLiteral("anna* dok"));
        QCOMPARE(h, (QList<Textbereich>{{6, 4}, {27, 4}, {17, 3}}));
        QVERIFY(Hervorhebungen(QStringLiteral("/x"), QStringLiteral(" * ")).isEmpty());
    }

    // Each row gives the view number, the available width, the eleven expected column widths and
    // the sort column. In narrow rows some columns shrink or drop to zero. Views 4 and 7 sort by
    // columns 2 and 6.
    void ansichten_data()
    {
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QList<int>>("breiten");
        QTest::addColumn<int>("sortierung");
        QTest::newRow("1 no hits") << 1 << 9000 << QList<int>{0, 8900, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("2 search") << 2 << 9000 << QList<int>{800, 4300, 3000, 0, 0, 0, 0, 0, 0, 0, 500} << 0;
        QTest::newRow("2 narrow") << 2 << 4000 << QList<int>{800, 2000, 3000, 0, 0, 0, 0, 0, 0, 0, 500} << 0;
        QTest::newRow("3 details") << 3 << 11300 << QList<int>{800, 1000, 2000, 500, 500, 0, 1000, 2500, 2000, 0, 500} << 0;
        QTest::newRow("3 narrow") << 3 << 8000 << QList<int>{800, 500, 0, 500, 500, 0, 1000, 500, 2000, 0, 500} << 0;
        QTest::newRow("4 files") << 4 << 8000 << QList<int>{800, 6000, 0, 0, 0, 0, 0, 0, 0, 0, 20000} << 2;
        QTest::newRow("7 size") << 7 << 8000 << QList<int>{800, 8000, 0, 0, 0, 0, 2000, 0, 0, 0, 800} << 6;
    }
    void ansichten()
    {
        QFETCH(int, ansicht);
        QFETCH(int, breite);
        QFETCH(QList<int>, breiten);
        QFETCH(int, sortierung);
        const Spaltenbild b = ErgebnisSpaltenBild(ansicht, breite);
        QCOMPARE(QList<int>(b.breiten.begin(), b.breiten.end()), breiten);
        QCOMPARE(b.sortierSpalte, sortierung);
    }

    // The index label: age and the red colour after 30 days.
    void indexLabel()
    {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("Suchmachine.txt"));
        TestUhr uhr(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        QCOMPARE(IndexLabelText(index, uhr), QStringLiteral("Indexliste erstellt  (-Fehlt noch) Aktualisieren?"));
        QVERIFY(!IndexLabelRot(index, uhr));
        QVERIFY(datei(index, "x", QDateTime(QDate(2026, 11, 14), QTime(9, 0))));
        QCOMPARE(IndexLabelText(index, uhr),
                 QStringLiteral("Indexliste erstellt Sa 14.11.2026 09:00:00 (-30 Tage) Aktualisieren?"));
        QVERIFY(IndexLabelRot(index, uhr));
        uhr.setzen(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        QVERIFY(!IndexLabelRot(index, uhr));
        const Frage f = IndexLabelFrage(index, uhr);
        QCOMPARE(f.zeilen.first(), QStringLiteral("Dateigröße: 1 KB"));
        QCOMPARE(f.zeilen.at(1), QStringLiteral("Verändert: Sa 14.11.2026 09:00:00          (-30 Tage)"));
        QCOMPARE(f.zeilen.last(), QStringLiteral("Nein = Alle verfügbaren Ordner und Dateien im Computer suchen"));
        QCOMPARE(f.vorgabe, 2);
        QCOMPARE(IndexOeffnenBeschriftung(QStringLiteral("Indexliste öffnen..."), index, uhr),
                 QStringLiteral("Indexliste öffnen...          Datei: 1 KB Sa 14.11.2026 09:00:00 (-30 Tage)"));
    }
};

KM_TEST_MAIN(TestSuchergebnisse)
#include "tst_suchergebnisse.moc"
