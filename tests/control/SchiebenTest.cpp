#include "control/Schieben.h"

#include <gtest/gtest.h>

namespace {
const QSize fenster(1024, 580);

std::vector<int> vonBis(int erstes, int letztes, int schritt) {
    std::vector<int> w;
    for (int t = erstes; schritt > 0 ? t <= letztes : t >= letztes; t += schritt) w.push_back(t);
    return w;
}
} // namespace

TEST(Schieben, platzImArbeitsbereichUndEinfahrt) {
    struct Fall {
        const char* was;
        QRect bereich;
        int left, bis, start;
        std::vector<int> letzteVorBis; // the slide's tops before the last tick to bis
    } faelle[] = {
        {"1920 x 1040", QRect(0, 0, 1920, 1040), 448, 230, -580, vonBis(-530, 220, 50)},
        {"exactly the smallest", QRect(0, 0, 1024, 580), 0, 0, -580, vonBis(-530, -30, 50)},
        // A dock on the left and a panel on the top: 416 + 64, 234 + 32.
        {"dock and panel", QRect(64, 32, 1856, 1048), 480, 266, -548, vonBis(-498, 252, 50)},
        // (1857 − 1024) / 2 = 416.5 and (1081 − 580) / 2 = 250.5 truncate.
        {"odd leftovers", QRect(100, 0, 1857, 1081), 516, 250, -580, vonBis(-530, 220, 50)},
        // A screen above the primary one: all coordinates negative.
        {"above the primary screen", QRect(0, -1080, 1920, 1080), 448, -830, -1660,
         vonBis(-1610, -860, 50)},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(standardLeft(f.bereich, fenster.width()), f.left) << f.was;
        EXPECT_EQ(bisTop(f.bereich, fenster.height()), f.bis) << f.was;
        EXPECT_EQ(startTop(f.bereich, fenster.height()), f.start) << f.was;
        std::vector<int> weg = f.letzteVorBis;
        weg.push_back(f.bis);
        EXPECT_EQ(einfahrWeg(f.start, f.bis), weg) << f.was;
    }
}

TEST(Schieben, einfahrSchrittAmEnde) {
    struct Fall {
        int top, bis;
        TSchritt schritt;
    } faelle[] = {
        {-580, 230, {-530, false}}, {179, 230, {229, false}},
        {180, 230, {230, true}}, // top + 50 = bis: no longer above it
        {220, 230, {230, true}},    {230, 230, {230, true}},
        {400, 230, {230, true}}, // below bis: straight to bis
    };
    for (const Fall& f : faelle) {
        const TSchritt s = einfahrSchritt(f.top, f.bis);
        EXPECT_EQ(s.top, f.schritt.top) << f.top;
        EXPECT_EQ(s.fertig, f.schritt.fertig) << f.top;
    }
}

TEST(Schieben, rausfahrtBisUeberDenArbeitsbereich) {
    struct Fall {
        const char* was;
        int start, bereichTop;
        std::vector<int> weg;
    } faelle[] = {
        // From 230 the 21st move, to −610, is the first with the bottom above 0 (−30):
        // at −570 the bottom is still at 10.
        {"from the centre", 230, 0, vonBis(190, -610, -40)},
        // 266 − 21 · 40 = −574, bottom 6 above the panel's 32; at −534 it was 46.
        {"below a panel", 266, 32, vonBis(226, -574, -40)},
        {"nearly gone already", -560, 0, {-600}},
        // Bottom exactly at the work area's top is not yet above it.
        {"bottom on the edge", -540, 0, {-580, -620}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(rausWeg(f.start, 580, f.bereichTop), f.weg) << f.was;
}

TEST(Schieben, rausSchrittBewegtZuerst) {
    const TSchritt weiter = rausSchritt(-530, 580, 0);
    EXPECT_EQ(weiter.top, -570);
    EXPECT_FALSE(weiter.fertig);
    const TSchritt ende = rausSchritt(-570, 580, 0);
    EXPECT_EQ(ende.top, -610);
    EXPECT_TRUE(ende.fertig);
}

TEST(Schieben, mitteAufDemHauptfenster) {
    struct Fall {
        const char* was;
        QRect haupt;
        QSize eigen;
        QPoint ort;
    } faelle[] = {
        // 683 / 2 = 341.5 truncates.
        {"level-end dialog", QRect(448, 230, 1024, 580), QSize(341, 140), {789, 450}},
        {"main window sliding in above the screen",
         QRect(448, -530, 1024, 580),
         QSize(341, 140),
         {789, -310}},
        {"main window dragged off to the top left",
         QRect(-900, -400, 1024, 580),
         QSize(341, 140),
         {-559, -180}},
        // A window larger than the main one: −51 / 2 and −53 / 2 truncate toward zero to
        // −25 and −26 (rounding down would give −26 and −27).
        {"larger than the main window", QRect(0, 0, 100, 100), QSize(151, 153), {-25, -26}},
        {"larger, main window off screen", QRect(-7, -7, 100, 100), QSize(151, 151), {-32, -32}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(mitte(f.haupt, f.eigen), f.ort) << f.was;
}
