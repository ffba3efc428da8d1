/*
 * Drives OnTimer from a precise QTimer that runs only while the interval is nonzero.
 */
#include "platform/dienste/Timer.h"

#include "platform/dienste/Ereignis.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        if (FInterval != 0) ausloesen(OnTimer);
    });
}

void TTimer::setInterval(int ms) {
    // Negative values count as 0, which stops the timer below.
    if (ms < 0) ms = 0;
    if (ms == FInterval) return; // an unchanged interval does not restart the count
    FInterval = ms;
    if (FInterval == 0)
        FTimer.stop();
    else
        FTimer.start(FInterval);
}
