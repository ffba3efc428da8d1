/*
 * Scales each wait by faktor, then either blocks the thread or keeps an event loop running for
 * that time.
 */
#include "platform/Takt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void TTakt::schlafen(int ms) const {
    // Cut to whole milliseconds: 5 at factor 0.1 gives 0, no pause.
    const int d = int(ms * faktor);
    if (d > 0) QThread::msleep(d);
}

void TTakt::warten(int ms) const {
    const int d = int(ms * faktor);
    if (d <= 0 || !QCoreApplication::instance()) {
        ereignisse();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(d, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void TTakt::ereignisse() const {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
