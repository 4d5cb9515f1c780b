/*
 * Ties the design menu to the stored option "Design" and to the window's palette. The constructor
 * registers a handler and a check-mark test for each design, the next-design command and two
 * signal connections, then applies the stored design. Choosing a design writes the option before
 * applying it, so the check marks, which read the store each time they are asked, follow at once.
 * Applying a numbered design goes through DesignPlanen and then planAnwenden.
 */
#include "settings/ui/designcontroller.h"

#include "accessories/ui/farbauswahl.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "settings/designplan.h"
#include "settings/designs.h"
#include "settings/optionen.h"
#include "settings/ui/designbefehle.h"

#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace km {

namespace {

const QString kDesign = QStringLiteral("Design");

} // namespace

DesignController::DesignController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("DesignController"));
    Befehlstabelle &t = form.befehle();
    QHash<QString, std::function<void()>> handler;
    for (const Design &d : Designs()) {
        const int n = d.nummer;
        handler.insert(DesignZeile(n), [this, n] { designWaehlen(n); });
    }
    t.registriere(DesignBefehle(), handler);
    for (const Design &d : Designs()) {
        const int n = d.nummer;
        t.setzeMarkiert(DesignZeile(n), [this, n] { return optionZahl(m_form.store(), kDesign) == n; });
    }
    t.setzeHandler(QString::fromLatin1(ids::NaechstesDesign), [this] { naechstesDesign(); });
    t.setzeVorhanden(Teil::Designs);
    // Menus are rebuilt after registration so the new rows and the Designs part appear.
    form.menuesNeuAufbauen();
    // settings read from a file or wiped: the stored design anew
    connect(&form.signale(), &RahmenSignale::einstellungenGeaendert, this,
            [this] { DesignAnwenden(int(optionZahl(m_form.store(), kDesign))); });
    // A valid colour replaces the backdrop with a flat colour without touching the stored option
    // or m_angewandt; an invalid one returns to the stored design.
    connect(&form.signale(), &RahmenSignale::hintergrundErinnerung, this, [this](const QColor &farbe) {
        if (!farbe.isValid()) {
            DesignAnwenden(int(optionZahl(m_form.store(), kDesign)));
            return;
        }
        DesignPlan p;
        p.nummer = 0;   // a flat colour, whatever the design
        p.farbe = farbe;
        planAnwenden(p);
    });
    DesignAnwenden(int(optionZahl(form.store(), kDesign)));
}

void DesignController::designWaehlen(int nummer)
{
    SettingsStore &store = m_form.store();
    const QString bild = DesignNr(nummer).bild;
    // Two designs need input first; cancelling either dialog returns before "Design" is written,
    // so the previous design stays.
    if (bild == QLatin1String("FANDERE")) {
        const std::optional<qint64> f = FarbeWaehlen(m_form.fenster(), m_form.dialoge(), store,
                                                     optionZahl(store, QStringLiteral("FarbeAndere")), true);
        if (!f)
            return;
        (void)optionSchreiben(store, QStringLiteral("FarbeAndere"), QString::number(*f));
    } else if (bild == QLatin1String("FHINTERGRUNDBILD")) {
        const QString pfad =
            m_form.dialoge().datei(HintergrundbildFrage(optionLesen(store, QStringLiteral("FHINTERGRUNDBILD"))));
        if (pfad.isEmpty())
            return;
        // The file size goes to HintergrundbildAblehnung with the path; a refusal is shown to the
        // user and nothing is stored.
        if (const std::optional<Frage> nein = HintergrundbildAblehnung(pfad, QFileInfo(pfad).size())) {
            m_form.dialoge().frage(*nein);
            return;
        }
        (void)optionSchreiben(store, QStringLiteral("FHINTERGRUNDBILD"), pfad);
    }
    (void)optionSchreiben(store, kDesign, QString::number(nummer));
    DesignAnwenden(nummer);
    m_form.layoutAnpassen();
}

void DesignController::naechstesDesign()
{
    const int n = NaechstesDesign(int(optionZahl(m_form.store(), kDesign)));
    (void)optionSchreiben(m_form.store(), kDesign, QString::number(n));
    DesignAnwenden(n);
    m_form.layoutAnpassen();
}

void DesignController::DesignAnwenden(int nummer)
{
    const DesignPlan p = DesignPlanen(nummer, m_form.store());
    if (!p.fehler.isEmpty())
        m_form.Fehlerliste(p.fehler);
    planAnwenden(p);
    // The plan's number is kept rather than the requested one, since DesignPlanen may settle on
    // another design, such as 1 for 0 or 23.
    m_angewandt = p.nummer;
}

// The window's backdrop takes the tiled picture or the flat colour; design
// 1 gives the desktop's own colours back.
void DesignController::planAnwenden(const DesignPlan &p)
{
    QWidget *fenster = m_form.fenster();
    const QPalette pal = DesignPalette(p, fenster->palette());
    fenster->setPalette(pal);
    if (QWidget *seiten = m_form.seitenbereich()) {
        // Only with auto-fill does the page area paint its palette background itself: off for
        // design 1, on for every other number, the flat colour's 0 included.
        seiten->setAutoFillBackground(p.nummer != 1);
        seiten->setPalette(pal);
    }
}

} // namespace km
