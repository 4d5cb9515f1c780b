#pragma once

// "Symbolleiste anpassen": show or hide each button, move it up or down,
// put a separator before it, or go back to the standard arrangement. The
// arrangement is stored in section "Symbolleiste", value "Toolbar1".

#include <QDialog>

class QListWidget;

namespace km {

class SettingsStore;

class SymbolleisteDialog : public QDialog
{
    Q_OBJECT
public:
    SymbolleisteDialog(SettingsStore &store, QWidget *parent = nullptr);
    void accept() override;

private:
    void verschieben(int richtung);
    SettingsStore &m_store;
    QListWidget *m_liste = nullptr;
};

} // namespace km
