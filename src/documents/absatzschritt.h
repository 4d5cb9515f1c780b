#pragma once

// One snapshot the main timer asks for (Undo_speichern with the empty
// content or "RTF"): from the focused rich-text control or the clipboard
// into the paragraph undo store.

#include "documents/absatzausloeser.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QTextDocument;

namespace km {

class Absatzspeicher;

// The focused text control as the snapshot sees it.
struct Textstelle
{
    QTextDocument *doc = nullptr;  // nullptr: the focused control is no rich-text control
    int selStart = 0;
    int selLaenge = 0;
};

struct Schrittergebnis
{
    Absatzausloeser::Ausfuehrung ausfuehrung;
    QString fehler;     // error-list message ("" = none)
};

// Nothing while snapshots are off or no rich-text control has the focus;
// otherwise the paragraph at the selection (auftrag.zwischenablage false) or
// the clipboard's RTF (zwischenablageRtf, asked only then) is stored with
// the order's origin.
Schrittergebnis SchnappschussAusfuehren(Absatzspeicher &speicher, const Absatzausloeser::Auftrag &auftrag,
                                         const Textstelle &stelle, const std::function<QByteArray()> &zwischenablageRtf);

// The character count label after a snapshot (lower button bar shown):
// "Undo: ..." + the last 30 characters of the selected text when the label
// already shows "Undo", else that appended to it with a blank before.
QString UndoLabel(const QString &caption, const QString &auswahl);

} // namespace km
