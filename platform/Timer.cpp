#include "platform/Timer.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        // A copy: a tick may hand the timer to its successor.
        if (auto h = OnTimer; FInterval != 0 && h) h();
    });
}

void TTimer::setInterval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == FInterval) return; // an unchanged interval does not restart the count
    FInterval = ms;
    if (FInterval == 0)
        FTimer.stop();
    else
        FTimer.start(FInterval);
}
