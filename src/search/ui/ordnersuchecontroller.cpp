/*
 * Creates the folder search window on first use and brings it to the front, either from the menu
 * entry with the main window's address line or with a path handed over by another window. The
 * constructor registers the menu handler and the path signal, and closes a visible window when the
 * application is about to quit. m_verlaufStand holds the newest remembered search text as last
 * seen here, so opening the window replaces its search field only when another window has
 * remembered a newer text since.
 */
#include "search/ui/ordnersuchecontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/uhr.h"
#include "search/suchhilfen.h"
#include "search/ui/ordnersuche.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace km {

namespace {
QString neuesterSuchtext(const SettingsStore &store)
{
    // The newest search text is the "Recent01" entry of the search list section of the store.
    return store.read(QLatin1String(kSuchlisteAbschnitt), QStringLiteral("Recent01"));
}
} // namespace

// The controller is a child of the main window; m_start is handed to every window it creates.
// m_verlaufStand starts with the current newest text, so the first showing leaves the search field
// alone unless the text has changed since construction.
OrdnersucheController::OrdnersucheController(Rahmen &rahmen)
    : QObject(rahmen.fenster()), m_r(rahmen), m_start(rahmen.uhr().jetzt()),
      m_verlaufStand(neuesterSuchtext(rahmen.store()))
{
    setObjectName(QStringLiteral("OrdnersucheController"));
    Befehlstabelle &t = m_r.befehle();
    t.setzeHandler(ids::mnuOrdnersuche, [this] { zeigen(); });
    t.setzeVorhanden(Teil::Ordnersuche);
    // The menus are rebuilt after the handler and the part are registered.
    m_r.menuesNeuAufbauen();
    connect(&m_r.signale(), &RahmenSignale::pfadUebergeben, this, [this](Zielfenster ziel, const QString &pfad) {
        // Paths meant for other windows are ignored.
        if (ziel == Zielfenster::Ordnersuche)
            pfadUebernehmen(pfad);
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            // m_fenster is a QPointer, so it is null if the window was deleted elsewhere. Closing
            // it here runs any closing work while the application still exists, not in the
            // destructor.
            if (m_fenster && m_fenster->isVisible())
                m_fenster->close();
        });
}

OrdnersucheController::~OrdnersucheController()
{
    // The settings store may be gone already: no closing work here.
    delete m_fenster;
}

Form3_Ordnersuche *OrdnersucheController::fenster() const
{
    return m_fenster;
}

Form3_Ordnersuche *OrdnersucheController::fensterZeigen()
{
    if (!m_fenster) {
        m_fenster = new Form3_Ordnersuche(m_r, m_r.fenster());
        m_fenster->setProgrammstart(m_start);
        // Texts this window remembers itself update m_verlaufStand, so the next showing does not
        // push the window's own text back into its field.
        connect(m_fenster, &Form3_Ordnersuche::suchtextGemerkt, this,
                [this] { m_verlaufStand = neuesterSuchtext(m_r.store()); });
    }
    const QString neu = neuesterSuchtext(m_r.store());
    // Example: the stand is "abc" and another window has since remembered "xyz"; the field gets
    // "xyz" and the stand becomes "xyz". If the text is still "abc", the field keeps whatever the
    // user typed.
    if (neu != m_verlaufStand) {
        m_verlaufStand = neu;
        m_fenster->setSuchtext(neu);
    }
    // showNormal also restores a minimized window before it is raised and activated.
    m_fenster->showNormal();
    m_fenster->raise();
    m_fenster->activateWindow();
    return m_fenster;
}

void OrdnersucheController::zeigen()
{
    Form3_Ordnersuche *f = fensterZeigen();
    // Without an address line the path line keeps its current text.
    if (QLineEdit *adresse = m_r.Eingabefeld())
        f->setPfadzeile(adresse->text());
}

void OrdnersucheController::pfadUebernehmen(const QString &pfad)
{
    fensterZeigen()->setPfadzeile(pfad);
}

} // namespace km
