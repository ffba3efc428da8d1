// What the game hands the best-times helper and how the helper merges it: every field
// checked, slot by slot the faster time, the older entry of two equal ones.
#include "FixturenInhalt.h"

#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"
#include "storage/Eintragung.h"

#include "support/QtDruck.h"

#include <gtest/gtest.h>

using namespace Bestzeiten;

namespace {
const TNeuerEintrag anna{false, 3, "00:01:23", "24.02.2024 09:05", "anna"};
const QByteArray annaZeile = "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n";
} // namespace

TEST(Eintragung, auftragUndZurueck) {
    EXPECT_EQ(auftrag({anna}), annaZeile);
    const TNeuerEintrag bernd{true, 10, "01:00:00", "29.02.2024 23:59", "B\u00e9rnd \U0001F422"};
    const auto r = auftragLesen(auftrag({anna, bernd}));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (QList<TNeuerEintrag>{anna, bernd}));
    EXPECT_EQ(bernd.platz(), 19);
    EXPECT_EQ(anna.platz(), 2);
    EXPECT_EQ(anna.zeile(), "00:01:23  24.02.2024 09:05  anna " + QString(20, QChar(0xB7)));
}

TEST(Eintragung, jedesFeldWirdGeprueft) {
    const char* falsch[] = {
        "",                                                            // nothing to record
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna",               // no line end
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\r\n",           // CR in the name
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n\n",           // an empty line
        "leicht\t3\t00:01:23\t24.02.2024 09:05\tanna\n",               // no such mode
        "leichter\t0\t00:01:23\t24.02.2024 09:05\tanna\n",             // level below 1
        "leichter\t11\t00:01:23\t24.02.2024 09:05\tanna\n",            // level above 10
        "leichter\t03\t00:01:23\t24.02.2024 09:05\tanna\n",            // a number written oddly
        "leichter\t+3\t00:01:23\t24.02.2024 09:05\tanna\n",            //
        "leichter\t3\t24:00:00\t24.02.2024 09:05\tanna\n",             // no time of day
        "leichter\t3\t0:01:23\t24.02.2024 09:05\tanna\n",              //
        "leichter\t3\t00:01:23\t30.02.2024 09:05\tanna\n",             // no day of the calendar
        "leichter\t3\t00:01:23\t29.02.2023 09:05\tanna\n",             //
        "leichter\t3\t00:01:23\t24.02.2024 09:60\tanna\n",             //
        "leichter\t3\t00:01:23\t24.02.2024  9:05\tanna\n",             //
        "leichter\t3\t00:01:23\t24.02.2024 09:05\t\n",                 // no name
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tan\x01na\n",         // a control character
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\textra\n",      // a field too many
        "leichter\t3\t00:01:23\tanna\n",                               // fields missing
        "leichter\t3\t00:01:23\t24.02.2024 09:05\tann\xE4\n",          // not UTF-8
        "\xEF\xBB\xBFleichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n", // a byte-order mark
    };
    for (const char* f : falsch) EXPECT_FALSE(auftragLesen(QByteArray(f))) << f;

    // 20 entries at most, a name of 256 characters at most, 4096 bytes in all.
    EXPECT_TRUE(auftragLesen(annaZeile.repeated(20)));
    EXPECT_FALSE(auftragLesen(annaZeile.repeated(21)));
    const QString lang(256, u'n');
    EXPECT_TRUE(auftragLesen(auftrag({{false, 3, "00:01:23", "24.02.2024 09:05", lang}})));
    EXPECT_FALSE(auftragLesen(auftrag({{false, 3, "00:01:23", "24.02.2024 09:05", lang + 'n'}})));
    EXPECT_FALSE(auftragLesen(annaZeile + QByteArray(4096, 'x')));
    // A whole list file is no set of entries.
    EXPECT_FALSE(auftragLesen(listeAlsText(Fixturen::gueltigeListe())));
}

TEST(Eintragung, mischenPlatzFuerPlatz) {
    struct Fall {
        const char* alt; // time and date in slot 2, empty when null
        const char* altDatum;
        const char* zeit;
        const char* datum;
        bool neuGewinnt;
    };
    const Fall faelle[] = {
        {nullptr, nullptr, "00:01:23", "24.02.2024 09:05", true},
        {nullptr, nullptr, "00:00:00", "24.02.2024 09:05", true},
        {"00:01:24", "01.01.2024 10:00", "00:01:23", "24.02.2024 09:05", true},
        {"00:01:22", "01.01.2024 10:00", "00:01:23", "24.02.2024 09:05", false},
        {"01:00:00", "01.01.2024 10:00", "00:59:59", "24.02.2024 09:05", true},
        // Equal times: the older entry stays, whichever comes second.
        {"00:01:23", "01.01.2024 10:00", "00:01:23", "24.02.2024 09:05", false},
        {"00:01:23", "24.02.2024 09:05", "00:01:23", "24.02.2024 09:05", false},
        {"00:01:23", "24.02.2024 09:05", "00:01:23", "01.01.2024 10:00", true},
        {"00:01:23", "24.02.2024 09:05", "00:01:23", "24.02.2023 09:05", true},
        {"00:01:23", "24.02.2024 09:05", "00:01:23", "24.02.2024 09:04", true},
        {"00:01:23", "24.02.2024 09:05", "00:01:23", "25.01.2024 09:05", true},
    };
    for (const Fall& f : faelle) {
        QStringList bl = Fixturen::gueltigeListe();
        bl[2] = f.alt ? Fixturen::zeile(f.alt, f.altDatum, "alt") : leererPlatz();
        const TNeuerEintrag e{false, 3, f.zeit, f.datum, "neu"};
        const QStringList r = mischen(bl, {e});
        QStringList erwartet = bl;
        if (f.neuGewinnt) erwartet[2] = e.zeile();
        EXPECT_EQ(r, erwartet) << f.zeit << " " << f.datum;
    }
    // The same entry twice changes nothing the second time.
    const QStringList einmal = mischen(leer(), {anna});
    EXPECT_EQ(mischen(einmal, {anna}), einmal);
}

TEST(Eintragung, antwortDesHelfers) {
    const QStringList bl = Fixturen::listeFremdeZeichen();
    EXPECT_EQ(listeAusText(listeAlsText(bl)), bl);
    QStringList kurz = bl;
    kurz.removeLast();
    EXPECT_FALSE(listeAusText(listeAlsText(kurz)));
    QStringList falsch = bl;
    falsch[4] = "24:00:00" + falsch[4].mid(8);
    EXPECT_FALSE(listeAusText(listeAlsText(falsch)));
    falsch = bl;
    falsch[15] += u'x';
    EXPECT_FALSE(listeAusText(listeAlsText(falsch)));
    EXPECT_FALSE(listeAusText(listeAlsText(bl).chopped(1)));
}
