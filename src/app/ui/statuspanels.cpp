/*
 * Turns the status bar's named panels into click targets and keeps the update panel's lamp
 * current. The constructor installs itself as event filter on each panel the form provides. A
 * left-button release on a label is routed by that label's object name to one action: folder or
 * internet options, save, system control, the error page or the update check. The update panel is
 * redrawn at construction, after every page switch and after every update check.
 */
#include "app/ui/statuspanels.h"
#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "app/seitenwechsel.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "app/ui/systembefehle.h"
#include "documents/anzeige.h"
#include "documents/ui/lampenbild.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace km {

namespace {
// The keys the form's statusPanel lookup is asked for; klick compares label object names against
// these same strings.
const char *const kPanels[] = {"DATEI", "SPEICHERN", "UHR", "FEHLER", "UPDATE"};
} // namespace

StatusPanels::StatusPanels(Form1 &form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("StatusPanels"));
    for (const char *k : kPanels)
        if (QLabel *p = m_form.statusPanel(QString::fromLatin1(k))) {
            p->installEventFilter(this);
            p->setCursor(Qt::PointingHandCursor);
        }
    if (Seiten *s = m_form.seiten())
        connect(s, &Seiten::seiteGewechselt, this, &StatusPanels::updateLed);
    connect(&m_form.signale(), &RahmenSignale::updateGeprueft, this, &StatusPanels::updateLed);
    // Drawn once here so the panel shows the current state before either signal arrives.
    updateLed();
}

bool StatusPanels::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (auto *l = qobject_cast<QLabel *>(o)) {
            klick(l->objectName());
            // Returning true consumes the release, so the label itself does not also handle it.
            return true;
        }
    }
    // Other events, including releases of other mouse buttons, pass on unchanged.
    return QObject::eventFilter(o, e);
}

void StatusPanels::klick(const QString &schluessel)
{
    if (schluessel == QLatin1String("DATEI"))
        dateiPanel();
    else if (schluessel == QLatin1String("SPEICHERN"))
        m_form.befehle().ausfuehren(ids::Speichern);
    else if (schluessel == QLatin1String("UHR"))
        uhrPanel();
    else if (schluessel == QLatin1String("FEHLER"))
        m_form.seiten()->fehlerUmschalten();
    else if (schluessel == QLatin1String("UPDATE"))
        updatePanel();
}

void StatusPanels::dateiPanel()
{
    // On the web page this panel opens the desktop's internet options instead of a folder; if
    // starting them fails, a dialog reports it.
    if (m_form.seiteaktuell() == Seite::Web) {
        // The internet options: the desktop's settings program.
        if (!systemprogramm(m_form, QStringLiteral("inetcpl"), QStringLiteral("Internetoptionen"), false))
            m_form.dialoge().frage(InternetoptionenFehler());
        return;
    }
    // Without a document: the documents folder.
    const QString ordner = m_form.buch().isEmpty() ? Dokumentenordner() : QFileInfo(m_form.buch()).absolutePath();
    if (m_form.dialoge().frage(Panel1Frage(ordner)) != Antwort::OK)
        return;
    // With no document, or when its file no longer exists, the folder itself is opened; otherwise
    // the file is shown in the file manager.
    const Ergebnis<> r = m_form.buch().isEmpty() || !QFileInfo::exists(m_form.buch())
                             ? m_form.shell().oeffnen(ordner)
                             : m_form.shell().imDateimanagerZeigen(m_form.buch());
    // A failure goes to the error list under the action's name rather than into a dialog.
    if (!r)
        m_form.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Ordner öffnen")));
}

void StatusPanels::uhrPanel()
{
    if (m_form.dialoge().frage(Panel3Frage()) == Antwort::OK)
        systemprogramm(m_form, QStringLiteral("control"), QStringLiteral("Systemsteuerung"));
}

void StatusPanels::updatePanel()
{
    // The question, the forced check and the indicator: the "?" menu's "Update-Seite".
    m_form.befehle().ausfuehren(ids::mnuUpdateSeite);
    // Redrawn once the command returns, so the lamp follows the forced check.
    updateLed();
}

void StatusPanels::updateLed()
{
    QLabel *p = m_form.statusPanel(QStringLiteral("UPDATE"));
    if (!p)
        return;
    const UpdateAnzeige u = UpdateLed(m_form.store());
    // A non-empty lock picture takes precedence over the normal one.
    const QString bildName = u.sperrBild.isEmpty() ? u.bild : u.sperrBild;
    // Picture and text side by side in the one panel.
    const QPixmap lampe = LampenBild(bildName, 16);
    const int textBreite = p->fontMetrics().horizontalAdvance(u.text) + 4;
    // The 16-pixel lamp sits at x 0 and the text starts at x 20 with 4 pixels to spare. For
    // example, a text advance of 60 gives an 84-pixel-wide image, and a font height of 20 centres
    // the lamp at y 2.
    QPixmap bild(20 + textBreite, qMax(16, p->fontMetrics().height()));
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.drawPixmap(0, (bild.height() - 16) / 2, lampe);
    maler.setPen(p->palette().color(QPalette::WindowText));
    maler.setFont(p->font());
    maler.drawText(QRect(20, 0, textBreite, bild.height()), Qt::AlignVCenter | Qt::AlignLeft, u.text);
    maler.end();
    p->setPixmap(bild);
    p->setToolTip(u.tooltip);
    p->setAccessibleName(u.text);
    // The chosen picture name is stored as a property on the label.
    p->setProperty("bild", bildName);
}

} // namespace km
