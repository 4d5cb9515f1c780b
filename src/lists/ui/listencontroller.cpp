#include "lists/ui/listencontroller.h"

#include "app/befehlsids.h"
#include "lists/befehle.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "app/rahmen.h"
#include "settings/storedlist.h"
#include "lists/ui/adressliste.h"
#include "lists/ui/listenseitefenster.h"
#include "lists/ui/suchdropdown.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QTimer>

namespace km {

ListenController::ListenController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("ListenController"));
    m_seite = new ListenSeiteFenster(form);
    form.setListenInhalt(m_seite);
    connect(m_seite, &ListenSeiteFenster::schliessenGewuenscht, this, [this] {
        m_form.umschaltenZweitfenster(zweitfenster::Zu);
        m_form.layoutAnpassen();
    });
    connect(&form.signale(), &RahmenSignale::zweitfensterGewechselt, this, &ListenController::zweitfensterGewechselt);
    connect(&form.signale(), &RahmenSignale::dateiReiterGewaehlt, this, [this](const QString &pfad) {
        if (!pfad.isEmpty())
            m_form.Dateiladen(pfad);
    });

    m_adressliste = new AdressListe(form, form.Eingabefeld(), form.seitenbereich());

    // The file menu re-reads list 3 after every load and save: the tabs follow.
    if (QMenu *datei = form.dateiMenue())
        datei->installEventFilter(this);
    befehleSetzen();
    dateiReiterAufbauen();
}

ListenController::~ListenController() = default;

void ListenController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    // The menu entry "Liste..." runs the toolbar word "Liste".
    t.registriere(ListenBefehle(), {{ids::mnuMerkListe, [this] { merkListe(); }},
                                    {ids::Liste, [this] { listeUmschalten(); }},
                                    {ids::mnuLeseraum, [this] { leseraumUmschalten(); }}});
    auto zeigt = [this](int modus) { return m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == modus; };
    t.setzeMarkiert(ids::mnuMerkListe, [zeigt] { return zeigt(zweitfenster::Liste); });
    t.setzeMarkiert(ids::mnuListe, [zeigt] { return zeigt(zweitfenster::Liste); });
    t.setzeMarkiert(ids::mnuLeseraum, [zeigt] { return zeigt(zweitfenster::Leseraum); });
    t.setzeVorhanden(Teil::Listenseite);
    t.setzeVorhanden(Teil::Listendialog);
    m_form.menuesNeuAufbauen();
}

void ListenController::merkListe()
{
    const bool gezeigt = m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == zweitfenster::Liste;
    if (!gezeigt) {
        // Shown from another mode: the list is read fresh (an edited list stays).
        if (!m_seite->modell().bearbeitet())
            m_seite->setGeladen(false);
        m_form.umschaltenZweitfenster(zweitfenster::Liste);
        m_form.layoutAnpassen();
    } else {
        m_seite->einlesen();
    }
}

void ListenController::listeUmschalten()
{
    m_form.zweitfensterToggle(zweitfenster::Liste);
}

void ListenController::leseraumUmschalten()
{
    m_form.zweitfensterToggle(zweitfenster::Leseraum);
}

void ListenController::zweitfensterGewechselt(int modus, bool listeAufbauen)
{
    if (!m_seite)
        return;
    const int vorher = m_modus;
    m_modus = modus;
    if (modus != zweitfenster::Liste) {
        m_seite->dropdown()->schliessen();
        // Closing the panel keeps the list search as the newest of list 6.
        if (vorher == zweitfenster::Liste && modus == zweitfenster::Zu)
            m_seite->sucheMerken();
        // Closed or the scratch pad: the next showing reads the memo file
        // again (unless the rows hold unsaved edits). The reading room is
        // the list's partner and keeps it.
        if (modus != zweitfenster::Leseraum && !m_seite->modell().bearbeitet())
            m_seite->setGeladen(false);
        return;
    }
    // Every layout pass re-applies the mode: the list is built only once.
    if (listeAufbauen && !m_seite->geladen()) {
        m_seite->setGeladen(true);
        // After the panel has been laid out, so the columns get their widths.
        QTimer::singleShot(0, m_seite, [this] {
            if (m_seite && m_seite->isVisible())
                m_seite->einlesen();
            else if (m_seite)
                m_seite->setGeladen(false);
        });
    }
}

void ListenController::dateiReiterAufbauen()
{
    m_reiterFaellig = false;
    m_form.dateiReiterSetzen(Recent_einlesen(m_form.store(), QStringLiteral("3")));
}

bool ListenController::eventFilter(QObject *o, QEvent *e)
{
    if ((e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved) && !m_reiterFaellig) {
        const QAction *a = static_cast<QActionEvent *>(e)->action();
        if (a && a->property("liste").toInt() == 3) {
            // Many entries change at once: one rebuild after them.
            m_reiterFaellig = true;
            QTimer::singleShot(0, this, &ListenController::dateiReiterAufbauen);
        }
    }
    return QObject::eventFilter(o, e);
}

} // namespace km
