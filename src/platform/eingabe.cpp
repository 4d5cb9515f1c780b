/*
 * A single application-wide event filter, created on demand and owned by the QCoreApplication,
 * sets a flag on key, mouse button, wheel and touch-begin events. eingabeAnstehend first delivers
 * queued events, then reads and clears that flag. g_filter is a QPointer, so it becomes null when
 * the application deletes the filter, and a later call can install a new one.
 */
#include "platform/eingabe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace km {

namespace {

class EingabeFilter : public QObject
{
public:
    using QObject::QObject;
    bool angestanden = false;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            angestanden = true;
            break;
        default:
            break;
        }
        // Events are only observed, never consumed.
        return QObject::eventFilter(obj, e);
    }
};

QPointer<EingabeFilter> g_filter;

} // namespace

void eingabeBeobachten()
{
    // Without a running application nothing is installed, and eingabeAnstehend then answers false.
    if (g_filter || !QCoreApplication::instance())
        return;
    g_filter = new EingabeFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_filter);
}

bool eingabeAnstehend()
{
    eingabeBeobachten();
    if (!g_filter)
        return false;
    // Posted events are sent and queued window events processed without waiting, so input already
    // in the queue reaches the filter before the flag is read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 0);
    const bool r = g_filter->angestanden;
    g_filter->angestanden = false;
    return r;
}

void eingabeZuruecksetzen()
{
    if (g_filter)
        g_filter->angestanden = false;
}

} // namespace km
