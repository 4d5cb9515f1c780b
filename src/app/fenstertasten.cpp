/*
 * Turns a released key, its modifiers and the window's state (page, side panel, colour filler)
 * into the id of a command-table row to run, or "" so the focused control keeps the key.
 * nachTasteAufraeumen then tells the caller whether the after-key cleanup runs.
 */
#include "app/fenstertasten.h"

#include "app/seitenwechsel.h"

#include <Qt>

namespace km {

QString fenstertaste(int key, bool ctrl, bool shift, bool alt, bool keypad, const Tastenlage &lage)
{
    // nurCtrl excludes Shift and Alt. For example, Ctrl+3 gives key - Key_0 = 3, so the result is
    // "Einfuegetext3". The switch has no digit cases, so other modifier mixes on digits end in "".
    const bool nurCtrl = ctrl && !shift && !alt;

    // Ctrl+1 ... Ctrl+9, Ctrl alone as modifier (the number row or the pad).
    if (nurCtrl && key >= Qt::Key_1 && key <= Qt::Key_9)
        return QStringLiteral("Einfuegetext") + QString::number(key - Qt::Key_0);

    switch (key) {
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Z:
        // Only Alt+Z without Ctrl opens the menu; Ctrl+Alt+Z returns "".
        return (alt && !ctrl) ? QStringLiteral("mnuZwischenraum") : QString();
    case Qt::Key_F10:
        // Any Ctrl makes F10 open the menu, whatever else is held. Plain, Shift or Alt F10 runs
        // "Unter".
        if (ctrl)
            return QStringLiteral("mnuZwischenraum");
        return QStringLiteral("Unter");
    case Qt::Key_D:
        return nurCtrl ? QStringLiteral("Drucken") : QString();
    case Qt::Key_Q:
        return nurCtrl ? QStringLiteral("Text") : QString();
    // Ctrl itself only matters while the colour filler is on.
    case Qt::Key_Control:
        // The release of Ctrl itself.
        return lage.farbfueller ? QStringLiteral("FarbeMitStrg") : QString();
    case Qt::Key_Left:
        return (ctrl && lage.seite == Seite::Web) ? QStringLiteral("WebZurueck") : QString();
    case Qt::Key_Right:
        return (ctrl && lage.seite == Seite::Web) ? QStringLiteral("WebVor") : QString();
    // Plus and minus count only from the numeric pad with Ctrl. Shift and Alt are not checked.
    case Qt::Key_Minus:
        return (ctrl && keypad) ? QStringLiteral("2p kleiner") : QString();
    case Qt::Key_Plus:
        return (ctrl && keypad) ? QStringLiteral("2p größer") : QString();
    case Qt::Key_W:
        return nurCtrl ? QStringLiteral("StrgW") : QString();
    case Qt::Key_F1:
        // With Ctrl, F1 acts like Ctrl+W. F1 to F3 otherwise ignore Shift and Alt, and they pick
        // the Label15 rows while the side panel is shown.
        if (ctrl)
            return QStringLiteral("StrgW");
        return lage.zweitfenster ? QStringLiteral("Label15.Kopieren") : QStringLiteral("Kopieren");
    case Qt::Key_F2:
        return lage.zweitfenster ? QStringLiteral("Label15.Einfuegen") : QStringLiteral("Einfuegen");
    case Qt::Key_F3:
        // Ctrl+F3 is the search line, not the source line.
        if (ctrl)
            return QStringLiteral("key:Ctrl+F3");
        return lage.zweitfenster ? QStringLiteral("Label15.Quelle") : QStringLiteral("Quellzeile");
    case Qt::Key_F4:
        // The date and insert text 1 (rows of the insert-text menu).
        return (ctrl || shift || alt) ? QString() : QStringLiteral("key:F4");
    case Qt::Key_F12:
        return ctrl ? QStringLiteral("Label15.TextPlus") : QString();
    case Qt::Key_F5:
        // Ctrl wins over Shift and Alt. Plain F5 goes through the key row "key:F5", and Shift+F5
        // or Alt+F5 return "".
        if (ctrl)
            return QStringLiteral("NaechstesDesign");
        return (shift || alt) ? QString() : QStringLiteral("key:F5");
    default:
        return QString();
    }
}

bool nachTasteAufraeumen(const QString &id, bool escNurFortschritt)
{
    // Returns false only for Esc when it just hid the progress bar. Every other id, "" included,
    // gives true.
    return !(id == QLatin1String("Esc") && escNurFortschritt);
}

} // namespace km
