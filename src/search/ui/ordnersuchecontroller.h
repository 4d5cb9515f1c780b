#pragma once

// The folder and file search in the main window: the menu-bar entry
// "Ordner-Datei-Suche" (and with it "Suchin"'s Ja) shows the window
// Form3_Ordnersuche, created on its first use; a path handed over by
// another window (Zielfenster::Ordnersuche) goes into its path line.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

namespace km {

class Form3_Ordnersuche;
class Rahmen;

class OrdnersucheController : public QObject
{
    Q_OBJECT
public:
    explicit OrdnersucheController(Rahmen &rahmen);
    ~OrdnersucheController() override;

    // "Ordner-Datei-Suche": the window in front, its path line with the
    // main window's address line.
    void zeigen();
    // A path handed over by another window.
    void pfadUebernehmen(const QString &pfad);
    // The window, or null before its first use.
    Form3_Ordnersuche *fenster() const;

private:
    Form3_Ordnersuche *fensterZeigen();

    Rahmen &m_r;
    QPointer<Form3_Ordnersuche> m_fenster;
    QDateTime m_start;
    // The newest remembered search text as this window last saw it: a newer
    // one (remembered by another window that opens the search with it) goes
    // into the search field.
    QString m_verlaufStand;
};

} // namespace km
