/*
 * Turns SIGTERM and SIGHUP into the Qt signal beendenVerlangt. The C handler writes the signal
 * number as one byte into one end of a Unix socket pair. A QSocketNotifier on the other end calls
 * lesen in the event loop. The pair and the previous handlers live in file globals, so only one
 * installed watcher can exist at a time.
 */
#include "platform/signalwaechter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace km {

namespace {

// [0] written by the handler, [1] read by the notifier.
int g_paar[2] = {-1, -1};
const int kSignale[] = {SIGTERM, SIGHUP};
struct sigaction g_vorher[2];

extern "C" void signalSchreiben(int nummer)
{
    // Only async-signal-safe calls here; errno belongs to the interrupted code.
    const int gespeichert = errno;
    const unsigned char b = static_cast<unsigned char>(nummer);
    // The socket is non-blocking, so when its buffer is full the byte is lost rather than the
    // handler hanging.
    [[maybe_unused]] const ssize_t n = ::write(g_paar[0], &b, 1);
    errno = gespeichert;
}

} // namespace

Signalwaechter *Signalwaechter::instanz()
{
    static QPointer<Signalwaechter> s_waechter;
    if (!s_waechter && QCoreApplication::instance()) {
        auto *w = new Signalwaechter(QCoreApplication::instance());
        // A failed install leaves s_waechter null, so the next call tries again.
        if (w->installieren())
            s_waechter = w;
        else
            delete w;
    }
    return s_waechter;
}

Signalwaechter::Signalwaechter(QObject *parent)
    : QObject(parent)
{
}

bool Signalwaechter::installieren()
{
    // A second install is refused while the pair is open.
    if (g_paar[0] >= 0)
        return false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_paar) != 0) {
        g_paar[0] = g_paar[1] = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(g_paar[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Signalwaechter::lesen);
    for (int i = 0; i < 2; ++i) {
        struct sigaction sa = {};
        sa.sa_handler = signalSchreiben;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART lets system calls interrupted by the signal carry on instead of failing with
        // EINTR.
        sa.sa_flags = SA_RESTART;
        ::sigaction(kSignale[i], &sa, &g_vorher[i]);
    }
    return true;
}

Signalwaechter::~Signalwaechter()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSignale[i], &g_vorher[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_paar[0]);
    ::close(g_paar[1]);
    g_paar[0] = g_paar[1] = -1;
}

void Signalwaechter::lesen()
{
    unsigned char b[16];
    for (;;) {
        // Reads until the non-blocking socket is empty, so several signals arriving before one
        // wake-up each emit once.
        const ssize_t n = ::read(g_paar[1], b, sizeof b);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            Q_EMIT beendenVerlangt(int(b[i]));
    }
}

} // namespace km
