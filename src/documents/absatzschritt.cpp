/*
 * Turns one snapshot order into a Schnappschuss, taken from the clipboard RTF or from the
 * paragraph at the caret, and stores it in Absatzspeicher. It also builds the label text shown
 * after a snapshot.
 */
#include "documents/absatzschritt.h"

#include "documents/absatzausschnitt.h"
#include "documents/absatzspeicher.h"

namespace km {

Schrittergebnis SchnappschussAusfuehren(Absatzspeicher &speicher, const Absatzausloeser::Auftrag &auftrag,
                                         const Textstelle &stelle, const std::function<QByteArray()> &zwischenablageRtf)
{
    Schrittergebnis r;
    if (speicher.maximum() == 0 || !stelle.doc)
        return r;
    Schnappschuss s;
    if (auftrag.zwischenablage) {
        s = Schnappschuss::zwischenablage(zwischenablageRtf ? zwischenablageRtf() : QByteArray());
    } else {
        const Absatzausschnitt a = AbsatzAmCursor(*stelle.doc, stelle.selStart, stelle.selLaenge);
        s = Schnappschuss::absatz(a.rtf, a.text);
        // This is set even when speichern skips a duplicate, so the caller still clears the change
        // count.
        r.ausfuehrung.absatzGenommen = true;
    }
    const Absatzspeicher::Ergebnis e = speicher.speichern(auftrag.herkunft, s);
    r.ausfuehrung.gespeichert = e.gespeichert;
    r.fehler = e.fehler;
    return r;
}

QString UndoLabel(const QString &caption, const QString &auswahl)
{
    // Example: selection "abc" and caption "12 Zeichen" give "12 Zeichen Undo: ...abc".
    const QString teil = QStringLiteral("Undo: ...") + auswahl.right(30);
    return caption.contains(QLatin1String("Undo")) ? teil : caption + QLatin1Char(' ') + teil;
}

} // namespace km
