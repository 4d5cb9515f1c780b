/*
 * Drives the Öffnen-Liste dialog through OeffnenListeStarten, using a SettingsStore in a fresh
 * SQLite file per test and a ScriptedDialoge. The dialog is a single instance reached through
 * DialogOeffnenListe::instanz(), and cleanup deletes it after every slot so the next slot starts
 * without it. Selected rows are marked as deleted. Taking over the list writes the remaining
 * entries back to the store and emits listeUebernommen with the section name.
 */
#include "settings/storedlist.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace km;

class TestDialogOeffnenListe : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_n = 0;
    // Each call returns a new file name (s1.sqlite, s2.sqlite and so on), so slots never share a
    // store.
    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

    // Reads keys 1 to 20 of a section in order and drops empty values, giving the stored list as
    // it stands after a write.
    static QStringList gespeichert(const SettingsStore &s, const QString &ab)
    {
        QStringList aus;
        for (int k = 1; k <= 20; ++k) {
            const QString w = s.read(ab, StoredList::schluessel(k));
            if (!w.isEmpty())
                aus << w;
        }
        return aus;
    }

private slots:
    void cleanup()
    {
        delete DialogOeffnenListe::instanz();
    }

    void leererAbschnittZeigtNichts()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // Any dialog the script did not expect fails the test, using the dialog's text as the
        // message.
        d.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
        // An empty section name opens nothing: the call returns false and no instance exists.
        QVERIFY(!OeffnenListeStarten(nullptr, s, d, QString()));
        QVERIFY(!DialogOeffnenListe::instanz());
    }

    void markierenUndUebernehmen()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Suche");
        for (int i = 1; i <= 12; ++i)
            s.write(ab, StoredList::schluessel(i), QStringLiteral("wort%1").arg(i));
        ScriptedDialoge d;
        d.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
        QVERIFY(OeffnenListeStarten(nullptr, s, d, ab));
        DialogOeffnenListe *dlg = DialogOeffnenListe::instanz();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Öffnen-Liste... - Kritzmappe3"));
        QCOMPARE(dlg->findChild<QLabel *>(QStringLiteral("titel"))->text(),
                 QStringLiteral("Liste löschen?\n(Die Ordner und Dateien bleiben unberührt)"));
        QTreeWidget *liste = dlg->liste();
        QCOMPARE(liste->topLevelItemCount(), 12);
        QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Liste: Recent_Suche"));
        // Each row's text is its 1-based position, a dot and the stored value.
        QCOMPARE(liste->topLevelItem(11)->text(0), QStringLiteral("12. wort12"));
        auto *uebernehmen = dlg->findChild<QPushButton *>(QStringLiteral("uebernehmen"));
        // The take-over button starts without a style sheet and only gets one once something is
        // marked.
        QVERIFY(uebernehmen->styleSheet().isEmpty());

        // Ctrl-click on rows 2 and 5.
        liste->topLevelItem(1)->setSelected(true);
        // Selecting a row marks it deleted: its text is cleared, its data becomes GELOESCHT, and
        // the take-over button turns light yellow.
        liste->topLevelItem(4)->setSelected(true);
        QCOMPARE(liste->topLevelItem(1)->text(0), QString());
        QCOMPARE(liste->topLevelItem(4)->data(0, Qt::UserRole).toString(), QStringLiteral("GELOESCHT"));
        QVERIFY(uebernehmen->styleSheet().contains(QStringLiteral("255, 255, 192")));

        QSignalSpy spy(dlg, &DialogOeffnenListe::listeUebernommen);
        QTest::mouseClick(uebernehmen, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // The signal carries the section that was written.
        QCOMPARE(spy.at(0).at(0).toString(), ab);
        QStringList erwartet;
        // Entries 2 and 5 are gone, and the rest keep their order.
        for (int i : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12})
            erwartet << QStringLiteral("wort%1").arg(i);
        QCOMPARE(gespeichert(s, ab), erwartet);
        // After the write, the marked rows leave the list and the button loses its highlight.
        QCOMPARE(liste->topLevelItemCount(), 10);
        QVERIFY(uebernehmen->styleSheet().isEmpty());
        QVERIFY(dlg->isVisible()); // stays open
    }

    void reihenfolgeAendern()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Liste");
        for (int i = 1; i <= 4; ++i)
            s.write(ab, StoredList::schluessel(i), QStringLiteral("/d/f%1.rtf").arg(i));
        ScriptedDialoge d;
        QVERIFY(OeffnenListeStarten(nullptr, s, d, ab, QString(), QStringLiteral("+Dateien")));
        DialogOeffnenListe *dlg = DialogOeffnenListe::instanz();
        auto *schalter = dlg->findChild<QCheckBox *>(QStringLiteral("reihenfolge"));
        auto *hoch = dlg->findChild<QPushButton *>(QStringLiteral("hoch"));
        QVERIFY(schalter->isEnabled());
        QVERIFY(!hoch->isVisible());
        schalter->click();
        // The up button only shows once the order switch is on, and the list then allows just a
        // single selection.
        QVERIFY(hoch->isVisible());
        QCOMPARE(dlg->liste()->selectionMode(), QAbstractItemView::SingleSelection);
        dlg->liste()->setCurrentItem(dlg->liste()->topLevelItem(3));
        QTest::mouseClick(hoch, Qt::LeftButton);
        // Moving the fourth row up swaps it with the third.
        QCOMPARE(dlg->liste()->indexOfTopLevelItem(dlg->liste()->currentItem()), 2);
        QCOMPARE(dlg->liste()->topLevelItem(2)->text(1), QStringLiteral("/d/f4.rtf"));
        QCOMPARE(dlg->liste()->topLevelItem(2)->text(0), QStringLiteral("4. f4.rtf")); // the text moves with the row
        // Missing files show the red question mark.
        QCOMPARE(dlg->liste()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("FRAGEROT"));
        // Calling uebernehmen directly writes the new order without a click.
        dlg->uebernehmen();
        QCOMPARE(gespeichert(s, ab), (QStringList{"/d/f1.rtf", "/d/f2.rtf", "/d/f4.rtf", "/d/f3.rtf"}));
    }

    void nochmalOeffnenFuelltNeu()
    {
        SettingsStore s(neueDatei());
        s.write(QStringLiteral("Recent_Undo"), QStringLiteral("Recent01"), QStringLiteral("{\\rtf1 x}"));
        s.write(QStringLiteral("Recent_Ersetze"), QStringLiteral("Recent01"), QStringLiteral("neu"));
        ScriptedDialoge d;
        // A non-empty title argument replaces the window title.
        QVERIFY(OeffnenListeStarten(nullptr, s, d, QStringLiteral("Recent_Undo"), QStringLiteral("Rückgängig"), QString()));
        DialogOeffnenListe *dlg = DialogOeffnenListe::instanz();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Rückgängig"));
        // For Recent_Undo the order switch is disabled, and rows show the key Recent01 instead of
        // the stored RTF text.
        QVERIFY(!dlg->findChild<QCheckBox *>(QStringLiteral("reihenfolge"))->isEnabled());
        QCOMPARE(dlg->liste()->topLevelItem(0)->text(0), QStringLiteral("1. Recent01"));
        // A second start with another section reuses the open instance and refills it from that
        // section.
        QVERIFY(OeffnenListeStarten(nullptr, s, d, QStringLiteral("Recent_Ersetze")));
        QCOMPARE(DialogOeffnenListe::instanz(), dlg);
        QCOMPARE(dlg->liste()->topLevelItem(0)->text(0), QStringLiteral("1. neu"));
        QVERIFY(dlg->findChild<QCheckBox *>(QStringLiteral("reihenfolge"))->isEnabled());
    }
};

KM_GUI_TEST_MAIN(TestDialogOeffnenListe)
#include "tst_dialogoeffnenliste.moc"
