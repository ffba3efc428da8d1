/*
 * Checks the conversion of times held as a double, and the tests for valid time texts. The whole
 * part counts days from 30.12.1899 and the fraction is the time of day, so a date and a time are
 * simply added. langeZeit, datumZeit and zerlegen turn such a number into text or parts, while
 * istUhrzeit and istDatumZeit judge a text by its shape and ranges.
 */
#include "platform/dienste/Zeit.h"

#include "support/QtDruck.h"

#include <gtest/gtest.h>

TEST(Zeit, langeZeit) {
    EXPECT_EQ(langeZeit(0), "00:00:00");
    EXPECT_EQ(langeZeit(EncodeTime(0, 3, 27)), "00:03:27");
    EXPECT_EQ(langeZeit(EncodeTime(23, 59, 59)), "23:59:59");
    // Whole days fall away, as the clock wraps after 24 hours.
    EXPECT_EQ(langeZeit(2 + EncodeTime(1, 2, 3)), "01:02:03");
    // Summed from parts the way the clock does, still the exact second.
    EXPECT_EQ(langeZeit(2 / 24.0 + 5 / 1440.0 + 7 / 86400.0), "02:05:07");
}

// Rounding stops at the millisecond: 0.4 ms before midnight carries day, month and year on, while
// 23:59:59 stays in its minute.
TEST(Zeit, datumZeit) {
    EXPECT_EQ(datumZeit(EncodeDate(2024, 2, 24) + EncodeTime(9, 5, 0)), "24.02.2024 09:05");
    EXPECT_EQ(datumZeit(0), "30.12.1899 00:00");
    // Seconds are dropped, not rounded into the minute.
    EXPECT_EQ(datumZeit(EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59)), "31.12.2024 23:59");
    // Half a millisecond before midnight is midnight of the next day.
    EXPECT_EQ(datumZeit(EncodeDate(2024, 12, 31) + 1 - 0.4 / 86400000.0), "01.01.2025 00:00");
}

TEST(Zeit, zerlegen) {
    // All seven parts differ, so two swapped fields would show.
    const TZeitTeile z = zerlegen(EncodeDate(2000, 2, 29) + EncodeTime(13, 14, 15, 16));
    EXPECT_EQ(z.Jahr, 2000);
    EXPECT_EQ(z.Monat, 2);
    EXPECT_EQ(z.Tag, 29);
    EXPECT_EQ(z.Stunde, 13);
    EXPECT_EQ(z.Minute, 14);
    EXPECT_EQ(z.Sekunde, 15);
    EXPECT_EQ(z.MSek, 16);
}

TEST(Zeit, istUhrzeit) {
    struct Fall {
        const char16_t* text;
        bool gueltig;
    };
    // The last text has Arabic-Indic digits: Unicode counts them as digits, but only 0 to 9 are
    // accepted here.
    const Fall faelle[] = {
        {u"00:00:00", true},  {u"23:59:59", true},   {u"09:05:07", true},
        {u"24:00:00", false}, {u"12:60:00", false},  {u"12:00:60", false},
        {u"1:02:03", false},  {u"01:02:03 ", false}, {u"01-02-03", false},
        {u"0a:00:00", false}, {u"", false},          {u"\u0661\u0662:00:00", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(istUhrzeit(f.text), f.gueltig) << QStringView(f.text).toString().toStdString();
}

TEST(Zeit, istDatumZeit) {
    for (const char* gut :
         {"24.02.2024 09:05", "29.02.2024 23:59", "01.01.0001 00:00", "31.12.9999 00:00"})
        EXPECT_TRUE(istDatumZeit(QString::fromLatin1(gut))) << gut;
    // 2100 is divisible by 100 but not by 400, so it has no 29 February.
    for (const char* schlecht :
         {"00.00.0000 00:00", "29.02.2100 10:00", "31.04.2024 10:00", "24.13.2024 10:00",
          "24.02.2024 24:00", "24.02.2024 10:60", "24-02-2024 10:00", "24.02.2024 10:00 ",
          "24.02.24 10:00", "2a.02.2024 10:00", ""})
        EXPECT_FALSE(istDatumZeit(QString::fromLatin1(schlecht))) << schlecht;
}
