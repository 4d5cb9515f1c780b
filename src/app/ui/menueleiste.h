#pragma once

// Menu bar, toolbar (Menuladen), the pop-up command list and the window keys
// of the main window, all built from the one command table. Menus refresh
// their captions, check marks and enabled state when they open; rows whose
// subsystem is missing or that do nothing are not shown.

#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace km {

class Befehlstabelle;
class Form1;

class Menueleiste : public QObject
{
    Q_OBJECT
public:
    Menueleiste(Form1 &form, Befehlstabelle &tabelle, QMenuBar *leiste, QToolBar *symbolleiste);
    ~Menueleiste() override;

    // The menu bar from the table (again).
    void menuesAufbauen();
    // Entries for rows registered since the menus were built, each at its
    // row's place (the table calls this after every registration). Rows a
    // controller shows in a menu it fills itself are left to it.
    void eintraegeNachtragen(const QStringList &ids);
    // Menuladen: toolbar buttons, pictures, captions and the pop-up list.
    void menuladen();
    // Brings one menu up to date (what opening it does).
    void menueAktualisieren(const QString &menueId);
    QMenu *menue(const QString &menueId) const { return m_menues.value(menueId.toCaseFolded()); }
    QAction *aktion(const QString &id) const { return m_aktionen.value(id.toCaseFolded()); }
    QAction *knopf(const QString &wort) const { return m_knoepfe.value(wort.toCaseFolded()); }

    // All toolbar buttons but the last disabled (pages without a text area).
    void symbolleisteAktiv(bool an);
    // The pop-up command list under the toolbar button of `wort`.
    void popupZeigen(const QString &wort);
    // Customising: the question, then our arrangement dialog or the standard.
    void anpassen();
    void icongroesse();
    // The tooltips renewed when the mouse enters the toolbar (hover reset).
    void tooltipsErneuern();
    // The key filter of the window (key release, before the control is done).
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void menueBauen(QMenu *menue, const QString &menueId);
    void eintraegeErgaenzen(QMenu *menue, const QString &menueId);
    void popupAusfuehren(const QString &tag);

    Form1 &m_form;
    Befehlstabelle &m_tabelle;
    QPointer<QMenuBar> m_leiste;
    QPointer<QToolBar> m_symbolleiste;
    QHash<QString, QMenu *> m_menues;     // case-folded id -> menu
    QHash<QString, QAction *> m_aktionen; // case-folded id -> entry
    QHash<QString, QAction *> m_knoepfe;  // case-folded word -> toolbar button
    QSet<QString> m_nachzutragen;         // case-folded ids; empty = every row
    QMenu *m_popup = nullptr;
    bool m_escNurFortschritt = false;
    const QEvent *m_letztesEreignis = nullptr;
    QPointer<QWidget> m_letzterEmpfaenger;
    // Keys pressed while this window had the focus: a release acts only
    // when its press was seen here (the Esc that closed a dialog or a
    // drop-down never reaches the window's keys), with the modifiers held
    // at the press (Ctrl let go before the key still counts).
    QHash<int, Qt::KeyboardModifiers> m_gedrueckt;
};

} // namespace km
