/*
 * Runs one timed fade of a new picture over the slide-show picture area. It is either a frameless
 * tool window whose window opacity follows the fade, or a child widget that paints itself with
 * that opacity. einblenden scales the picture and the wiper copy, shows the widget and starts a 10
 * ms precise timer. zeitTakt turns elapsed time into calls of takt, which advances m_blende, emits
 * uebergeben at the handover step, and hides and emits fertig when the fade stops. abschliessen
 * ends a running fade at once, and a key or click does the same before emitting taste or geklickt.
 */
#include "album/ui/diafenstertrans.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#ifdef KM_MIT_XCB
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace km {

namespace {

#ifdef KM_MIT_XCB
// X11 draws window opacity only while a compositing manager owns the
// selection "_NET_WM_CM_S<screen>".
bool x11Compositor()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *c = x11->connection();
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S0");
    // The atom is interned with only_if_exists set, so a name that no client ever created comes
    // back as XCB_ATOM_NONE instead of being created; that case counts as no compositor.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t a = atom->atom;
    // xcb replies are malloc-allocated and owned by the caller, so each is freed with std::free
    // once its field has been copied out.
    std::free(atom);
    if (a == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *besitzer = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
    if (!besitzer)
        return false;
    const bool ja = besitzer->owner != XCB_NONE;
    std::free(besitzer);
    return ja;
}
#endif

} // namespace

// windows and cocoa are reported as capable, xcb only while a compositor owns the screen-0
// selection, and every other platform gets false, so the caller uses the self-painting child mode
// there.
bool DiaFensterTrans::fensterDeckkraftMoeglich()
{
    const QString p = QGuiApplication::platformName();
    if (p == QLatin1String("windows") || p == QLatin1String("cocoa"))
        return true;
#ifdef KM_MIT_XCB
    if (p == QLatin1String("xcb"))
        return x11Compositor();
#endif
    return false;
}

// In own-window mode the parent is the area's top-level window and the flags make a frameless tool
// window; otherwise it is a plain child widget of the area.
DiaFensterTrans::DiaFensterTrans(QWidget *flaeche, bool eigenesFenster)
    : QWidget(eigenesFenster ? flaeche->window() : flaeche,
              eigenesFenster ? Qt::Tool | Qt::FramelessWindowHint : Qt::Widget),
      m_flaeche(flaeche), m_eigenesFenster(eigenesFenster)
{
    setObjectName(QStringLiteral("DiaFensterTrans"));
    setWindowTitle(QStringLiteral("DiaFensterTrans"));
    setFocusPolicy(eigenesFenster ? Qt::StrongFocus : Qt::NoFocus);
    // The slide-show window keeps the keyboard while a fade runs.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(10); // as short as the fade can usefully tick
    connect(&m_timer, &QTimer::timeout, this, &DiaFensterTrans::zeitTakt);
    // Hidden until einblenden, which calls platzieren before each show because the area may have
    // moved or been resized since the last fade.
    hide();
}

void DiaFensterTrans::platzieren()
{
    // A top-level window needs global screen coordinates; a child is placed in the area's own
    // coordinates.
    if (m_eigenesFenster)
        setGeometry(QRect(m_flaeche->mapToGlobal(QPoint(0, 0)), m_flaeche->size()));
    else
        setGeometry(m_flaeche->rect());
}

void DiaFensterTrans::einblenden(const QImage &bild, const DiaWischer &w, const QRect &bildRechteck, bool vorwaerts)
{
    platzieren();
    m_bildRechteck = bildRechteck;
    // expandedTo(1,1) keeps an empty rectangle from asking for a zero-sized scaled image.
    m_bild = bild.scaled(bildRechteck.size().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_wischer = w;
    // The copy is stretched over the whole widget for the wiper panel; when the wiper hides the
    // picture no copy is made, and paintEvent then fills the panel with its colour only.
    m_kopie = w.bildVerborgen ? QImage() : bild.scaled(size().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_blende.start(vorwaerts);
    if (m_eigenesFenster)
        setWindowOpacity(m_blende.deckkraft() / 255.0);
    show();
    raise();
    update();
    // The clock is started and the tick count reset together with the timer, so zeitTakt counts
    // due ticks from this moment.
    m_uhr.start();
    m_getaktet = 0;
    m_timer.start();
}

void DiaFensterTrans::zeitTakt()
{
    // Worked example: 47 ms after start with a 10 ms interval, 4 ticks are due; if 2 have run, two
    // more run now. The floor of 1 lets the first timeout tick even if it fires early.
    const qint64 faellig = std::max<qint64>(1, m_uhr.elapsed() / m_timer.interval());
    // The loop stops as soon as the fade ends, so no tick runs after takt has hidden the widget.
    while (m_getaktet < faellig && m_blende.laeuft()) {
        ++m_getaktet;
        takt();
    }
}

void DiaFensterTrans::takt()
{
    // A timeout still queued after abschliessen or the last tick does nothing.
    if (!m_blende.laeuft())
        return;
    // The handover is emitted before the end check, so on a tick that does both, uebergeben comes
    // before fertig.
    if (m_blende.takt())
        emit uebergeben();
    if (!m_blende.laeuft()) {
        m_timer.stop();
        hide();
        emit fertig();
        return;
    }
    if (m_eigenesFenster)
        setWindowOpacity(m_blende.deckkraft() / 255.0);
    update();
}

void DiaFensterTrans::abschliessen()
{
    if (!m_blende.laeuft())
        return;
    m_timer.stop();
    // The handover state is read before stopping, so uebergeben is emitted here only if the fade
    // had not emitted it yet.
    const bool schonUebergeben = m_blende.uebergeben();
    m_blende.stopp();
    hide();
    if (!schonUebergeben)
        emit uebergeben();
    emit fertig();
}

void DiaFensterTrans::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // In child mode the fade strength goes through the painter; in own-window mode the window
    // opacity already carries it.
    if (!m_eigenesFenster)
        p.setOpacity(m_blende.deckkraft() / 255.0);
    // The panel rectangle follows the fade's step count; the colour is filled first, the copy
    // drawn over it, and the scaled picture last in its own rectangle.
    const QRect panel = DiaWischerFlaeche(m_wischer, m_blende.schritte(), size());
    p.fillRect(panel, m_wischer.farbe);
    if (!m_kopie.isNull())
        p.drawImage(panel, m_kopie);
    p.drawImage(m_bildRechteck, m_bild);
}

void DiaFensterTrans::keyPressEvent(QKeyEvent *e)
{
    // The event is accepted so it does not propagate to the parent widget.
    e->accept();
    abschliessen();
    emit taste();
}

void DiaFensterTrans::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    abschliessen();
    emit geklickt();
}

} // namespace km
