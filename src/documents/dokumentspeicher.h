#pragma once

// Loading, saving, New, Save as, move out ("Auslagern...") and the
// snapshots of the one document of the main window. The flows run here
// against injected services; the window supplies the text control's
// content and shows what it is told through DokumentFenster.
//
// Wiring in the main window:
//   Text1 change event      -> Aenderungsverfolgung::textGeaendert(); if it
//                              counted and ledRotNoetig(): LED_EinAus(1)
//   key released           -> tasteLosgelassen(); true: LED_EinAus(1)
//   Timer1 (60 ms)         -> takt(); with .neu: panels 2/3, labels red,
//                              .autoBackup -> autoSchnappschuss(),
//                              .zwischenraumSichern -> zwischenraumSichern(),
//                              .minutenwechsel -> zuletztAktualisieren()
//   LED_EinAus(state)      -> LedEinAus(state, DateiVorhanden(buch()), ...)
//   menus, toolbar, keys   -> the operations below (rows: befehle.h)

#include "app/seite.h"
#include "documents/aenderung.h"
#include "documents/dateisystem.h"
#include "base/textformat.h"
#include "base/dialoge.h"

#include <QRgb>
#include <QString>

namespace km {

class Fehlerliste;
class SettingsStore;
class Uhr;

// The window side. Form1 implements it; everything but the content of the
// text control has a harmless default, so a test overrides what it watches.
class DokumentFenster
{
public:
    virtual ~DokumentFenster() = default;

    // Content of the document control Text1.
    virtual QByteArray rtf() = 0;                  // as RTF
    virtual QString klartext() = 0;                // as plain text, "\n" line breaks
    // Loads into Text1 (the change guard is off meanwhile). verlust: what the
    // reader could not take over ("" when nothing). false: the user stopped
    // the load (Esc) and Text1 still holds its previous content.
    virtual bool rtfLaden(const QByteArray &rtf, QString &verlust) = 0;
    virtual bool klartextLaden(const QString &text) = 0;
    virtual void textLeeren() {}
    virtual qint64 textLaenge() { return klartext().size(); }
    virtual void caretAnsEnde() {}
    // Scratch pad as RTF; "" when it has none.
    virtual QByteArray zwischenraumRtf() { return QByteArray(); }
    // The file the scratch pad goes to instead of `datei` ("" = none): a
    // stored pad that was not loaded is never overwritten.
    virtual QString zwischenraumZiel(const QString &datei) { return datei; }
    // The focused text control for the external preview.
    virtual QByteArray fokusInhalt(bool &richText) { richText = true; return rtf(); }
    // Reading room (Text1d).
    virtual void leseraumZeigen(const QString &meldung) { Q_UNUSED(meldung); }
    virtual void leseraumLaden(const QByteArray &inhalt, bool alsRtf) { Q_UNUSED(inhalt); Q_UNUSED(alsRtf); }

    // Pages.
    virtual Seite seite() const { return Seite::Text; }
    virtual bool seitenpanelSichtbar() const { return false; }
    virtual void umschaltenTextseite() {}
    virtual void zwischenraumAnsichtVerlassen() {}
    virtual void codeAnsichtVerbergen() {}
    virtual void undoKnopfVerbergen() {}

    // Address line.
    virtual QString adresszeile() const = 0;
    virtual void setAdresszeile(const QString &text) { Q_UNUSED(text); }
    virtual void adresszeileBearbeiten() {} // focus the line for editing
    virtual void adresszeileFarbe(QRgb hintergrund) { Q_UNUSED(hintergrund); } // 0 = info background

    // What the window shows.
    virtual void fortschritt(int prozent) { Q_UNUSED(prozent); } // -1 hides
    virtual void statusMeldung(const QString &text) { Q_UNUSED(text); } // a short note in the status bar
    virtual void hinweis(const QString &text) { Q_UNUSED(text); } // notice box, "" hides
    virtual void speicherLabel(const QString &text) { Q_UNUSED(text); }
    virtual void zuletztLabel(const QString &text) { Q_UNUSED(text); }
    virtual void zeichenLabel(const QString &text) { Q_UNUSED(text); }
    virtual void fensterTitel(const QString &text) { Q_UNUSED(text); }
    virtual void statusPanel1(const QString &text, const QString &tooltip) { Q_UNUSED(text); Q_UNUSED(tooltip); }
    virtual void ledEinAus(int zustand) { Q_UNUSED(zustand); }
    virtual void ladeFarbe(QRgb farbe) { Q_UNUSED(farbe); }       // text background and notice while loading
    virtual void textHintergrund(QRgb farbe) { Q_UNUSED(farbe); } // white, light red for ".bak"
    virtual void beschaeftigt(bool ja) { Q_UNUSED(ja); }         // busy pointer
    virtual void klang(const QString &name) { Q_UNUSED(name); }   // switch sound
    virtual void warten(int ms) { Q_UNUSED(ms); }
    virtual void ereignisseVerarbeiten() {}
    virtual void reiterSetzen(const QString &pfad) { Q_UNUSED(pfad); } // selected file tab (New)

    // Lists (recent lists and memo list).
    virtual int merklistenPosition(const QString &pfad) const { Q_UNUSED(pfad); return 0; }
    // "Recent_Liste"/"Recent00" is already written: compact the recent lists
    // and record the file in the memo list.
    virtual void dateiVermerken(const QString &pfad) { Q_UNUSED(pfad); }
    virtual void ordnerOeffnen(const QString &pfad) { Q_UNUSED(pfad); } // file browser
    virtual void zwischenraumSchnappschuss(const QByteArray &rtf) { Q_UNUSED(rtf); } // paragraph store
};

struct DokumentDienste
{
    Dateisystem &fs;
    Dialoge &dialoge;
    const Uhr &uhr;
    SettingsStore &einstellungen;
    Fehlerliste &fehler;
    QString merkdatei;          // "Merkliste.txt": no external-change guard
    QString zwischenraumDatei;  // Kritzmappe3_Zwischenraum.rtf in the work folder
};

class Dokumentspeicher
{
public:
    enum class Ausgang { Erledigt, Abgebrochen, Fehler };

    Dokumentspeicher(DokumentDienste dienste, Aenderungsverfolgung &aenderung, DokumentFenster &fenster);

    // Buch: the document's path ("" when none).
    QString buch() const { return m_buch; }
    void setBuch(const QString &pfad) { m_buch = pfad; }
    // The stamp of the document as last loaded or saved (tag of Speichern1b).
    QString stempel() const { return m_stempel; }
    void setStempel(const QString &s) { m_stempel = s; }
    // Encoding and line ending of a plain-text document.
    Textformat textformat() const { return m_format; }
    void setTextformat(const Textformat &f) { m_format = f; }
    // The last rolling copy written ("" when none).
    QString letzteSicherungskopie() const { return m_letzteKopie; }
    bool ladeverlust() const { return m_ladeverlust; }

    // Dateiladen (14 steps).
    Ausgang dateiladen(const QString &pfad);
    // DateiladeninLeseraum: 2 = nothing to load, 1 = load attempted.
    int dateiladenInLeseraum(const QString &pfad);
    // A path confirmed in the address line.
    Ausgang adresszeileLaden(const QString &text);
    // "Ö&ffnen..." and "Öffnen im Zweitfenster...". zeigeImWeb: the web page
    // is current (an existing file is then shown there); webOrdner gets the
    // file or folder to show in the web view, "" for none.
    Ausgang oeffnen(bool webseiteAktuell, QString &webZiel);
    Ausgang oeffnenImZweitfenster();
    // "&Neu".
    Ausgang neu();
    // "&Speichern" (12 steps), "Speichern &unter...", "Auslagern...".
    Ausgang speichern();
    Ausgang speichernUnter();
    Ausgang auslagern();
    // The save question (only with unsaved changes; otherwise nothing is
    // asked and Antwort::OK comes back). Ja saves.
    Antwort speicherFrage();
    // The save question before the text is replaced: false on Abbrechen, and
    // on Ja when the save was cancelled or failed.
    bool speicherFrageWeiter();
    // Save with an empty address line: "Datei-Namen reparieren?".
    void adresszeileReparieren();

    // "~.bak" with notice; false when nothing was written.
    bool textSchnappschuss();
    // The automatic snapshot of Timer1 (document and a changed scratch pad).
    bool autoSchnappschuss();
    // The scratch pad one minute after its last change.
    bool zwischenraumSichern();
    // "Vorschau   (im externen Programm)...": asks and writes the copy.
    // Returns the copy's path ("" when cancelled or failed); mitAuswahl: Ja
    // (open with the program chooser) rather than Nein (word processor).
    QString vorschauExtern(const QString &tempOrdner, bool &mitAuswahl);

    // Save label and last-saved label refresh; return the new caption.
    QString speicherLabelAktualisieren(const QString &pfad = QString());
    QString zuletztAktualisieren();

private:
    bool aufTextseiteWechseln(const QString &titel);
    bool externGeaendertFragen(const QString &ziel);
    bool dateiSchreiben(const QString &ziel, bool rollendeKopie, DateiFehler &f);
    void schreibfehlerMelden(const QString &ziel, const DateiFehler &f, const QString &vorgang);
    void speichernAbschluss(const QString &ziel, const QString &vorgang);
    void gespeichertVermerken(const QString &pfad);
    void ladeAnzeigeEntfernen();
    void ladenZuruecknehmen();
    void fehler(const DateiFehler &f, const QString &vorgang);
    QString produkt() const;

    DokumentDienste m_d;
    Aenderungsverfolgung &m_aenderung;
    DokumentFenster &m_f;
    QString m_buch;
    QString m_stempel;
    Textformat m_format;
    QString m_letzteKopie;
    bool m_ladeverlust = false;
    int m_dokumentzahl = 0;
};

} // namespace km
