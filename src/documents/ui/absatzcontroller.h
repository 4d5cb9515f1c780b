#pragma once

// The paragraph undo store in the main window: the snapshot steps of
// Timer1's once-per-second work (typing in the document and the side panel,
// a keyboard paste), the snapshots handed over by other parts (a filtered
// paste, the scratch pad after its minute), the Undo page (page 10) with
// its button "Undo löschen..." and the commands "Undo-Seite",
// "letzte Eingaben, Absätze" and "Undo...  (max. Anzahl, Absätze)".
// The document controller owns it and runs its second; the stores and
// their rules live in km_core (Absatzspeicher, Absatzdatei, UndoSeite).

#include "documents/absatzausloeser.h"
#include "documents/absatzdatei.h"
#include "documents/absatzschritt.h"
#include "documents/absatzspeicher.h"

#include <QObject>
#include <QPointer>

class QPushButton;

namespace km {

class Aenderungsverfolgung;
class Rahmen;
class RichTextBox;

class AbsatzController : public QObject
{
    Q_OBJECT
public:
    AbsatzController(Rahmen &form, Aenderungsverfolgung &aenderung);
    ~AbsatzController() override;

    // One second of Timer1 (the document controller calls it once per new
    // second): the side panel's and the document's typing snapshots and the
    // keyboard paste, in that order.
    void sekunde();

    // Undo_speichern with a content of its own (the scratch pad's whole
    // text, plain text or an RTF document) and the origin herkunft.
    void inhaltSpeichern(const QString &herkunft, const QString &inhalt);
    // After a filtered paste into a selection of feld: the paragraph at its
    // caret with the origin art ("Einfügen").
    void einfuegeSchnappschuss(QWidget *feld, const QString &art);

    // Undo_lesen: the Undo page into Text1b.
    void seiteFuellen();
    // "Undo löschen..." (left button) and the maximum count (right button,
    // menu entry).
    void loeschen();
    void maximumFragen();

    Absatzspeicher &speicher() { return m_speicher; }
    Absatzausloeser &ausloeser() { return m_ausloeser; }
    Absatzdatei &datei() { return m_datei; }
    QPushButton *knopf() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void befehleSetzen();
    Textfeld fokusFeld() const;
    RichTextBox *fokusBox() const;
    Textstelle stelle(RichTextBox *box) const;
    Absatzausloeser::Ausfuehrung ausfuehren(const Absatzausloeser::Auftrag &a, RichTextBox *box);
    void labelNachSchnappschuss(RichTextBox *box);
    void fehlerMelden(const QString &meldung);
    void dateifehlerMelden();

    Rahmen &m_form;
    Aenderungsverfolgung &m_aenderung;
    Absatzdatei m_datei;
    Absatzspeicher m_speicher;
    Absatzausloeser m_ausloeser;
    QPointer<QPushButton> m_knopf;   // "Undo löschen...", owned by the page area
    int m_fortschritt = 0;
};

} // namespace km
