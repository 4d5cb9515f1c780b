#pragma once

// The document side of the main window: Text1's content, the change
// tracking with its lamp and labels, Timer1, the "&Datei" commands of
// loading and saving, the "Sicherungskopie" menu and the file lists of the
// file menu. Form1 builds one and forwards its hooks here; the flows
// themselves run in Dokumentspeicher.

#include "documents/aenderung.h"
#include "documents/dokumentspeicher.h"
#include "documents/wiederherstellung.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;

namespace km {

class AbsatzController;
class Fehlerliste;
class Rahmen;
class RichTextBox;

class DokumentController : public QObject, public DokumentFenster
{
    Q_OBJECT
public:
    explicit DokumentController(Rahmen &form);
    ~DokumentController() override;

    Dokumentspeicher &speicher() { return *m_speicher; }
    Aenderungsverfolgung &aenderung() { return m_aenderung; }
    // The paragraph undo store (its snapshots run in Timer1's second).
    AbsatzController *absatz() const { return m_absatz.get(); }
    // Runs a row of the window's command table by id ("mnuSpeichern");
    // false when nothing ran.
    bool ausfuehren(const QString &id);
    // Another file system (tests make single steps fail).
    void setDateisystem(Dateisystem *fs);

    // Hooks of Form1.
    void dateiladen(const QString &pfad);
    // Enter in the address line: the save question, then the named file.
    void adresszeileLaden(const QString &text);
    bool speicherfrage();          // the save question before a document change; false = Abbrechen
    bool speichernBeimBeenden();   // Ja at the closing question; false: not saved, stay open
    void sicherungBeimBeenden();   // Buch + "~.bak" with the notice
    void speichernUnter();
    void recentListenEinlesen();   // lists 1-3 into the file menu

    // The recovery file of the work folder. Written now while the text has
    // unsaved changes (the desktop ends the program); removed at a clean exit.
    void wiederherstellungSchreiben();
    // Ending without questions: "~.bak" beside a document and the recovery
    // file from one serialisation of the text (a large one takes seconds).
    void ungesichertesBewahren();
    void wiederherstellungEntfernen();
    Wiederherstellung &wiederherstellung() { return *m_wiederherstellung; }
    // What an earlier run left behind; after the start-up: put it aside and
    // offer it for the reading room.
    WiederherstellungsFund wiederherstellungFinden() const;
    void wiederherstellungAnbieten(const WiederherstellungsFund &fund);

    // One tick of Timer1 (60 ms; the work runs once per second).
    void timer1Tick();
    QTimer *timer1() const { return m_timer1; }

    // What the window shows (tests read it).
    QString lampe() const { return m_lampe; }      // "ICONLEDGRUEN", "ICONLEDROT", "ICONLEDFRAGE"
    QLabel *speicherLabelWidget() const { return m_gespeichert1; }
    QLabel *zuletztLabelWidget() const { return m_label4; }
    QLabel *zeichenLabelWidget() const { return m_label5; }
    // "mnuRecentOrdner", "mnuRecentMerken", "mnuRecent" (the file menu), or
    // any menu of the window's table ("mnuSicherungskopie")
    QMenu *menue(const QString &id) const;
    // The entries of list 1-3 in its menu; lists 1 and 2 end with their own
    // "Öffnen-Liste...", list 3 stands above the file menu's.
    QList<QAction *> listenEintraege(int liste) const;

    // DokumentFenster
    QByteArray rtf() override;
    QString klartext() override;
    QByteArray zwischenraumRtf() override;   // the scratch pad Text1c
    void zwischenraumSchnappschuss(const QByteArray &rtf) override;
    QString zwischenraumZiel(const QString &datei) override;
    bool rtfLaden(const QByteArray &rtf, QString &verlust) override;
    bool klartextLaden(const QString &text) override;
    void textLeeren() override;
    qint64 textLaenge() override;
    void caretAnsEnde() override;
    Seite seite() const override;
    bool seitenpanelSichtbar() const override;
    void umschaltenTextseite() override;
    void codeAnsichtVerbergen() override;
    void adresszeileBearbeiten() override;
    QString adresszeile() const override;
    void setAdresszeile(const QString &text) override;
    void fortschritt(int prozent) override;
    void statusMeldung(const QString &text) override;
    void hinweis(const QString &text) override;
    void speicherLabel(const QString &text) override;
    void zuletztLabel(const QString &text) override;
    void zeichenLabel(const QString &text) override;
    void fensterTitel(const QString &text) override;
    void statusPanel1(const QString &text, const QString &tooltip) override;
    void ledEinAus(int zustand) override;
    void textHintergrund(QRgb farbe) override;
    void beschaeftigt(bool ja) override;
    void klang(const QString &name) override;
    void ereignisseVerarbeiten() override;
    void dateiVermerken(const QString &pfad) override;
    void ordnerOeffnen(const QString &pfad) override;
    void leseraumZeigen(const QString &meldung) override;
    void leseraumLaden(const QByteArray &inhalt, bool alsRtf) override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void speicherNeuAnlegen();
    void befehleVerdrahten();
    void menueAufbauen();
    void listenMenueFuellen(int liste);
    void textGeaendert();
    void nachVorgang();
    void zeichenAktualisieren();
    void panel2Zeichnen();
    void dateiMerken();
    void ordnerMerken();
    void oeffnenListe(const QString &abschnitt);
    void ordnerEintragOeffnen(const QString &ordner);
    void merklisteOeffnen();
    void vorschauExtern();
    void fehlerMelden(const QString &text);

    Rahmen &m_form;
    RichTextBox *m_text1;
    Dateisystem *m_fs;
    Aenderungsverfolgung m_aenderung;
    std::unique_ptr<Fehlerliste> m_eigeneFehler; // the flows' entries, passed on to the window's list
    std::unique_ptr<Dokumentspeicher> m_speicher;
    std::unique_ptr<Wiederherstellung> m_wiederherstellung;
    std::unique_ptr<AbsatzController> m_absatz;
    bool m_wiederherstellungFehler = false; // the last write failed (reported once)
    void wiederherstellungSchreiben(const QByteArray &text);
    void wiederherstellungGemeldet(bool ok, const DateiFehler &f);
    QTimer *m_timer1 = nullptr;
    QLabel *m_gespeichert1 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_led1b = nullptr;
    QPointer<QMenu> m_recent[3];   // menus of lists 1-3
    QString m_lampe;
    QString m_panel2;              // seconds since the last input, beside the lamp
    int m_laden = 0;               // > 0: the program changes Text1 itself
    bool m_zeichenFaellig = true;  // the character count waits for the next second
};

} // namespace km
