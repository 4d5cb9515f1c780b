/*
 * Decides, once per timer second, when the paragraph undo store takes a snapshot, and hands each
 * snapshot to a function the caller supplies. taste marks a keyboard paste. sekunde checks
 * side-panel typing first, then a pending paste, then document typing. It counts seconds in m_zeit
 * (document) and m_zeit2 (side panel) and reads the change count from the shared
 * Aenderungsverfolgung. ausfuehrenUndMerken clears that count when a paragraph was taken, and
 * clears both timers and the paste flag once a snapshot was stored.
 */
#include "documents/absatzausloeser.h"

#include "documents/aenderung.h"
#include "documents/absatzspeicher.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace km {

namespace {
constexpr int kTakt = 3;        // every third second
constexpr int kMindestmenge = 50; // more change events than this
} // namespace

Absatzausloeser::Absatzausloeser(Aenderungsverfolgung &verfolgung) : m_verfolgung(verfolgung) {}

bool Absatzausloeser::taste(const QKeyEvent &e)
{
    if (e.type() != QEvent::KeyPress || !e.matches(QKeySequence::Paste))
        return false;
    m_einfuegen = true;
    return true;
}

void Absatzausloeser::ausfuehrenUndMerken(const Auftrag &a, const Ausfuehren &ausfuehren)
{
    const Ausfuehrung r = ausfuehren(a);
    if (r.absatzGenommen)
        m_verfolgung.setEingabemenge(0);
    if (r.gespeichert) {
        m_zeit = 0;
        m_zeit2 = 0;
        m_einfuegen = false;
    }
}

void Absatzausloeser::sekunde(bool seitenfeldGezeigt, Textfeld fokus, const Ausfuehren &ausfuehren)
{
    if (seitenfeldGezeigt && (fokus == Textfeld::Zwischenraum || fokus == Textfeld::Leseraum)) {
        ++m_zeit2;
        // With kTakt 3, only the values 3, 6, 9 and so on of m_zeit2 qualify, and a snapshot needs
        // more than 50 counted changes at that moment; exactly 50 is not enough.
        if (m_zeit2 % kTakt == 0 && m_verfolgung.eingabemenge() > kMindestmenge)
            ausfuehrenUndMerken({fokus == Textfeld::Zwischenraum ? herkunft::Zwischenraum : herkunft::Leseraum, false},
                                ausfuehren);
    }
    if (!m_verfolgung.veraendert())
        return;
    if (m_einfuegen) {
        m_einfuegen = false;
        m_verfolgung.setEingabemenge(0);
        // A paste becomes a snapshot only when m_zeit has counted at least one changed second
        // since the last stored snapshot; either way the paste flag and the change count are
        // cleared.
        if (m_zeit > 0) {
            if (fokus == Textfeld::Dokument) {
                m_zeit = 0;
                ausfuehrenUndMerken({herkunft::StrgV, true}, ausfuehren);
            } else if (fokus == Textfeld::Zwischenraum) {
                m_zeit2 = 0;
                ausfuehrenUndMerken({herkunft::StrgVZwischenraum, true}, ausfuehren);
            }
        }
    }
    ++m_zeit;
    if (m_zeit % kTakt == 0 && m_verfolgung.eingabemenge() > kMindestmenge)
        ausfuehrenUndMerken({herkunft::Eingabe, false}, ausfuehren);
}

} // namespace km
