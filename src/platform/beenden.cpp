#include "platform/beenden.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ohmex::plattform {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signalpaar[2] = {-1, -1};

void signalEmpfangen(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalpaar[0], &c, 1);
}

} // namespace

void BeiSignalSchliessen(QWidget* hauptfenster)
{
    if (signalpaar[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalpaar) != 0)
        return;
    auto* melder = new QSocketNotifier(signalpaar[1], QSocketNotifier::Read, hauptfenster);
    QPointer<QWidget> fenster(hauptfenster);
    QObject::connect(melder, &QSocketNotifier::activated, hauptfenster, [fenster] {
        char c;
        [[maybe_unused]] const auto n = ::read(signalpaar[1], &c, 1);
        if (fenster)
            fenster->close();
    });
    struct sigaction sa = {};
    sa.sa_handler = signalEmpfangen;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}

} // namespace ohmex::plattform
