#pragma once

// "Symbolleiste anpassen": show or hide each button, move it up or down,
// put a separator before it, or go back to the standard arrangement. The
// arrangement is stored in section "Symbolleiste", value "Toolbar1".
// Only the words whose command exists are listed; the others keep their
// place and state in the stored arrangement.

#include "app/symbolleiste.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>

class QListWidget;

namespace km {

class SettingsStore;

class SymbolleisteDialog : public QDialog
{
    Q_OBJECT
public:
    // `vorhanden` tells whether a word's command exists (empty: every word).
    SymbolleisteDialog(SettingsStore &store, QWidget *parent = nullptr,
                       std::function<bool(const QString &)> vorhanden = {});
    void accept() override;
    QListWidget *liste() const { return m_liste; }

private:
    void fuellen(const symbolleiste::Anordnung &a);
    void verschieben(int richtung);
    SettingsStore &m_store;
    std::function<bool(const QString &)> m_vorhanden;
    QListWidget *m_liste = nullptr;
    // Words not listed, with their place in the arrangement.
    QList<QPair<int, symbolleiste::Anordnung::Eintrag>> m_verborgen;
};

} // namespace km
