#pragma once

// Shortcuts of the main window: the program symbol toggles of
// "Einstellungen" (desktop, autostart, start menu; the applications list)
// with their check marks, and the document's shortcut of "&Bearbeiten".
// Registers its rows when created.

#include <QObject>

namespace km {

class Rahmen;
struct SymbolDienste;

class VerknuepfungController : public QObject
{
    Q_OBJECT
public:
    explicit VerknuepfungController(Rahmen &form);

    // Items 1 to 3: the program symbol; 4: the applications list entry (forced).
    void programmSymbol(int punkt);
    // The document's shortcut at location 1 to 6.
    void dokumentSymbol(const QString &dokument, int ort);

private:
    Rahmen &m_form;
};

} // namespace km
