/*
 * Adds the colour names command to the main window's command table, marks that part present and
 * rebuilds the menus so the row appears; the handler opens the colour window at the stored last
 * choice.
 */
#include "accessories/ui/zubehoercontroller.h"

#include "accessories/befehle.h"
#include "accessories/farbennamen.h"
#include "accessories/ui/farbauswahl.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"

#include <QWidget>

namespace km {

ZubehoerController::ZubehoerController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("ZubehoerController"));
    Befehlstabelle &t = form.befehle();
    t.registriere(ZubehoerBefehle(), {{ids::mnuFarbnamen, [this] { farbnamen(); }}});
    t.setzeVorhanden(Teil::Farbnamen);
    form.menuesNeuAufbauen();
}

void ZubehoerController::farbnamen()
{
    // The same store supplies the start colour and receives the pick.
    SettingsStore &store = m_form.store();
    // the window stores what was picked under "Recent_FarbenNamen"
    (void)FarbeWaehlen(m_form.fenster(), m_form.dialoge(), store, GewaehlteFarbe(store), false);
}

} // namespace km
