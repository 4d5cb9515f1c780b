#pragma once

// Our open-with chooser: the installed programs for a file's type (from
// the .desktop files, the default program first), "Anderes Programm..." for
// any executable, "Öffnen" and "Abbrechen". The caller starts what
// aufruf() gives (program and arguments, never a command line).

#include "platform/anwendungen.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace km {

class OeffnenMitDialog : public QDialog
{
    Q_OBJECT
public:
    OeffnenMitDialog(const QString &pfad, const QList<Anwendung> &anwendungen, QWidget *parent = nullptr);

    // Program and arguments of the chosen row ({} when none is chosen).
    QStringList aufruf() const;
    QListWidget *liste() const { return m_liste; }
    // Adds an executable as a row and selects it (what "Anderes Programm..." does).
    void programmHinzufuegen(const QString &programm);

private:
    void anderesProgramm();

    QString m_pfad;
    QList<Anwendung> m_anwendungen;
    QListWidget *m_liste;
    QPushButton *m_oeffnen;
};

} // namespace km
