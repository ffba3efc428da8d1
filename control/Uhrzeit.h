#pragma once
// The level clock: the time it shows, the status texts, and how a pause is seen and ended.
// Times are days (TDateTime), the clock's start tdt and its last shown time tdtm included.
#include "platform/dienste/Uhr.h"

#include <QString>
#include <optional>

// The time shown at jetzt for a clock started at tdt: the elapsed time wrapped at 24 hours
// and rounded to whole seconds (halves to even), in days. Rounding up carries into the
// minute and hour, so 59.6 s shows 00:01:00, and 23:59:59.6 wraps to 00:00:00.
// Empty when the elapsed time is not finite or rounds to a negative number of seconds.
std::optional<TDateTime> uhrStand(TDateTime jetzt, TDateTime tdt);

// "Zeit:  hh:mm:ss  (Level n)".
QString uhrText(TDateTime tdtm, int level);

// Sets tdtm to the time shown at jetzt and returns its text; on failure leaves tdtm and
// returns the empty text.
QString Lzeit(TDateTime jetzt, TDateTime tdt, int level, TDateTime& tdtm);

// The status text while no clock runs: "QMZ-Software" and the version.
QString ruheText(const QString& versi);

// The status shows anything but the idle text, so a stopped clock is a paused one.
bool ispause(const QString& statusText);

// The start that lets a paused clock go on from tdtm at jetzt.
TDateTime fortsetzen(TDateTime jetzt, TDateTime tdtm);
