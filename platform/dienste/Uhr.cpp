/*
 * Reads the local system time as a day number, unless a frozen value replaces it.
 */
#include "platform/dienste/Uhr.h"

#include <QDateTime>

namespace {
// 30.12.1899 as a Julian day: the zero of TDateTime.
constexpr qint64 nullTag = 2415019;
} // namespace

TDateTime TUhr::Now() const {
    if (FFest) return *FFest;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QTime t = jetzt.time();
    return double(jetzt.date().toJulianDay() - nullTag) + t.msecsSinceStartOfDay() / 86400000.0;
}

unsigned int TUhr::TickCount() const {
    // Keeps the low 32 bits; freezing the clock has no effect here.
    return static_cast<unsigned int>(QDateTime::currentMSecsSinceEpoch());
}
