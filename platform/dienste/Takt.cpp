/*
 * Enters each wait in the Zeitleiste at its unscaled length, then spends that length times faktor.
 * The entry comes first, so its hook runs before the waiting starts, and also when faktor is 0.
 */
#include "platform/dienste/Takt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using TArt = TZeitEintrag::TArt;

void TTakt::schlafen(int ms) const {
    zeitleiste.eintragen({TArt::schlafen, ms, {}});
    const int d = int(ms * faktor);
    if (d > 0) QThread::msleep(d);
}

void TTakt::warten(int ms) const {
    zeitleiste.eintragen({TArt::warten, ms, {}});
    const int d = int(ms * faktor);
    // The product is cut to whole milliseconds, so 1 ms at faktor 0.5 becomes 0 and only handles
    // pending events once.
    if (d <= 0 || !QCoreApplication::instance()) {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(d, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void TTakt::ereignisse() const {
    zeitleiste.eintragen({TArt::ereignisse, 0, {}});
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void TTakt::warteBis(const QString& was, const std::function<bool()>& fertig) const {
    const bool gepaced = faktor <= 0 || !QCoreApplication::instance();
    for (int runde = 0; !fertig(); ++runde) {
        zeitleiste.eintragen({TArt::schleife, 0, was});
        // The hook run by eintragen may just have met the condition; without this second check
        // WaitForMoreEvents could block with no event left to come.
        if (fertig()) return;
        if (!QCoreApplication::instance()) return;
        if (gepaced) {
            if (runde >= hoechstRunden) return;
            QCoreApplication::processEvents();
        } else {
            // Sleeps until something happens: only an event can end the wait.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}
