// The level clock in a real game: it starts with the first drop, pauses for the desktop,
// the best times and the questions without counting the pause, and a won level keeps the
// time of its last tick. The window's animations stop and come back with the activation.
#include "PartieFixture.h"
#include "storage/Bestzeiten.h"
#include "windows/Unit4.h"

namespace {
constexpr double sek = 1.0 / 86400.0;
// A clock start exact in binary, so that the seconds below stay exact.
constexpr TDateTime T = 45345.25;

QString zeit(const char* hms, int level = 1) {
    return QStringLiteral("Zeit:  %1  (Level %2)").arg(QLatin1String(hms)).arg(level);
}

class Uhr : public Partie {
protected:
    TUhr& uhr = t.umg().uhr;

    // A level of game 12345 with its first drop at T.
    void ersterZug(TSpieler& sp) {
        uhr.festsetzen(T);
        starten();
        ASSERT_TRUE(sp.zug());
        ASSERT_EQ(f1->Label2->Caption(), zeit("00:00:00"));
    }
    // One tick of the clock at T + s seconds.
    void tick(double s) {
        uhr.festsetzen(T + s * sek);
        f1->Timer2->OnTimer();
    }
};

// Hours and minutes truncated after the seconds are rounded, the elapsed time wrapped at a
// day; every tick centres the text in the title strip.
TEST_F(Uhr, jederTickZeigtDieGerundeteZeitSeitDemErstenAblegen) {
    TSpieler sp(hand, dialoge, false);
    ersterZug(sp);
    EXPECT_EQ(f1->spiel().tdt(), T);
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
    struct Fall {
        double sekunden;
        const char* text;
        int gezeigt; // tdtm in whole seconds
    } faelle[] = {
        {0.4, "00:00:00", 0},         {1.0, "00:00:01", 1},     {59.4, "00:00:59", 59},
        {59.6, "00:01:00", 60},       {125.4, "00:02:05", 125}, {3599.6, "01:00:00", 3600},
        {86399.4, "23:59:59", 86399}, {86399.6, "00:00:00", 0}, {86400 + 125.4, "00:02:05", 125},
    };
    for (const Fall& f : faelle) {
        tick(f.sekunden);
        EXPECT_EQ(f1->Label2->Caption(), zeit(f.text)) << f.sekunden;
        EXPECT_NEAR(f1->spiel().tdtm(), f.gezeigt * sek, 1e-9 * sek) << f.sekunden;
        EXPECT_EQ(f1->Label2->x(), (1024 - f1->Label2->width()) / 2) << f.sekunden;
        EXPECT_TRUE(f1->ispause());
    }
}

enum class TPause { desktop, bestzeiten, frage };
struct TPausenFall {
    const char* name;
    TPause art;
};
void PrintTo(const TPausenFall& f, std::ostream* os) {
    *os << f.name;
}
class UhrPause : public Uhr, public ::testing::WithParamInterface<TPausenFall> {};

// Ten minutes away from the level at 1:05.4: the clock stands at 00:01:05 meanwhile and
// goes on from there, the unshown 0.4 s lost.
TEST_P(UhrPause, zaehltNicht) {
    TSpieler sp(hand, dialoge, false);
    ersterZug(sp);
    tick(65.4);
    ASSERT_EQ(f1->Label2->Caption(), zeit("00:01:05"));
    const double zurueck = 665.4;
    bool gewartet = false;
    // Inside the pause: the clock is stopped, its text stays, and neither the desktop's
    // focus coming back nor the passing time moves it on while a window is open.
    const auto inDerPause = [&] {
        gewartet = true;
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_EQ(f1->Label2->Caption(), zeit("00:01:05"));
        uhr.festsetzen(T + zurueck * sek);
        system->deaktivieren();
        system->aktivieren();
        EXPECT_FALSE(f1->Timer2->laeuft());
    };
    switch (GetParam().art) {
    case TPause::desktop:
        system->deaktivieren();
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_EQ(f1->Label2->Caption(), zeit("00:01:05"));
        EXPECT_EQ(f1->Label2->FontColor(), TColor(0x00C0C0C0));
        uhr.festsetzen(T + zurueck * sek);
        gewartet = true;
        system->aktivieren();
        break;
    case TPause::bestzeiten:
        dialoge.jederEintrag = [&](const TZeitEintrag& e) {
            if (e.art != TArt::schleife || e.was != QStringLiteral("holen") || gewartet ||
                !f4->isVisible())
                return;
            inDerPause();
            hand.klicken(f4->aus);
        };
        hand.klicken(f1->best);
        break;
    case TPause::frage:
        dialoge.antwort = [&] {
            inDerPause();
            return false;
        };
        hand.klicken(f1->start);
        EXPECT_EQ(dialoge.fragen, 1);
        break;
    }
    ASSERT_TRUE(gewartet);
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
    EXPECT_EQ(f1->spiel().tdt(), T + zurueck * sek - 65 * sek);
    const std::pair<double, const char*> danach[] = {
        {0.0, "00:01:05"}, {0.4, "00:01:05"}, {0.6, "00:01:06"}, {3.0, "00:01:08"}};
    for (auto [spaeter, text] : danach) {
        tick(zurueck + spaeter);
        EXPECT_EQ(f1->Label2->Caption(), zeit(text)) << spaeter;
    }
    // The level goes on with the same clock.
    ASSERT_TRUE(sp.zug());
    EXPECT_EQ(f1->spiel().tdt(), T + zurueck * sek - 65 * sek);
}

INSTANTIATE_TEST_SUITE_P(Wege, UhrPause,
                         ::testing::Values(TPausenFall{"desktop", TPause::desktop},
                                           TPausenFall{"bestzeiten", TPause::bestzeiten},
                                           TPausenFall{"frage", TPause::frage}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop while the program is not active (a desktop may let the mouse through) goes on
// from the time shown: only a level's first drop starts the clock at 0.
TEST_F(Uhr, einAblegenInDiePauseSetztDieUhrFort) {
    TSpieler sp(hand, dialoge, false);
    ersterZug(sp);
    tick(65.4);
    system->deaktivieren();
    ASSERT_FALSE(f1->Timer2->laeuft());
    uhr.festsetzen(T + 665.4 * sek);
    ASSERT_TRUE(sp.zug());
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
    EXPECT_EQ(f1->spiel().tdt(), T + 665.4 * sek - 65 * sek);
    EXPECT_EQ(f1->Label2->Caption(), zeit("00:01:05"));
    tick(668.4);
    EXPECT_EQ(f1->Label2->Caption(), zeit("00:01:08"));
}

// Before a level's first drop there is nothing to pause: coming back from the desktop
// starts no clock, before a game or in one, and the first drop still starts at 0.
TEST_F(Uhr, vorDemErstenAblegenStartetDieAktivierungKeineUhr) {
    einfahren();
    uhr.festsetzen(T);
    const auto wegUndZurueck = [&](double s) {
        system->deaktivieren();
        uhr.festsetzen(T + s * sek);
        system->aktivieren();
        EXPECT_FALSE(f1->Timer2->laeuft()) << s;
        EXPECT_FALSE(f1->ispause()) << s;
        EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software")) << s;
    };
    wegUndZurueck(10);
    hand.klicken(f1->start);
    ASSERT_TRUE(f1->spiel().lauf());
    wegUndZurueck(30);
    TSpieler sp(hand, dialoge, false);
    ASSERT_TRUE(sp.zug());
    EXPECT_EQ(f1->spiel().tdt(), T + 30 * sek);
    EXPECT_EQ(f1->Label2->Caption(), zeit("00:00:00"));
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
}

// Won after 2 min 5.4 s: the last tick, at 2:04.6, showed 00:02:05; that is the time the
// dialog leaves in the title strip and the best times record, to the whole second.
TEST_F(Uhr, einGewonnenerLevelBehaeltDieZeitDesLetztenTicks) {
    TSpieler sp(hand, dialoge, true);
    ersterZug(sp);
    tick(124.6);
    ASSERT_EQ(f1->Label2->Caption(), zeit("00:02:05"));
    uhr.festsetzen(T + 125.4 * sek);
    bool gesehen = false;
    dialoge.beimLevelende = [&] {
        gesehen = true;
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_EQ(f1->Label2->Caption(), zeit("00:02:05"));
        EXPECT_DOUBLE_EQ(f1->spiel().tdtm(), 125 * sek);
    };
    while (dialoge.levelenden == 0 && f1->spiel().lauf() && !f1->spiel().endeda())
        ASSERT_TRUE(sp.zug());
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(f3->Label1->Caption(), QStringLiteral("Level 1 geschafft"));
    EXPECT_TRUE(f4->BL[0].startsWith(QStringLiteral("00:02:05  "))) << f4->BL[0].toStdString();
    // The next level starts idle and counts from its own first drop.
    EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software"));
    EXPECT_FALSE(f1->Timer2->laeuft());
    uhr.festsetzen(T + 200 * sek);
    ASSERT_TRUE(sp.zug());
    EXPECT_EQ(f1->Label2->Caption(), zeit("00:00:00", 2));
}

// ---- The animations and the desktop's focus ----

enum class TPhase { einfahren, leuchtet, dunkel, ohne };
struct TAnimationsFall {
    const char* name;
    TPhase phase;
};
void PrintTo(const TAnimationsFall& f, std::ostream* os) {
    *os << f.name;
}
class UhrAnimation : public Fenster, public ::testing::WithParamInterface<TAnimationsFall> {};

// Losing the focus stops the slide in or the blinking and hides the highlight; getting it
// back runs the same tick again, now every 300 ms. Without an animation nothing starts.
TEST_P(UhrAnimation, stehtOhneFokusUndLaeuftMit300msWeiter) {
    const TPhase phase = GetParam().phase;
    f1->show();
    if (phase == TPhase::einfahren) {
        f1->Timer1->OnTimer();
        f1->Timer1->OnTimer();
        ASSERT_EQ(f1->Timer1->Interval(), 10);
    } else {
        for (int i = 0; i < 100 && f1->Top() != f1->bis; ++i) f1->Timer1->OnTimer();
        ASSERT_EQ(f1->Timer1->Interval(), 300);
        if (phase == TPhase::leuchtet) f1->Timer1->OnTimer();
        if (phase == TPhase::ohne) f1->leucht(false);
        ASSERT_EQ(f1->Image2->Visible(), phase == TPhase::leuchtet);
    }
    const int top = f1->Top();
    system->deaktivieren();
    EXPECT_FALSE(f1->Timer1->laeuft());
    EXPECT_FALSE(f1->Image2->Visible());
    EXPECT_EQ(f1->Top(), top);
    system->aktivieren();
    if (phase == TPhase::ohne) {
        EXPECT_FALSE(f1->Timer1->laeuft());
        return;
    }
    EXPECT_EQ(f1->Timer1->Interval(), 300);
    f1->Timer1->OnTimer();
    if (phase == TPhase::einfahren) {
        EXPECT_EQ(f1->Top(), top + 50);
        EXPECT_EQ(f1->Timer1->Interval(), 300);
    } else {
        EXPECT_TRUE(f1->Image2->Visible());
        f1->Timer1->OnTimer();
        EXPECT_FALSE(f1->Image2->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Phasen, UhrAnimation,
                         ::testing::Values(TAnimationsFall{"einfahren", TPhase::einfahren},
                                           TAnimationsFall{"leuchtet", TPhase::leuchtet},
                                           TAnimationsFall{"dunkel", TPhase::dunkel},
                                           TAnimationsFall{"ohne", TPhase::ohne}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
