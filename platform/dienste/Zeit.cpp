/*
 * Converts between day-number values and calendar parts, and writes and checks the two text forms.
 * Both formatters go through zerlegen, so they share its rounding; both checkers read digits in
 * pairs through zweiZiffern.
 */
#include "platform/dienste/Zeit.h"

#include <QDate>
#include <cmath>

namespace {
// 30.12.1899 as a Julian day: the zero of TDateTime.
constexpr qint64 nullTag = 2415019;
constexpr qint64 msProTag = 86400000;

int zweiZiffern(QChar a, QChar b) {
    // Only ASCII digits count; -1 tells the callers that the pair is no number.
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9') return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}
} // namespace

TDateTime EncodeDate(int Jahr, int Monat, int Tag) {
    return double(QDate(Jahr, Monat, Tag).toJulianDay() - nullTag);
}

TDateTime EncodeTime(int Stunde, int Minute, int Sekunde, int MSek) {
    return (((Stunde * 60.0 + Minute) * 60.0 + Sekunde) * 1000.0 + MSek) / double(msProTag);
}

TZeitTeile zerlegen(TDateTime t) {
    TZeitTeile z;
    // Infinity and NaN yield the default parts, 30.12.1899 00:00:00.
    if (!std::isfinite(t)) return z;
    // Days before the zero count down while their time of day still counts up.
    double tage = std::trunc(t);
    // For -1.25, tage is -1 and the rest 0.25 gives 21600000 ms: 29.12.1899, 06:00.
    qint64 ms = std::llround(std::fabs(t - tage) * double(msProTag));
    // Rounding can fill a whole day: 0.9999999999 becomes 86400000 ms, so it carries to day 1 at
    // 00:00. Negative values carry away from zero.
    if (ms >= msProTag) {
        ms -= msProTag;
        tage += t < 0 ? -1 : 1;
    }
    const QDate d = QDate::fromJulianDay(nullTag + qint64(tage));
    // A day QDate cannot represent keeps the default date, while the time is still filled in.
    if (d.isValid()) {
        z.Jahr = d.year();
        z.Monat = d.month();
        z.Tag = d.day();
    }
    z.Stunde = int(ms / 3600000);
    z.Minute = int(ms / 60000 % 60);
    z.Sekunde = int(ms / 1000 % 60);
    z.MSek = int(ms % 1000);
    return z;
}

QString langeZeit(TDateTime t) {
    const TZeitTeile z = zerlegen(t);
    return QString::asprintf("%02d:%02d:%02d", z.Stunde, z.Minute, z.Sekunde);
}

QString datumZeit(TDateTime t) {
    const TZeitTeile z = zerlegen(t);
    return QString::asprintf("%02d.%02d.%04d %02d:%02d", z.Tag, z.Monat, z.Jahr, z.Stunde,
                             z.Minute);
}

bool istUhrzeit(QStringView s) {
    if (s.size() != 8 || s[2] != u':' || s[5] != u':') return false;
    const int h = zweiZiffern(s[0], s[1]);
    const int m = zweiZiffern(s[3], s[4]);
    const int sek = zweiZiffern(s[6], s[7]);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && sek >= 0 && sek <= 59;
}

bool istDatumZeit(QStringView s) {
    if (s.size() != 16 || s[2] != u'.' || s[5] != u'.' || s[10] != u' ' || s[13] != u':')
        return false;
    const int jh = zweiZiffern(s[6], s[7]);
    const int j = zweiZiffern(s[8], s[9]);
    const int h = zweiZiffern(s[11], s[12]);
    const int n = zweiZiffern(s[14], s[15]);
    // The year pairs need their own check: 20 and -1 would combine to 1999 and pass as a year. Day
    // and month do not, since QDate::isValid rejects -1.
    if (jh < 0 || j < 0 || h < 0 || h > 23 || n < 0 || n > 59) return false;
    return QDate::isValid(jh * 100 + j, zweiZiffern(s[3], s[4]), zweiZiffern(s[0], s[1]));
}
