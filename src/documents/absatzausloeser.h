#pragma once

// When the paragraph undo store takes a snapshot: the steps of the main
// timer's once-per-second work (typing in the document, typing in the side
// panel, a keyboard paste). The window feeds the key presses of its text
// controls and runs the snapshots this class asks for.

#include <QString>

#include <functional>

class QKeyEvent;

namespace km {

class Aenderungsverfolgung;

// The text area that last had the focus (Textfocus), as far as the
// snapshots care.
enum class Textfeld { Dokument, Zwischenraum, Leseraum, Anderes };

class Absatzausloeser
{
public:
    explicit Absatzausloeser(Aenderungsverfolgung &verfolgung);

    // A key press in a text control. A paste (the platform's paste keys,
    // QKeySequence::Paste) is recorded for the next second; true when it was one.
    bool taste(const QKeyEvent &e);
    bool einfuegenVermerkt() const { return m_einfuegen; }

    struct Auftrag
    {
        QString herkunft;
        bool zwischenablage = false; // the clipboard's RTF; otherwise the paragraph at the caret
    };
    struct Ausfuehrung
    {
        bool absatzGenommen = false; // the paragraph was taken (Eingabemenge back to 0)
        bool gespeichert = false;    // a snapshot was stored
    };
    using Ausfuehren = std::function<Ausfuehrung(const Auftrag &)>;

    // One second of Timer1 (call only when Aenderungsverfolgung::takt says
    // it is a new second): side panel typing, the keyboard paste and the
    // document typing, in that order; ausfuehren takes each snapshot.
    void sekunde(bool seitenfeldGezeigt, Textfeld fokus, const Ausfuehren &ausfuehren);

    // ZeitvergangeneEingabeUndo, ZeitvergangeneEingabeUndo2.
    int zeitDokument() const { return m_zeit; }
    int zeitSeitenfeld() const { return m_zeit2; }

private:
    void ausfuehrenUndMerken(const Auftrag &a, const Ausfuehren &ausfuehren);

    Aenderungsverfolgung &m_verfolgung;
    bool m_einfuegen = false;
    int m_zeit = 0;
    int m_zeit2 = 0;
};

} // namespace km
