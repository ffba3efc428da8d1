#pragma once
// Date-time values as the clock and the best-times list keep them (days since 30.12.1899,
// the time of day in the fraction) and the two fixed text forms the list is stored in.
#include "platform/dienste/Uhr.h"

#include <QString>
#include <QStringView>

TDateTime EncodeDate(int Jahr, int Monat, int Tag);
TDateTime EncodeTime(int Stunde, int Minute, int Sekunde, int MSek = 0);

struct TZeitTeile {
    int Jahr = 1899, Monat = 12, Tag = 30;
    int Stunde = 0, Minute = 0, Sekunde = 0, MSek = 0;
};
// Rounded to whole milliseconds first, so a value a hair below the next second shows
// that second.
TZeitTeile zerlegen(TDateTime t);

// The long time format, "hh:mm:ss" (00:03:27). Whole days are dropped.
QString langeZeit(TDateTime t);
// "dd.mm.yyyy hh:nn".
QString datumZeit(TDateTime t);

// Exactly "hh:mm:ss" with hours 0-23, minutes and seconds 0-59.
bool istUhrzeit(QStringView s);

// Exactly "dd.mm.yyyy hh:nn", a day of the calendar, hours 0-23, minutes 0-59.
bool istDatumZeit(QStringView s);
