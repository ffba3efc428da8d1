#include "control/Ziele.h"

#include <gtest/gtest.h>

TEST(Ziele, dieGanzeZieltabelle) {
    // Level 1 and the last level of every mode; each level adds 10.
    struct Zeile {
        int levelmax;
        bool leichter;
        int anzahl, erstes, letztes;
    } tabelle[] = {
        {5, true, 8, 350, 390},   {5, true, 9, 360, 400},   {5, true, 10, 370, 410},
        {5, false, 8, 450, 490},  {5, false, 9, 460, 500},  {5, false, 10, 470, 510},
        {10, true, 8, 310, 400},  {10, true, 9, 320, 410},  {10, true, 10, 330, 420},
        {10, false, 8, 410, 500}, {10, false, 9, 420, 510}, {10, false, 10, 430, 520},
    };
    for (const Zeile& z : tabelle) {
        for (int level = 1; level <= z.levelmax; ++level)
            EXPECT_EQ(zielFuer(level, z.anzahl, z.leichter, z.levelmax),
                      z.erstes + 10 * (level - 1))
                << z.levelmax << " levels, " << z.anzahl << "x" << z.anzahl << ", level " << level;
        EXPECT_EQ(zielFuer(z.levelmax, z.anzahl, z.leichter, z.levelmax), z.letztes);
    }
}

TEST(Ziele, randfaelleDesZiels) {
    EXPECT_EQ(zielFuer(3, 8, true, 5), 370);
    // A level past the last still has a target: 440 + 110 + 20 − 40.
    EXPECT_EQ(zielFuer(11, 10, false, 10), 530);
    // Any side but 8 and 9 counts as 10x10.
    EXPECT_EQ(zielFuer(1, 7, false, 5), 470);
    EXPECT_EQ(zielFuer(1, 11, false, 5), 470);
    // More than five levels is what lowers the target, not exactly ten.
    EXPECT_EQ(zielFuer(1, 8, false, 6), 410);
}

TEST(Ziele, seto) {
    const std::pair<int, int> faelle[] = {{0, 9}, {1, 9}, {9, 9}, {10, 4}, {11, 4}, {99, 4}};
    for (auto [lv, o] : faelle) EXPECT_EQ(seto(lv), o) << lv;
}

TEST(Ziele, levelBasisZeigtSechsBisZehnNurWaehrendDieseLaufen) {
    struct Fall {
        int level, levelmax, basis;
    } faelle[] = {
        {1, 10, 0}, {5, 10, 0}, {6, 10, 5}, {10, 10, 5}, {11, 10, 0}, // the game is complete
        {6, 5, 0}, // after the last of five levels
        {5, 5, 0},  {0, 10, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(levelBasis(f.level, f.levelmax), f.basis) << f.level << "/" << f.levelmax;
}

TEST(Ziele, markerIndex) {
    const std::pair<int, int> faelle[] = {{1, 0},  {2, 1},   {3, 2},  {4, 3}, {5, 4},
                                          {6, 0},  {7, 1},   {8, 2},  {9, 3}, {10, 4},
                                          {0, -1}, {11, -1}, {-3, -1}};
    for (auto [level, index] : faelle) EXPECT_EQ(markerIndex(level), index) << level;
}

TEST(Ziele, levelSechsEinesZehnerspiels) {
    // The row shows 6 ... 10, the marker sits on the first picture, and only the 10 is
    // written further left.
    const int basis = levelBasis(6, 10);
    EXPECT_EQ(markerIndex(6), 0);
    const int versatz[] = {9, 9, 9, 9, 4};
    for (int tag = 1; tag <= 5; ++tag) EXPECT_EQ(seto(tag + basis), versatz[tag - 1]) << tag;
}
