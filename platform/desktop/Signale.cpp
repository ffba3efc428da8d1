/*
 * Blocks three signals and collects them in a signalfd, whose readability a socket notifier turns
 * into a call of the stored function.
 */
#include "platform/desktop/Signale.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
sigset_t endeSignale() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGHUP);
    return s;
}
} // namespace

TSignalWache::TSignalWache() {
    const sigset_t s = endeSignale();
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    FFd = signalfd(-1, &s, SFD_NONBLOCK | SFD_CLOEXEC);
}

TSignalWache::~TSignalWache() {
    // The signals stay blocked: one arriving now would only cut the end short.
    if (FFd >= 0) close(FFd);
}

void TSignalWache::beiSignal(std::function<void()> beenden) {
    FBeenden = std::move(beenden);
    // A second call only swaps the function: the first notifier stays and looks up FBeenden when
    // it fires.
    if (FFd < 0 || FMelder) return;
    FMelder = new QSocketNotifier(FFd, QSocketNotifier::Read, this);
    connect(FMelder, &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info;
        bool gekommen = false;
        while (read(FFd, &info, sizeof info) == ssize_t(sizeof info)) gekommen = true;
        // SIGTERM and SIGINT pending together give two records but one call.
        if (gekommen && FBeenden) FBeenden();
    });
}
