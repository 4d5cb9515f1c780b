#pragma once

// Ending by the desktop: SIGTERM (the session or a "kill" ends the
// program) and SIGHUP (the terminal went away) arrive as a Qt signal on the
// user-interface thread. The handler itself only writes the signal's number
// into a socket pair; a socket notifier reads it in the event loop.

#include <QObject>

class QSocketNotifier;

namespace km {

class Signalwaechter : public QObject
{
    Q_OBJECT
public:
    // The one watcher of the process, created on first use with the
    // application as its parent; nullptr without an application or when
    // the socket pair cannot be made.
    static Signalwaechter *instanz();
    ~Signalwaechter() override;

Q_SIGNALS:
    // Once per arriving signal, in the event loop.
    void beendenVerlangt(int signalNummer);

private:
    explicit Signalwaechter(QObject *parent);
    bool installieren();
    void lesen();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace km
