#include "control/Uhrzeit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double sek = 1.0 / 86400.0;
// A clock start with a date, exact in binary, so that now − tdt is exact where the case
// needs it.
constexpr TDateTime heute = 45345.25;
} // namespace

TEST(Uhrzeit, standUndText) {
    struct Fall {
        const char* was;
        TDateTime jetzt, tdt;
        const char* zeit;
        int sekunden; // the value kept in tdtm, in whole seconds
    } faelle[] = {
        {"start", 0, 0, "00:00:00", 0},
        {"59.4 s", 59.4 * sek, 0, "00:00:59", 59},
        // 59.5 / 86400 is no binary fraction; its double lies a hair below, and times
        // 86400 gives 59.49999999999999, so the half never comes into play: 59.
        {"59.5 s", 59.5 * sek, 0, "00:00:59", 59},
        // 59.6 rounds to 60 seconds: that is the next minute, not second 0 of this one.
        {"59.6 s", 59.6 * sek, 0, "00:01:00", 60},
        {"2 min 5.4 s", 125.4 * sek, 0, "00:02:05", 125},
        {"2 min 5.4 s on a real date", heute + 125.4 * sek, heute, "00:02:05", 125},
        {"1 h 2 min 3 s", 3723 * sek, 0, "01:02:03", 3723},
        {"23:59:59.4", 86399.4 * sek, 0, "23:59:59", 86399},
        // Rounded up to a full day, which wraps.
        {"23:59:59.6", 86399.6 * sek, 0, "00:00:00", 0},
        {"exactly 24 h", heute + 1.0, heute, "00:00:00", 0},
        {"25 h", 25.0 / 24.0, 0, "01:00:00", 3600},
        {"26 h 2 min 5.4 s", 2.0 + 125.4 * sek, 0, "00:02:05", 125},
        // 1/256 of a day is exactly 337.5 s: the half goes to the even 338.
        {"337.5 s", 1.0 / 256, 0, "00:05:38", 338},
        // 3/256 of a day is exactly 1012.5 s: to the even 1012, this time down.
        {"1012.5 s", heute + 3.0 / 256, heute, "00:16:52", 1012},
        // A clock a fraction of a second ahead of now still shows its start.
        {"-0.4 s", heute, heute + 0.4 * sek, "00:00:00", 0},
    };
    for (const Fall& f : faelle) {
        const std::optional<TDateTime> stand = uhrStand(f.jetzt, f.tdt);
        ASSERT_TRUE(stand) << f.was;
        EXPECT_DOUBLE_EQ(*stand, f.sekunden * sek) << f.was;
        EXPECT_EQ(uhrText(*stand, 4), QStringLiteral("Zeit:  %1  (Level 4)").arg(f.zeit)) << f.was;
    }
}

TEST(Uhrzeit, nichtBerechenbar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* was;
        TDateTime jetzt, tdt;
    } faelle[] = {
        {"a second back", heute, heute + 1 * sek},
        {"half a day back", heute, heute + 0.5},
        {"NaN now", nan, heute},
        {"NaN start", heute, nan},
        {"infinite now", inf, heute},
        {"both infinite", inf, inf},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(uhrStand(f.jetzt, f.tdt)) << f.was;
        TDateTime tdtm = 42 * sek;
        EXPECT_EQ(Lzeit(f.jetzt, f.tdt, 1, tdtm), QString()) << f.was;
        EXPECT_EQ(tdtm, 42 * sek) << f.was; // the last shown time stays
    }
}

TEST(Uhrzeit, lzeitSetztTdtm) {
    TDateTime tdtm = 0;
    EXPECT_EQ(Lzeit(heute + 3723.2 * sek, heute, 10, tdtm),
              QStringLiteral("Zeit:  01:02:03  (Level 10)"));
    EXPECT_DOUBLE_EQ(tdtm, 3723 * sek);
}

TEST(Uhrzeit, pauseZaehltNichtUndVerliertDenUngezeigtenBruchteil) {
    // Paused at 2:05.4, showing 00:02:05; ten minutes away.
    TDateTime tdtm = 0;
    const TDateTime pause = heute + 125.4 * sek;
    Lzeit(pause, heute, 1, tdtm);
    const TDateTime zurueck = pause + 600 * sek;
    const TDateTime tdt = fortsetzen(zurueck, tdtm);
    const std::pair<double, const char*> danach[] = {
        {0.0, "00:02:05"}, {0.4, "00:02:05"}, {0.6, "00:02:06"}, {3.0, "00:02:08"}};
    for (auto [spaeter, zeit] : danach) {
        const std::optional<TDateTime> stand = uhrStand(zurueck + spaeter * sek, tdt);
        ASSERT_TRUE(stand);
        EXPECT_EQ(uhrText(*stand, 1), QStringLiteral("Zeit:  %1  (Level 1)").arg(zeit)) << spaeter;
    }
}

TEST(Uhrzeit, pauseErkanntAmRuhetext) {
    const QString ruhe = ruheText(QStringLiteral(" Version 1.6.7"));
    EXPECT_EQ(ruhe, QStringLiteral("QMZ-Software Version 1.6.7"));
    struct Fall {
        QString text;
        bool pause;
    } faelle[] = {
        {ruhe, false},
        {QStringLiteral("QMZ-Software"), false},
        {ruheText(QString()), false},
        {QStringLiteral("Zeit:  00:00:00  (Level 1)"), true},
        {QString(), true}, // a tick that could not compute its text
        {QStringLiteral("QMZ-Softwar"), true},
        {QStringLiteral("qmz-software Version 1.6.7"), true},
        {QStringLiteral(" QMZ-Software"), true},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ispause(f.text), f.pause) << f.text.toStdString();
}
