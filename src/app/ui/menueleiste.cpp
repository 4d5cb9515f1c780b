/*
 * Builds the main window's menu bar, hidden pop-up menus and toolbar from the command table, and
 * turns key releases into commands. menuesAufbauen creates one QMenu per top-level row. menueBauen
 * fills each menu through eintraegeErgaenzen and hooks its aboutToShow to menueAktualisieren,
 * which pulls captions, enabled, checked and visible state from the table's menueStand. menuladen
 * rebuilds the toolbar and its pop-up command list from the stored arrangement. An
 * application-wide event filter records each key press with its modifiers, then on release maps
 * the key to a command id through fenstertaste and runs it. All lookup maps are keyed by
 * case-folded ids.
 */
#include "app/ui/menueleiste.h"
#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "app/fenstertasten.h"
#include "app/symbolleiste.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "app/ui/symbolleistedialog.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace km {

namespace {

// Every key of m_menues, m_aktionen, m_knoepfe and m_nachzutragen goes through this, so "MenuWeb"
// and "menuweb" find the same entry.
QString k(const QString &id) { return id.toCaseFolded(); }

} // namespace

Menueleiste::Menueleiste(Form1 &form, Befehlstabelle &tabelle, QMenuBar *leiste, QToolBar *symbolleiste)
    : QObject(&form), m_form(form), m_tabelle(tabelle), m_leiste(leiste), m_symbolleiste(symbolleiste)
{
    // Installed on the application rather than the window, so key events of every child control
    // pass through eventFilter; the destructor removes it again.
    qApp->installEventFilter(this);
    if (m_symbolleiste) {
        m_symbolleiste->setObjectName(QStringLiteral("Toolbar1"));
        m_symbolleiste->setMovable(false);
        m_symbolleiste->setFloatable(false);
        m_symbolleiste->setContextMenuPolicy(Qt::PreventContextMenu);
        // A separate filter on the toolbar catches double clicks, which open the customising
        // question.
        m_symbolleiste->installEventFilter(this);
    }
}

Menueleiste::~Menueleiste()
{
    qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------- menus

void Menueleiste::menuesAufbauen()
{
    if (!m_leiste)
        return;
    // Clearing the bar drops its actions. Menus parented to the bar are deleted below, and
    // submenus go with their parent menu.
    m_leiste->clear();
    for (QMenu *m : std::as_const(m_menues))
        if (m && m->parent() == m_leiste)
            m->deleteLater();
    m_menues.clear();
    // Emptying both maps is required: eintraegeErgaenzen skips any id it still finds here, so
    // stale entries would leave the new menus empty.
    m_aktionen.clear();
    // The empty id asks the table for the top-level rows.
    for (const Befehl *b : m_tabelle.menue(QString())) {
        if (b->versteckt) {
            // The pop-up menus ("MenuWeb", "Maus", ...) are built like the
            // others but never shown in the menu bar.
            if (b->art == Art::Menue) {
                auto *m = new QMenu(b->text, m_leiste);
                m->setObjectName(b->id);
                m_menues.insert(k(b->id), m);
                menueBauen(m, b->id);
            }
            continue;
        }
        if (b->art == Art::Menue) {
            auto *m = new QMenu(b->text, m_leiste);
            m->setObjectName(b->id);
            m_menues.insert(k(b->id), m);
            menueBauen(m, b->id);
            QAction *a = m_leiste->addMenu(m);
            a->setObjectName(b->id);
            a->setVisible(m_tabelle.sichtbar(b->id));
            m_aktionen.insert(k(b->id), a);
        } else if (b->art == Art::Befehl) {
            // A menu-bar entry that runs a command ("Ordner-Datei-Suche").
            QAction *a = m_leiste->addAction(b->text);
            // Named by caption, like menu entries; the command id is kept in the "befehl"
            // property.
            a->setObjectName(b->text);
            a->setProperty("befehl", b->id);
            const QString id = b->id;
            connect(a, &QAction::triggered, this, [this, id] { m_tabelle.ausfuehren(id); });
            a->setVisible(m_tabelle.sichtbar(b->id));
            m_aktionen.insert(k(b->id), a);
        }
    }
    // Sets the first visible and enabled state right away, not only when a menu is first opened.
    for (auto it = m_menues.cbegin(); it != m_menues.cend(); ++it)
        menueAktualisieren(it.value()->objectName());
}

void Menueleiste::menueBauen(QMenu *menue, const QString &menueId)
{
    eintraegeErgaenzen(menue, menueId);
    // Each opening recomputes the entries, so a menu always shows the table's current state.
    connect(menue, &QMenu::aboutToShow, this, [this, menueId] { menueAktualisieren(menueId); });
}

void Menueleiste::eintraegeErgaenzen(QMenu *menue, const QString &menueId)
{
    // From the last row up: a row without an entry gets one before the
    // entry of the row that follows it (registered rows find their place).
    const QList<const Befehl *> zeilen = m_tabelle.menue(menueId);
    // The action the next new entry is inserted before; nullptr appends at the end of the menu.
    QAction *folgende = nullptr;
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it) {
        const Befehl *b = *it;
        // An entry that already exists only becomes the anchor. Its submenu is still walked so
        // that newly registered rows inside it get placed too.
        if (QAction *da = m_aktionen.value(k(b->id))) {
            if (b->art == Art::Menue && da->menu())
                eintraegeErgaenzen(da->menu(), b->id);
            folgende = da;
            continue;
        }
        // While eintraegeNachtragen runs, only the ids it listed are added; otherwise every
        // missing row is.
        if (!m_nachzutragen.isEmpty() && !m_nachzutragen.contains(k(b->id)))
            continue;
        QAction *a = nullptr;
        if (b->art == Art::Trenner) {
            a = new QAction(menue);
            a->setSeparator(true);
            a->setObjectName(b->id);
        } else if (b->art == Art::Menue) {
            auto *m = new QMenu(b->text, menue);
            m->setObjectName(b->id);
            m_menues.insert(k(b->id), m);
            menueBauen(m, b->id);
            a = m->menuAction();
            a->setObjectName(b->id);
        } else {
            a = new QAction(mitTastenspalte(b->text), menue);
            // Found by caption (what the user sees) and by id.
            a->setObjectName(b->text);
            a->setProperty("befehl", b->id);
            // Keys with the "Num+" prefix are not set as action shortcuts.
            if (!b->taste.isEmpty() && !b->taste.startsWith(QLatin1String("Num+")))
                a->setShortcut(QKeySequence(b->taste));
            // A caption that merely shows a setting ("markiertes Bild   400x300 Pixel") gets no box.
            a->setCheckable(bool(b->markiert));
            const QString id = b->id;
            connect(a, &QAction::triggered, this, [this, id] { m_tabelle.ausfuehren(id); });
        }
        // Example: rows A, B, C with only B missing. Walking C then B, folgende is C's action, so
        // B lands between A and C.
        menue->insertAction(folgende, a);
        m_aktionen.insert(k(b->id), a);
        folgende = a;
    }
}

void Menueleiste::eintraegeNachtragen(const QStringList &ids)
{
    for (const QString &id : ids)
        m_nachzutragen.insert(k(id));
    for (const Befehl *b : m_tabelle.menue(QString()))
        if (QMenu *m = m_menues.value(k(b->id)))
            eintraegeErgaenzen(m, b->id);
    // Cleared afterwards so later builds add every missing row again.
    m_nachzutragen.clear();
}

void Menueleiste::menueAktualisieren(const QString &menueId)
{
    // Only rows in this list are shown; every other row of the menu is hidden in the loop that
    // follows.
    const QList<Befehlstabelle::Menuezeile> stand = m_tabelle.menueStand(menueId);
    QSet<const Befehl *> gezeigt;
    for (const Befehlstabelle::Menuezeile &z : stand) {
        gezeigt.insert(z.befehl);
        QAction *a = m_aktionen.value(k(z.befehl->id));
        if (!a)
            continue;
        a->setVisible(true);
        // Separators only need their visibility.
        if (z.trenner)
            continue;
        if (z.befehl->art == Art::Menue) {
            a->setEnabled(z.aktiv);
            continue;
        }
        // The text is set only when it changed, which avoids a needless update on each opening.
        if (a->text() != z.text)
            a->setText(z.text);
        a->setEnabled(z.aktiv);
        a->setCheckable(bool(z.befehl->markiert));
        if (a->isCheckable())
            a->setChecked(z.markiert);
    }
    for (const Befehl *b : m_tabelle.menue(menueId))
        if (QAction *a = m_aktionen.value(k(b->id)); a && !gezeigt.contains(b))
            a->setVisible(false);
    // Submenus follow their parent, so that their entries are current too.
    for (const Befehl *b : m_tabelle.menue(menueId))
        if (b->art == Art::Menue && gezeigt.contains(b))
            menueAktualisieren(b->id);
}

// ---------------------------------------------------------------- toolbar

void Menueleiste::tooltipsErneuern()
{
    // The hover texts depend on the "Hilfsprogramm" option, and the save button's text depends on
    // the current file name, so both are refreshed together.
    const QString hilfsprogramm = m_form.store().read(QStringLiteral("Optionen"), QStringLiteral("Hilfsprogramm"));
    for (const auto &p : symbolleiste::hoverTooltips(hilfsprogramm))
        if (QAction *a = knopf(p.first))
            a->setToolTip(p.second);
    if (QAction *a = knopf(QStringLiteral("Speichern")))
        a->setToolTip(symbolleiste::speichernTooltip(m_form.buch()));
}

void Menueleiste::menuladen()
{
    if (!m_symbolleiste)
        return;
    symbolleiste::Leiste l = symbolleiste::laden(m_form.store());
    // Reconciles the stored buttons with the command table before any of them is shown.
    symbolleiste::abgleichen(l, m_tabelle);
    m_symbolleiste->clear();
    m_knoepfe.clear();
    m_symbolleiste->setIconSize(l.groesse);
    m_symbolleiste->setToolButtonStyle(l.mitText ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    for (const symbolleiste::Knopf &kn : std::as_const(l.knoepfe)) {
        if (kn.trennerDavor)
            m_symbolleiste->addSeparator();
        QIcon icon;
        icon.addFile(kn.bildNormal, l.groesse, QIcon::Normal);
        icon.addFile(kn.bildHell, l.groesse, QIcon::Active);
        QAction *a = m_symbolleiste->addAction(icon, kn.beschriftung);
        a->setObjectName(kn.wort);
        a->setToolTip(kn.tooltip);
        a->setIconText(kn.beschriftung);
        a->setVisible(kn.sichtbar);
        const QString wort = kn.wort;
        connect(a, &QAction::triggered, this, [this, wort] {
            m_tabelle.buttonClick(wort);
            // A click also sets Text1's tag back to "1", which makes changes count again; the
            // header reads tag 0 as "changes not counted".
            if (auto *t1 = m_form.Text1())
                t1->setTag(QStringLiteral("1"));
        });
        m_knoepfe.insert(k(kn.wort), a);
        if (QWidget *w = m_symbolleiste->widgetForAction(a))
            w->setObjectName(QStringLiteral("Knopf_") + kn.wort);
    }
    // The pop-up command list.
    delete m_popup;
    m_popup = new QMenu(&m_form);
    m_popup->setObjectName(QStringLiteral("mnuMenuMenue"));
    for (const symbolleiste::PopupEintrag &e : symbolleiste::popupListe(m_tabelle)) {
        QAction *a = m_popup->addAction(e.text);
        a->setObjectName(e.tag);
        const QString tag = e.tag;
        connect(a, &QAction::triggered, this, [this, tag] { popupAusfuehren(tag); });
    }
}

void Menueleiste::symbolleisteAktiv(bool an)
{
    // With no toolbar the list is empty and nothing changes.
    const QList<QAction *> alle = m_symbolleiste ? m_symbolleiste->actions() : QList<QAction *>();
    QAction *letzter = nullptr;
    for (QAction *a : alle)
        if (!a->isSeparator() && a->isVisible())
            letzter = a;
    for (QAction *a : alle)
        a->setEnabled(an || a == letzter);
}

void Menueleiste::popupZeigen(const QString &wort)
{
    if (!m_popup)
        return;
    // Each item takes the enabled state of its toolbar button.
    for (QAction *a : m_popup->actions())
        if (QAction *kn = knopf(a->objectName()))
            a->setEnabled(kn->isEnabled());
    // Fallback position is the window's top-left corner. With a toolbar the menu opens under the
    // named button, or under the toolbar when no button has that word.
    QPoint p = m_form.mapToGlobal(QPoint(0, 0));
    if (m_symbolleiste) {
        QWidget *w = nullptr;
        if (QAction *kn = knopf(wort))
            w = m_symbolleiste->widgetForAction(kn);
        p = w ? w->mapToGlobal(QPoint(0, w->height())) : m_symbolleiste->mapToGlobal(QPoint(0, m_symbolleiste->height()));
    }
    m_popup->popup(p);
}

void Menueleiste::popupAusfuehren(const QString &tag)
{
    switch (symbolleiste::popupAktion(tag)) {
    case symbolleiste::PopupAktion::Anpassen:
        anpassen();
        break;
    case symbolleiste::PopupAktion::Symbolgroesse:
        icongroesse();
        break;
    case symbolleiste::PopupAktion::MitText:
        m_tabelle.ausfuehren(ids::mnuSymbolleisteMitText);
        break;
    case symbolleiste::PopupAktion::Abbrechen:
        break;
    case symbolleiste::PopupAktion::Wort:
        m_tabelle.buttonClick(tag);
        if (auto *t1 = m_form.Text1())
            t1->setTag(QStringLiteral("1"));
        break;
    }
}

void Menueleiste::anpassen()
{
    const Antwort a = m_form.dialoge().frage(symbolleiste::anpassenFrage());
    // Ja opens the dialog, Nein saves and loads the standard arrangement, and any other answer
    // changes nothing.
    if (a == Antwort::Ja) {
        // Only the words whose command exists are offered.
        SymbolleisteDialog d(m_form.store(), &m_form, [this](const QString &wort) { return m_tabelle.sichtbar(wort); });
        if (d.exec() == QDialog::Accepted)
            menuladen();
    } else if (a == Antwort::Nein) {
        const symbolleiste::Anordnung standard = symbolleiste::Anordnung::standard();
        standard.speichern(m_form.store());
        menuladen();
    }
}

void Menueleiste::icongroesse()
{
    const symbolleiste::Ergebnis e = symbolleiste::icongroesseFragen(m_form.dialoge(), m_form.store());
    // A non-empty sound name is played before the toolbar is rebuilt, and only when the size
    // actually changed.
    if (!e.ton.isEmpty())
        m_form.Schalterton(e.ton);
    if (e.geaendert)
        menuladen();
}

// ---------------------------------------------------------------- keys

bool Menueleiste::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_symbolleiste && e->type() == QEvent::MouseButtonDblClick) {
        anpassen();
        // The double click is consumed, so the toolbar never sees it.
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *pw = qobject_cast<QWidget *>(o);
        auto *pk = static_cast<QKeyEvent *>(e);
        // Only first presses inside this window are recorded, together with the modifiers held at
        // press time.
        if (pw && pw->window() == &m_form && !pk->isAutoRepeat())
            m_gedrueckt.insert(pk->key(), pk->modifiers());
        return QObject::eventFilter(o, e);
    }
    if (e->type() != QEvent::KeyRelease)
        return QObject::eventFilter(o, e);
    auto *w = qobject_cast<QWidget *>(o);
    // A key the control leaves goes on to its parents: handle it once.
    if (e == m_letztesEreignis && w && m_letzterEmpfaenger && w->isAncestorOf(m_letzterEmpfaenger)) {
        m_letzterEmpfaenger = w;
        return QObject::eventFilter(o, e);
    }
    m_letztesEreignis = nullptr;
    auto *ke = static_cast<QKeyEvent *>(e);
    if (ke->isAutoRepeat())
        return QObject::eventFilter(o, e);
    // A release without a recorded press, for example one begun in another window, is ignored.
    if (!w || w->window() != &m_form || !m_gedrueckt.contains(ke->key()))
        return QObject::eventFilter(o, e);
    // Modifiers held at press or at release both count, so Ctrl released just before the key still
    // gives a Ctrl command. take() removes the entry, so a second release does nothing.
    const Qt::KeyboardModifiers m = ke->modifiers() | m_gedrueckt.take(ke->key());
    Tastenlage lage;
    lage.seite = m_form.seiteaktuell();
    lage.zweitfenster = m_form.seiten() && m_form.seiten()->panel()->isVisible();
    // Farbfueller: the colour marking says so through its row's enabled state.
    const Befehl *farbe = m_tabelle.finde(ids::FarbeMitStrg);
    // aktiv is optional: a missing row or a row without the callback means the colour filler is
    // off.
    lage.farbfueller = farbe && farbe->aktiv && farbe->aktiv();
    const QString id = fenstertaste(ke->key(), m & Qt::ControlModifier, m & Qt::ShiftModifier, m & Qt::AltModifier,
                                    m & Qt::KeypadModifier, lage);
    if (id.isEmpty())
        return QObject::eventFilter(o, e);
    // Remembered so the same event rising through the parents is recognised at the check above.
    m_letztesEreignis = e;
    m_letzterEmpfaenger = w;
    m_escNurFortschritt = false;
    const bool lief = m_tabelle.ausfuehren(id);
    // The tag goes back to "1" only when the command ran and nachTasteAufraeumen agrees.
    if (lief && nachTasteAufraeumen(id, m_escNurFortschritt)) {
        if (auto *t1 = m_form.Text1())
            t1->setTag(QStringLiteral("1"));
    }
    // The event is never consumed here, so the control still receives its key release.
    return QObject::eventFilter(o, e);
}

} // namespace km
