/*
 * Runs the document side of the main window: loading, saving, backup copies, the recovery file,
 * the recent lists, the change lamp and the labels of the lower bar. Menu commands go through the
 * window's command table to the Dokumentspeicher flows, and each of those handlers ends in
 * nachVorgang. That method copies the path and the changed state to the form, forwards the flows'
 * own error list and sets the lamp. Timer1 fires every 60 ms, but takt reports a new second only
 * once per second, and that second drives the recovery writes, the clock, panel 2, the paragraph
 * snapshots, the automatic backups and the character count. The controller is passed to the store
 * as *this, and the methods of its last section give the store the text, the RTF, loading,
 * progress and status output.
 */
#include "documents/ui/dokumentcontroller.h"

#include "app/befehlsids.h"
#include "documents/ui/absatzcontroller.h"
#include "documents/ui/lampenbild.h"

#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "app/seitenwechsel.h"
#include "app/rahmen.h"
#include "base/uhr.h"
#include "documents/anzeige.h"
#include "documents/befehle.h"
#include "documents/sicherungskopie.h"
#include "lists/listenbeschriftung.h"
#include "lists/merkbefehle.h"
#include "lists/merkliste.h"
#include "settings/storedlist.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listenbote.h"
#include "platform/klang.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtf.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace km {

namespace {

// A caption taken literally by a menu: "&" is no mnemonic.
QString ohneKuerzel(QString text)
{
    // Example: "A&B" becomes "A&&B", which the menu shows as A&B.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The sections of the file menu's lists 1-3.
const char *const kListen[3] = {"Recent_Ordner", "Recent_Dateien", "Recent_Liste"};

} // namespace

DokumentController::DokumentController(Rahmen &form)
    : QObject(form.fenster()),
      m_form(form),
      m_text1(form.Text1()),
      m_fs(&EchtesDateisystem()),
      m_aenderung(form.uhr())
{
    setObjectName(QStringLiteral("DokumentController"));
    // The error list must exist before speicherNeuAnlegen, because the store's services hold it by
    // reference.
    m_eigeneFehler = std::make_unique<Fehlerliste>(form.uhr());
    m_wiederherstellung = std::make_unique<Wiederherstellung>(*m_fs, form.uhr(), TempOrdner());
    speicherNeuAnlegen();

    // Labels of the lower button bar, until the bar itself exists they sit
    // in the status bar.
    auto label = [&](const char *name, const QString &text, const QString &tipp) {
        auto *l = m_form.leistenLabel(QString::fromLatin1(name));
        if (!l) {
            l = new QLabel(text, m_form.statusleiste());
            l->setObjectName(QString::fromLatin1(name));
            m_form.statusleiste()->addWidget(l);
        }
        l->setToolTip(tipp);
        return l;
    };
    m_gespeichert1 = label("Gespeichert1", QStringLiteral("- Datei wählen -"), QString());
    m_label4 = label("Label4", QString(), QStringLiteral("Letzte Speicherung"));
    m_label5 = label("Label5", QStringLiteral("Leer"), QString());

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The short interval catches a new second soon after it begins; takt filters out the other
    // ticks.
    m_timer1->setInterval(60);
    connect(m_timer1, &QTimer::timeout, this, &DokumentController::timer1Tick);
    m_timer1->start();

    if (m_text1) {
        connect(m_text1, &QTextEdit::textChanged, this, &DokumentController::textGeaendert);
        // The filter watches key releases for the lamp, see eventFilter.
        m_text1->installEventFilter(this);
    }
    // The scratch pad: a change by the user starts its one-minute snapshot
    // count (Timer1); loading it (guard set) does not.
    if (m_form.Text1c()) {
        RichTextBox *notiz = m_form.Text1c();
        // A change made while the pad's guard is set, such as loading it, does not start the
        // count.
        connect(notiz, &RichTextBox::Change, this, [this, notiz] {
            if (!notiz->ChangeGesperrt())
                m_aenderung.zwischenraumGeaendert();
        });
    }
    // Files that other parts of the window open go through dateiladen, and with it through
    // nachVorgang.
    m_form.setDateiLader([this](const QString &pfad) { dateiladen(pfad); });
    // Enter in the address line loads what it names (the web page takes
    // its own addresses).
    if (QLineEdit *adresse = m_form.Eingabefeld()) {
        connect(adresse, &QLineEdit::returnPressed, this, [this, adresse] {
            // On the web page, or with a blank line, Enter does nothing here.
            if (m_form.seiteaktuell() != Seite::Web && !adresse->text().trimmed().isEmpty())
                adresszeileLaden(adresse->text());
        });
    }

    befehleVerdrahten();
    // Built once the document's rows are in the table. menueAufbauen then looks up the menu
    // actions.
    m_absatz = std::make_unique<AbsatzController>(form, m_aenderung);
    menueAufbauen();
    // The lamp starts grey, which also sets m_lampe before the first nachVorgang.
    ledEinAus(LedGrau);
}

DokumentController::~DokumentController()
{
    // The paragraph controller goes first, while the form it unhooks from still exists.
    m_absatz.reset();
    m_form.setDateiLader({});
}

void DokumentController::speicherNeuAnlegen()
{
    // Path, stamp and text format are carried over. On the first call there is no old store and
    // they take their defaults.
    const QString buch = m_speicher ? m_speicher->buch() : QString();
    const QString stempel = m_speicher ? m_speicher->stempel() : QString();
    const Textformat format = m_speicher ? m_speicher->textformat() : Textformat();
    DokumentDienste d{*m_fs, m_form.dialoge(), m_form.uhr(), m_form.store(), *m_eigeneFehler,
                      m_form.merkdatei(), m_form.zwischenraumDatei()};
    // The old store is destroyed only after the new one has been built.
    m_speicher = std::make_unique<Dokumentspeicher>(d, m_aenderung, *this);
    m_speicher->setBuch(buch);
    m_speicher->setStempel(stempel);
    m_speicher->setTextformat(format);
}

void DokumentController::setDateisystem(Dateisystem *fs)
{
    // A null file system means the real one again. Recovery and store are switched over together.
    m_fs = fs ? fs : &EchtesDateisystem();
    m_wiederherstellung->setDateisystem(*m_fs);
    speicherNeuAnlegen();
}

// ---------------------------------------------------------------- commands

void DokumentController::befehleVerdrahten()
{
    // The rows live in the window's one table: menu entries, keys and the
    // toolbar words "Neu" and "Speichern" all run the same handler.
    Befehlstabelle &t = m_form.befehle();
    // Wraps a flow so nachVorgang always runs after it.
    auto speicher = [this](auto f) {
        return [this, f] {
            f();
            nachVorgang();
        };
    };
    const QHash<QString, std::function<void()>> griffe = {
        {ids::Neu, speicher([this] { m_speicher->neu(); })},
        {ids::Speichern, speicher([this] { m_speicher->speichern(); })},
        {ids::mnuOeffnen, speicher([this] {
             QString webZiel;
             m_speicher->oeffnen(false, webZiel);
         })},
        {ids::mnuOeffnenZweitfenster, speicher([this] { m_speicher->oeffnenImZweitfenster(); })},
        {ids::mnuSpeichernUnter, speicher([this] { m_speicher->speichernUnter(); })},
        {ids::mnuAuslagern, speicher([this] { m_speicher->auslagern(); })},
        {ids::mnuVorschauExtern, [this] { vorschauExtern(); }},
        // The file menu's lists and remembering.
        {ids::mnuDateiMerken, [this] { dateiMerken(); }},
        {ids::mnuOrdnerMerken, [this] { ordnerMerken(); }},
        {ids::mnuMerkListeDatei, [this] { merklisteOeffnen(); }},
        {ids::mnuOeffnenListe, [this] { oeffnenListe(QString::fromLatin1(kListen[2])); }},
        {ids::mnuOrdnerListe, [this] { oeffnenListe(QString::fromLatin1(kListen[0])); }},
        {ids::mnuDateienListe, [this] { oeffnenListe(QString::fromLatin1(kListen[1])); }},
    };
    t.registriere(DokumentBefehle(), griffe);
    // "&Neu" and "&Speichern" run their words; a row of their own would
    // only be a second way to the same handler.

    for (const Befehl &b : SicherungskopieBefehle()) {
        const QString id = b.id;
        // Takes the single character after the first '('; for example, an id ending in "(2)" gives
        // 2. A non-digit gives 0.
        const int nr = id.mid(id.indexOf(QLatin1Char('(')) + 1, 1).toInt();
        if (b.slot == QLatin1String("sicherungskopieLaden")) {
            t.setzeHandler(id, speicher([this, nr] {
                const QList<SicherungsEintrag> e = SicherungsMenue(*m_fs, m_speicher->buch());
                // A copy is loaded like any file, by its extension.
                if (nr < e.size() && e.at(nr).aktiv && !e.at(nr).tag.isEmpty())
                    m_speicher->dateiladen(e.at(nr).tag);
            }));
        } else if (b.slot == QLatin1String("sicherungsordner")) {
            t.setzeHandler(id, [this] {
                if (!m_speicher->buch().isEmpty())
                    ordnerOeffnen(QFileInfo(m_speicher->buch()).absolutePath());
            });
            // Enabled only while the document has a path. The continue skips the file-based
            // caption below.
            t.setzeAktiv(id, [this] { return !m_speicher->buch().isEmpty(); });
            continue;
        } else if (b.slot == QLatin1String("backupSeite")) {
            // The Backup page shows the snapshot as RTF.
            t.setzeHandler(id, [this] { m_form.Umschalten(Seite::Backup); });
        } else if (b.slot == QLatin1String("merkliste")) {
            t.setzeHandler(id, [this] { merklisteOeffnen(); });
            continue;
        } else {
            // Other rows of the submenu are left to the paragraph controller.
            continue; // the paragraph store brings its own
        }
        // Minutes, hour, day copy and the automatic backup: caption and
        // enabled state from the files beside the document.
        const int idx = nr <= 2 ? nr : 3;
        t.setzeBeschriftung(id, [this, idx] {
            const QList<SicherungsEintrag> e = SicherungsMenue(*m_fs, m_speicher->buch());
            // Each caption and enabled query builds the menu list anew, so both follow the files
            // at the moment of asking.
            return idx < e.size() ? ohneKuerzel(e.at(idx).caption) : QString();
        });
        t.setzeAktiv(id, [this, idx] {
            const QList<SicherungsEintrag> e = SicherungsMenue(*m_fs, m_speicher->buch());
            return idx < e.size() && e.at(idx).aktiv;
        });
    }
    // The parts are marked present before one menu rebuild covers them all.
    for (Teil teil : {Teil::Laden, Teil::Sicherungskopien, Teil::Aenderungen, Teil::Listen, Teil::Listendialog})
        t.setzeVorhanden(teil);
    m_form.menuesNeuAufbauen();
}

bool DokumentController::ausfuehren(const QString &id)
{
    return m_form.befehle().ausfuehren(id);
}

void DokumentController::menueAufbauen()
{
    // The folder and file lists hang as submenus under their rows; the
    // recent files sit at the bottom of the file menu.
    const QString listenId[2] = {QStringLiteral("mnuRecentOrdner"), QStringLiteral("mnuRecentMerken")};
    // The folder row and the files row get the two submenus; m_recent[0] and [1] take them in that
    // order.
    const QString zeilen[2] = {ids::mnuOrdnerListe, QStringLiteral("mnuDateienListe")};
    for (int i = 0; i < 2; ++i) {
        QAction *zeile = m_form.menueAktion(zeilen[i]);
        if (!zeile)
            continue;
        // The submenu takes the row's text and is parented to the file menu.
        auto *m = new QMenu(zeile->text(), m_form.dateiMenue());
        m->setObjectName(listenId[i]);
        zeile->setMenu(m);
        m_recent[i] = m;
    }
    // List 3 lives in the file menu itself.
    m_recent[2] = m_form.dateiMenue();
    recentListenEinlesen();
    // The lists may have changed elsewhere (another window, a second copy of
    // the program): the file menu reads them when it opens, and at once
    // when the open-list dialog wrote one of them (the file tabs follow list 3).
    if (QMenu *datei = m_form.dateiMenue())
        connect(datei, &QMenu::aboutToShow, this, [this] {
            for (int liste = 1; liste <= 3; ++liste)
                listenMenueFuellen(liste);
        });
    // Section names are compared without case. A match refills that list and passes its number on
    // in listeGeaendert.
    connect(&ListenBote::instanz(), &ListenBote::geaendert, this, [this](const QString &abschnitt) {
        for (int liste = 1; liste <= 3; ++liste)
            if (abschnitt.compare(QLatin1String(kListen[liste - 1]), Qt::CaseInsensitive) == 0) {
                listenMenueFuellen(liste);
                emit m_form.signale().listeGeaendert(liste);
            }
    });
}

QMenu *DokumentController::menue(const QString &id) const
{
    // The three list menus answer their own ids; every other id goes to the form.
    if (id == QLatin1String("mnuRecentOrdner"))
        return m_recent[0];
    if (id == QLatin1String("mnuRecentMerken"))
        return m_recent[1];
    if (id == QLatin1String("mnuRecent"))
        return m_recent[2];
    return m_form.menue(id);
}

QList<QAction *> DokumentController::listenEintraege(int liste) const
{
    QList<QAction *> r;
    // Only actions tagged with the list number count, so the file menu's fixed rows are left out.
    if (QMenu *m = m_recent[liste - 1])
        for (QAction *a : m->actions())
            if (a->property("liste").toInt() == liste)
                r << a;
    return r;
}

// ---------------------------------------------------------------- lists

void DokumentController::recentListenEinlesen()
{
    // The start-up has set the memo file and the scratch pad by now.
    speicherNeuAnlegen();
    for (int i = 0; i < 3; ++i)
        listenMenueFuellen(i + 1);
}

void DokumentController::listenMenueFuellen(int liste)
{
    QMenu *m = m_recent[liste - 1];
    if (!m)
        return;
    // The list's own entries go; the file menu's other entries stay.
    for (QAction *a : m->actions())
        if (a->property("liste").toInt() == liste) {
            m->removeAction(a);
            a->deleteLater();
        }
    const QString abschnitt = QString::fromLatin1(kListen[liste - 1]);
    // The list is read under its number, "1" to "3".
    const QList<MenueEintrag> eintraege = RecentMenue(Recent_einlesen(m_form.store(), QString::number(liste)));
    // The recent files stand in the file menu right above its own
    // "Öffnen-Liste..." row; the two submenus end with one of their own.
    QAction *davor = nullptr;
    if (liste == 3)
        davor = m_form.menueAktion(ids::mnuOeffnenListe);
    // When the form's "Öffnen-Liste..." row is not in this menu, entries are appended instead.
    if (davor && !m->actions().contains(davor))
        davor = nullptr;
    auto neu = [&](const QString &text) {
        auto *a = new QAction(text, m);
        a->setProperty("liste", liste);
        // insertAction with nullptr appends at the end.
        m->insertAction(davor, a);
        return a;
    };
    for (const MenueEintrag &e : eintraege) {
        QAction *a = neu(ohneKuerzel(e.beschriftung));
        a->setData(e.tag);
        a->setToolTip(e.tag);
        a->setEnabled(e.aktiv);
        // The tag is copied so the lambda keeps its own value.
        const QString tag = e.tag;
        connect(a, &QAction::triggered, this, [this, tag, liste] {
            // A folder entry opens a file dialog in that folder; file entries are loaded directly.
            if (liste == 1)
                ordnerEintragOeffnen(tag);
            else
                dateiladen(tag);
        });
    }
    // For list 3 the form's own row already leads to the list dialog, so no second one is added.
    if (davor)
        return;
    // The two submenus end with their own "Öffnen-Liste..." row, which opens the dialog for their
    // section.
    QAction *liste_ = neu(QStringLiteral("Öffnen-Liste..."));
    connect(liste_, &QAction::triggered, this, [this, abschnitt] { oeffnenListe(abschnitt); });
}

void DokumentController::ordnerEintragOeffnen(const QString &ordner)
{
    DateiFrage f;
    f.titel = QStringLiteral("Kritzmappe3 - Öffnen");
    f.ordner = OrdnerListeDialogStart(ordner);
    f.filter = QStringList{QStringLiteral("RTF Text (*.rtf)"), QStringLiteral("Textdateien (*.txt)"),
                           QStringLiteral("Alle Dateien (*)")};
    const QString pfad = m_form.dialoge().datei(f);
    if (!pfad.isEmpty())
        dateiladen(pfad);
}

void DokumentController::dateiVermerken(const QString &pfad)
{
    // List 3 is written first. The memo file is updated only when one is set, and its failure is
    // reported by path.
    if (const Ergebnis<> r = Recent_speichern(m_form.store(), QStringLiteral("3")); !r)
        fehlerMelden(r.fehler().zeile());
    if (!m_form.merkdatei().isEmpty() && !Dateienmerken(m_form.merkdatei(), pfad, m_form.uhr().jetzt().date()))
        fehlerMelden(QStringLiteral("Merkliste nicht geschrieben: ") + m_form.merkdatei());
    listenMenueFuellen(3);
}

void DokumentController::dateiMerken()
{
    // Whether or not it failed, the click sound plays and any message is shown; list 2 is then
    // refilled.
    const MerkErgebnis r = DateiMerken(m_form.store(), m_speicher->buch());
    if (!r.fehler.isEmpty())
        fehlerMelden(r.fehler);
    m_form.Schalterton(QStringLiteral("standard"));
    if (!r.meldung.titel.isEmpty() || !r.meldung.zeilen.isEmpty())
        m_form.dialoge().frage(r.meldung);
    listenMenueFuellen(2);
}

void DokumentController::ordnerMerken()
{
    // Remembers the address line's text, telling the list whether it came from the web page.
    const MerkErgebnis r = OrdnerMerken(m_form.store(), adresszeile(), m_form.seiteaktuell() == Seite::Web);
    if (!r.fehler.isEmpty())
        fehlerMelden(r.fehler);
    m_form.Schalterton(QStringLiteral("standard"));
    if (!r.meldung.titel.isEmpty() || !r.meldung.zeilen.isEmpty())
        m_form.dialoge().frage(r.meldung);
    listenMenueFuellen(1);
}

void DokumentController::oeffnenListe(const QString &abschnitt)
{
    OeffnenListeStarten(m_form.fenster(), m_form.store(), m_form.dialoge(), abschnitt);
}

void DokumentController::merklisteOeffnen()
{
    // Without a memo file nothing happens.
    if (m_form.merkdatei().isEmpty())
        return;
    dateiladen(m_form.merkdatei());
}

// ---------------------------------------------------------------- hooks

void DokumentController::dateiladen(const QString &pfad)
{
    // An empty path is ignored.
    if (pfad.isEmpty())
        return;
    // The flow asks the save question itself.
    m_speicher->dateiladen(pfad);
    nachVorgang();
}

void DokumentController::adresszeileLaden(const QString &text)
{
    m_speicher->adresszeileLaden(text);
    nachVorgang();
}

bool DokumentController::speicherfrage()
{
    // Answer Abbrechen gives false. Answer Ja gives false only when the document is still changed
    // afterwards, that is, when the save failed; otherwise true.
    const Antwort a = m_speicher->speicherFrage();
    nachVorgang();
    if (a == Antwort::Abbrechen)
        return false;
    // A failed save keeps the window open: nothing is lost.
    return !(a == Antwort::Ja && m_aenderung.veraendert());
}

bool DokumentController::speichernBeimBeenden()
{
    // True only when the document is no longer changed after the save.
    m_speicher->speichern();
    nachVorgang();
    return !m_aenderung.veraendert();
}

void DokumentController::sicherungBeimBeenden()
{
    // Nothing is written for a document without a path or without changes.
    if (m_speicher->buch().isEmpty() || !m_aenderung.veraendert())
        return;
    m_speicher->textSchnappschuss();
    nachVorgang();
}

void DokumentController::wiederherstellungSchreiben()
{
    if (!m_aenderung.veraendert())
        return;
    // Without a text box the recovery is written at once from the empty RTF.
    if (!m_text1) {
        wiederherstellungSchreiben(rtf());
        return;
    }
    // a large document is written in the background: typing never waits for it
    m_wiederherstellung->dokumentSchreiben(*m_text1->document(), m_speicher->buch(),
                                           [this](bool ok, const DateiFehler &f) { wiederherstellungGemeldet(ok, f); });
}

void DokumentController::ungesichertesBewahren()
{
    if (!m_aenderung.veraendert())
        return;
    const QByteArray text = rtf();
    DateiFehler f;
    // The bak snapshot needs a path, but the recovery write below runs either way, from the same
    // RTF.
    if (!m_speicher->buch().isEmpty() && !TextSchnappschussSchreiben(*m_fs, m_speicher->buch(), text, f))
        fehlerMelden(Fehlerliste::meldung(f.nummer, f.beschreibung, QStringLiteral("Backup ") + BakPfad(m_speicher->buch())));
    wiederherstellungSchreiben(text);
}

void DokumentController::wiederherstellungSchreiben(const QByteArray &text)
{
    DateiFehler f;
    // The synchronous write reports through the same path as the background write.
    wiederherstellungGemeldet(m_wiederherstellung->schreiben(text, m_speicher->buch(), f), f);
}

void DokumentController::wiederherstellungGemeldet(bool ok, const DateiFehler &f)
{
    // Only the first failure of a run is reported; a success makes the next failure reportable
    // again.
    if (ok) {
        m_wiederherstellungFehler = false;
    } else if (!m_wiederherstellungFehler) {
        m_wiederherstellungFehler = true;
        fehlerMelden(Fehlerliste::meldung(f.nummer, f.beschreibung, QStringLiteral("Wiederherstellung ") + m_wiederherstellung->rtfPfad()));
    }
}

void DokumentController::wiederherstellungEntfernen()
{
    m_wiederherstellung->entfernen();
}

WiederherstellungsFund DokumentController::wiederherstellungFinden() const
{
    return Wiederherstellung::finden(*m_fs, TempOrdner());
}

void DokumentController::wiederherstellungAnbieten(const WiederherstellungsFund &fund)
{
    if (!fund.vorhanden())
        return;
    // The result of beiseitelegen is what the question shows and what is loaded.
    const WiederherstellungsFund beiseite = Wiederherstellung::beiseitelegen(*m_fs, fund);
    if (m_form.dialoge().frage(WiederherstellungsFrage(beiseite)) != Antwort::Ja)
        return;
    // The recovered text goes into the reading room, not into the document.
    m_speicher->dateiladenInLeseraum(beiseite.rtfPfad);
    nachVorgang();
}

void DokumentController::speichernUnter()
{
    m_speicher->speichernUnter();
    nachVorgang();
}

void DokumentController::vorschauExtern()
{
    bool mitAuswahl = false;
    // mitAuswahl, set by the flow, chooses between opening as RTF and the default opener.
    const QString kopie = m_speicher->vorschauExtern(TempOrdner(), mitAuswahl);
    nachVorgang();
    if (kopie.isEmpty())
        return;
    const Ergebnis<> r = mitAuswahl ? m_form.shell().oeffnenAls(kopie, QStringLiteral("application/rtf"))
                                    : m_form.shell().oeffnen(kopie);
    if (!r)
        fehlerMelden(Fehlerliste::meldung(r.fehler(), QStringLiteral("Vorschau")));
}

// After every flow: the form's shared state follows, and what went into
// the error list goes on to the window's list (which lights its lamp).
void DokumentController::nachVorgang()
{
    m_form.setBuch(m_speicher->buch());
    m_form.setText1veraendert(m_aenderung.veraendert());
    m_form.setBackupwarschon(m_aenderung.backupWarSchon(), m_aenderung.backupWarSchonZRaum());
    const QString neu = m_eigeneFehler->text();
    if (!neu.isEmpty()) {
        m_eigeneFehler->setText(QString());
        QStringList eintraege = neu.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The entries go to the window's list in reverse order.
        for (auto it = eintraege.crbegin(); it != eintraege.crend(); ++it) {
            // Everything up to and including the first double space is dropped; for a line "A  B
            // C" only "B  C" goes on.
            const qsizetype p = it->indexOf(QStringLiteral("  "));
            m_form.Fehlerliste(p >= 0 ? it->mid(p + 2) : *it);
        }
    }
    // The lamp is redrawn when the changed state and a red lamp disagree, or when no lamp was
    // drawn yet. A changed document under a grey lamp turns red; a saved one under a red lamp
    // turns grey.
    if (m_aenderung.veraendert() != (m_lampe == QLatin1String("ICONLEDROT")) || m_lampe.isEmpty())
        ledEinAus(m_aenderung.veraendert() ? LedRot : LedGrau);
    m_zeichenFaellig = true;
    // Saved, loaded anew or let go: no recovery file for it any more.
    if (!m_aenderung.veraendert())
        m_wiederherstellung->entfernen();
}

void DokumentController::fehlerMelden(const QString &text)
{
    if (!text.isEmpty())
        m_form.Fehlerliste(text);
}

// ---------------------------------------------------------------- changes

void DokumentController::textGeaendert()
{
    // The count is due after every change, including loads. m_laden then keeps loads from counting
    // as edits.
    m_zeichenFaellig = true;
    if (m_laden > 0)
        return;
    // Only a change the tracker accepts goes on to the recovery file, the form's flag and possibly
    // the red lamp.
    if (!m_aenderung.textGeaendert())
        return;
    m_wiederherstellung->aenderung();
    m_form.setText1veraendert(true);
    if (m_aenderung.ledRotNoetig())
        ledEinAus(LedRot);
}

bool DokumentController::eventFilter(QObject *o, QEvent *e)
{
    // A key release the tracker reports can turn the lamp red. The event still goes on to the box.
    if (o == m_text1 && e->type() == QEvent::KeyRelease && m_aenderung.tasteLosgelassen())
        ledEinAus(LedRot);
    return QObject::eventFilter(o, e);
}

void DokumentController::timer1Tick()
{
    // Every tick asks the tracker; all the work below runs only when it reports a new second.
    const Aenderungsverfolgung::Sekunde s = m_aenderung.takt(m_form.store());
    if (!s.neu)
        return;
    m_wiederherstellung->sekunde();
    // The recovery decides from the text length whether a write is due.
    if (m_aenderung.veraendert() && m_wiederherstellung->faellig(textLaenge()))
        wiederherstellungSchreiben();
    if (QLabel *uhr = m_form.statusPanel(QStringLiteral("UHR")))
        uhr->setText(s.uhrText);
    // Panel 2 is redrawn only when its text changes; an empty text keeps the old one.
    if (!s.panel2.isEmpty() && s.panel2 != m_panel2) {
        m_panel2 = s.panel2;
        panel2Zeichnen();
    }
    // Paragraph snapshots: they read the paragraph at the caret, never the text.
    m_absatz->sekunde();
    // The labels turn red here, and speicherLabel and zuletztLabel reset them.
    if (s.labelsRot) {
        m_label4->setStyleSheet(QStringLiteral("color: red;"));
        m_gespeichert1->setStyleSheet(QStringLiteral("color: red;"));
    }
    // The backups are combined, so that nachVorgang runs at most once per second.
    bool vorgang = false;
    if (s.autoBackup)
        vorgang |= m_speicher->autoSchnappschuss();
    if (s.zwischenraumSichern)
        vorgang |= m_speicher->zwischenraumSichern();
    if (s.minutenwechsel)
        m_speicher->zuletztAktualisieren();
    // The count is the one piece of the text read here, and only after a change.
    if (m_zeichenFaellig)
        zeichenAktualisieren();
    if (vorgang)
        nachVorgang();
    emit m_form.signale().sekunde();
}

void DokumentController::zeichenAktualisieren()
{
    m_zeichenFaellig = false;
    const qint64 n = textLaenge();
    // A count of 0 shows "Leer"; any other goes through ZeichenLabel.
    zeichenLabel(n == 0 ? QStringLiteral("Leer") : ZeichenLabel(n));
}

// ---------------------------------------------------------------- DokumentFenster

QByteArray DokumentController::rtf()
{
    return m_text1 ? RtfSchreiben(*m_text1->document()) : QByteArray();
}

QByteArray DokumentController::zwischenraumRtf()
{
    RichTextBox *notiz = m_form.Text1c();
    return notiz ? RtfSchreiben(*notiz->document()) : QByteArray();
}

// The scratch pad's whole text, a minute after its last change.
void DokumentController::zwischenraumSchnappschuss(const QByteArray &rtf)
{
    // The RTF bytes are turned into a string as Latin-1, byte by byte.
    if (m_absatz)
        m_absatz->inhaltSpeichern(herkunft::Zwischenraum, QString::fromLatin1(rtf));
}

QString DokumentController::zwischenraumZiel(const QString &datei)
{
    return m_form.notizZiel(datei);
}

QString DokumentController::klartext()
{
    return m_text1 ? m_text1->Text() : QString();
}

bool DokumentController::rtfLaden(const QByteArray &rtf, QString &verlust)
{
    if (!m_text1)
        return false;
    // m_laden stays raised during the load, so textGeaendert does not count it as an edit. The
    // progress maps p from 0 to 100 onto 51 to 80, for example p = 50 gives 51 + 14 = 65.
    ++m_laden;
    const RtfLeseErgebnis r = m_text1->RtfLaden(rtf, [this](int p) { fortschritt(51 + p * 29 / 100); });
    --m_laden;
    m_zeichenFaellig = true;
    if (r.abgebrochen)
        return false;
    // verlust is set only on success, empty when nothing was lost.
    verlust = r.vollstaendig ? QString() : r.warnung;
    return true;
}

bool DokumentController::klartextLaden(const QString &text)
{
    if (!m_text1)
        return false;
    ++m_laden;
    const bool ok = m_text1->KlartextLaden(text, [this](int p) { fortschritt(51 + p * 29 / 100); });
    --m_laden;
    m_zeichenFaellig = true;
    return ok;
}

void DokumentController::textLeeren()
{
    if (!m_text1)
        return;
    ++m_laden;
    m_text1->clear();
    --m_laden;
    m_zeichenFaellig = true;
}

qint64 DokumentController::textLaenge()
{
    // characterCount() holds one closing paragraph mark of its own.
    return m_text1 ? qMax(0, m_text1->document()->characterCount() - 1) : 0;
}

void DokumentController::caretAnsEnde()
{
    if (m_text1)
        m_text1->moveCursor(QTextCursor::End);
}

Seite DokumentController::seite() const
{
    return m_form.seiteaktuell();
}

bool DokumentController::seitenpanelSichtbar() const
{
    return m_form.panelSichtbar();
}

void DokumentController::umschaltenTextseite()
{
    m_form.Umschalten(Seite::Text);
}

// The code, undo and backup views show copies; a loaded document is shown
// on the text page.
void DokumentController::codeAnsichtVerbergen()
{
    const Seite s = m_form.seiteaktuell();
    if (s == Seite::Code || s == Seite::Undo || s == Seite::Backup)
        m_form.Umschalten(Seite::Text);
}

void DokumentController::adresszeileBearbeiten()
{
    if (QLineEdit *zeile = m_form.Eingabefeld())
        zeile->setFocus();
}

QString DokumentController::adresszeile() const
{
    return m_form.Eingabefeld() ? m_form.Eingabefeld()->text() : QString();
}

void DokumentController::setAdresszeile(const QString &text)
{
    m_form.Eingabefeld_setzen(text);
}

void DokumentController::fortschritt(int prozent)
{
    // A negative percentage hides the bar.
    if (prozent < 0)
        m_form.fortschrittVerbergen();
    else
        m_form.Fortschrittsanzeige(prozent);
}

void DokumentController::statusMeldung(const QString &text)
{
    // Messages stay 8 seconds; hints stay 3, and an empty hint clears the line.
    m_form.statusleiste()->showMessage(text, 8000);
}

void DokumentController::hinweis(const QString &text)
{
    if (text.isEmpty())
        m_form.statusleiste()->clearMessage();
    else
        m_form.statusleiste()->showMessage(text, 3000);
}

void DokumentController::speicherLabel(const QString &text)
{
    m_gespeichert1->setText(text);
    // The tooltip shows the document path, and clearing the style sheet removes the red that
    // timer1Tick set.
    m_gespeichert1->setToolTip(m_speicher ? m_speicher->buch() : QString());
    m_gespeichert1->setStyleSheet(QString());
}

void DokumentController::zuletztLabel(const QString &text)
{
    m_label4->setText(text);
    m_label4->setStyleSheet(QStringLiteral("color: #008000;"));
}

void DokumentController::zeichenLabel(const QString &text)
{
    m_label5->setText(text);
}

void DokumentController::fensterTitel(const QString &text)
{
    m_form.fenster()->setWindowTitle(text);
}

void DokumentController::statusPanel1(const QString &text, const QString &tooltip)
{
    if (QLabel *p = m_form.statusPanel(QStringLiteral("DATEI"))) {
        p->setText(text);
        p->setToolTip(tooltip);
    }
}

void DokumentController::ledEinAus(int zustand)
{
    m_aenderung.setLedZustand(zustand);
    // The lamp image also depends on whether the document's file exists.
    const bool vorhanden = m_speicher && DateiVorhanden(m_speicher->buch());
    const LedAnzeige a = LedEinAus(zustand, vorhanden, true, false);
    m_lampe = a.panelBild;
    panel2Zeichnen();
    // The window icon uses the same lamp image at 32 pixels.
    QPixmap icon = LampenBild(a.panelBild, 32);
    m_form.fenster()->setWindowIcon(QIcon(icon));
}

// Panel 2 shows the lamp and, beside it, the seconds since the last input.
void DokumentController::panel2Zeichnen()
{
    QLabel *p = m_form.statusPanel(QStringLiteral("SPEICHERN"));
    if (!p)
        return;
    const QPixmap lampe = LampenBild(m_lampe, 16);
    // Room for the 16-pixel lamp plus the text and a 4-pixel gap; the text starts at x = 20.
    const int textBreite = m_panel2.isEmpty() ? 0 : p->fontMetrics().horizontalAdvance(m_panel2) + 4;
    QPixmap bild(16 + textBreite, qMax(16, p->fontMetrics().height()));
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // The lamp is centred vertically when the font is taller than 16 pixels.
    maler.drawPixmap(0, (bild.height() - 16) / 2, lampe);
    if (textBreite > 0) {
        maler.setPen(p->palette().color(QPalette::WindowText));
        maler.setFont(p->font());
        maler.drawText(QRect(20, 0, textBreite, bild.height()), Qt::AlignVCenter | Qt::AlignLeft, m_panel2);
    }
    maler.end();
    p->setPixmap(bild);
}

void DokumentController::textHintergrund(QRgb farbe)
{
    if (!m_text1)
        return;
    QPalette p = m_text1->palette();
    p.setColor(QPalette::Base, QColor(farbe));
    m_text1->setPalette(p);
}

void DokumentController::beschaeftigt(bool ja)
{
    if (ja)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void DokumentController::klang(const QString &name)
{
    m_form.Schalterton(name);
}

void DokumentController::ereignisseVerarbeiten()
{
    // Repaints and timers run, but no key or mouse input is handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DokumentController::ordnerOeffnen(const QString &pfad)
{
    // The shell error's text is reported with number 0.
    if (const Ergebnis<> r = m_form.shell().oeffnen(pfad); !r)
        fehlerMelden(Fehlerliste::meldung(0, r.fehler().text, QStringLiteral("Ordner öffnen")));
}

void DokumentController::leseraumZeigen(const QString &meldung)
{
    m_form.umschaltenZweitfenster(zweitfenster::Leseraum);
    // The guard keeps the message from counting as typing in the reading room.
    const TagWaechter sperre(*m_form.Text1d(), QStringLiteral("0"));
    m_form.Text1d()->setText(meldung);
}

void DokumentController::leseraumLaden(const QByteArray &inhalt, bool alsRtf)
{
    RichTextBox *leseraum = m_form.Text1d();
    const TagWaechter sperre(*leseraum, QStringLiteral("0"));
    // The content goes in as RTF or, after KlartextLesen, as plain text.
    if (alsRtf)
        leseraum->RtfLaden(inhalt);
    else
        leseraum->KlartextLaden(KlartextLesen(inhalt).text);
    // The caret goes to the start, so the reading begins at the top.
    leseraum->setSelStart(0);
}

} // namespace km
