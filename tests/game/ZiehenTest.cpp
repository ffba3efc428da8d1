#include "game/Ziehen.h"

#include <gtest/gtest.h>

namespace {
// The 8x8 board and the dispenser beside it as the main window lays them out.
const QRect brett8(78, 118, 384, 384);  // right 462, bottom 502
const QRect geber8(487, 118, 312, 384); // right 799
const QSize zweiBreit(96, 48);          // a piece two cells wide, one high
constexpr int m3 = 21;

// erstes, erstes + abstand, ... up to letztes.
std::vector<int> reihe(int erstes, int letztes, int abstand) {
    std::vector<int> r;
    for (int x = erstes; abstand > 0 ? x <= letztes : x >= letztes; x += abstand) r.push_back(x);
    return r;
}

std::vector<int> mit(std::vector<int> r, int noch) {
    r.push_back(noch);
    return r;
}

std::vector<QPoint> waagrecht(const std::vector<int>& xs, int y) {
    std::vector<QPoint> w;
    for (int x : xs) w.push_back({x, y});
    return w;
}
} // namespace

TEST(Ziehen, aufBrettMitToleranzAufJederSeite) {
    struct Fall {
        QPoint linksOben;
        bool auf;
    } faelle[] = {
        {{78, 118}, true},       // exactly on the top left cell
        {{78 - 21, 118}, true},  // 21 pixels left of the board still counts
        {{78 - 22, 118}, false}, // 22 slides back
        {{200, 118 - 21}, true}, // above
        {{200, 118 - 22}, false},
        {{483 - 96, 300}, true}, // right edge 21 beyond the board's 462
        {{484 - 96, 300}, false},
        {{200, 523 - 48}, true}, // bottom edge 21 below the board's 502
        {{200, 524 - 48}, false},
        {{500, 200}, false}, // in the dispenser
        {{78 - 21, 523 - 48}, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(aufBrett(QRect(f.linksOben, zweiBreit), brett8, m3), f.auf)
            << f.linksOben.x() << "," << f.linksOben.y();
}

TEST(Ziehen, einrastenAufDieNaechsteZelle) {
    struct Fall {
        QPoint versatz; // of the piece's top left from the board's
        QPoint zelle;
    } faelle[] = {
        {{0, 0}, {0, 0}},
        {{23, 23}, {0, 0}}, // 23 pixels past a column boundary stays in that column
        {{24, 24}, {1, 1}}, // 24 goes to the next
        {{48 + 23, 96 + 24}, {1, 3}},
        {{-21, -21}, {0, 0}}, // the most the tolerance lets through
        {{-24, -1}, {0, 0}},
        {{-30, 0}, {0, 0}}, // -6 div 48 truncates toward zero
        {{7 * 48 + 23, 7 * 48}, {7, 7}},
        {{9 * 48 + 21, 9 * 48 + 21}, {9, 9}},
    };
    const QPoint brettOrte[] = {{78, 118}, {30, 70}};
    for (const QPoint& b : brettOrte)
        for (const Fall& f : faelle)
            EXPECT_EQ(einrasten(b + f.versatz, b), f.zelle)
                << f.versatz.x() << "," << f.versatz.y();
}

TEST(Ziehen, toleranzUndEinrastenZusammen) {
    // 21 pixels left of the board: accepted and in column 0; 22: back to the dispenser.
    const QRect links21(78 - 21, 118 + 48, 96, 48);
    EXPECT_TRUE(aufBrett(links21, brett8, m3));
    EXPECT_EQ(einrasten(links21.topLeft(), brett8.topLeft()), QPoint(0, 1));
    EXPECT_FALSE(aufBrett(links21.translated(-1, 0), brett8, m3));
}

TEST(Ziehen, begrenzenHaeltDenSteinAmRand) {
    struct Fall {
        QPoint wunsch;
        QSize stein;
        QPoint ort;
    } faelle[] = {
        {{200, 200}, zweiBreit, {200, 200}},
        // bottom: 502 + 24 = 526 is the lowest bottom edge
        {{200, 478}, zweiBreit, {200, 478}},
        {{200, 479}, zweiBreit, {200, 478}},
        {{200, 479}, QSize(48, 240), {200, 286}},
        // top: 118 − 24
        {{200, 94}, zweiBreit, {200, 94}},
        {{200, 93}, zweiBreit, {200, 94}},
        // left: 78 − 24
        {{54, 200}, zweiBreit, {54, 200}},
        {{53, 200}, zweiBreit, {54, 200}},
        // right: the dispenser's 799 + 24 = 823 is the furthest right edge
        {{727, 200}, zweiBreit, {727, 200}},
        {{728, 200}, zweiBreit, {727, 200}},
        {{728, 200}, QSize(144, 96), {679, 200}},
        // two bounds at once
        {{-500, -500}, zweiBreit, {54, 94}},
        {{2000, 2000}, zweiBreit, {727, 478}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(begrenzen(f.wunsch, f.stein, brett8, geber8), f.ort)
            << f.wunsch.x() << "," << f.wunsch.y();
}

TEST(Ziehen, schrittEinZwanzigstelMindestensEinPixel) {
    struct Fall {
        int von, nach;
        float schritt;
    } faelle[] = {
        {0, 0, 0.0f},    {0, 100, 5.0f},  {100, 0, -5.0f}, {0, 10, 1.0f},     {0, -10, -1.0f},
        {0, 3, 1.0f},    {3, 0, -1.0f},   {0, 1, 1.0f},    {0, 20, 1.0f},     {0, 50, 2.5f},
        {0, -50, -2.5f}, {10, 43, 1.65f}, {0, 990, 49.5f}, {500, 480, -1.0f},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(rutschSchritt(f.von, f.nach), f.schritt) << f.von << " -> " << f.nach;
}

TEST(Ziehen, seitelRundetHalbeZurGeradenUndHaeltAmZiel) {
    struct Fall {
        int pos, ziel;
        float schritt;
        int neu;
    } faelle[] = {
        {0, 50, 2.5f, 2},     // 2.5 rounds down to the even 2
        {2, 50, 2.5f, 4},     // 4.5 -> 4
        {1, 51, 2.5f, 4},     // 3.5 -> 4
        {48, 50, 2.5f, 50},   // 50.5 -> 50
        {49, 50, 2.5f, 50},   // 51.5 would be 52: held at the target
        {50, 50, 2.5f, 50},   // there already
        {50, 0, -2.5f, 48},   // 47.5 -> 48
        {2, 0, -2.5f, 0},     // -0.5 -> 0
        {3, 1, -2.5f, 1},     // 0.5 -> 0, past the target: held at 1
        {0, 10, 1.0f, 1},     // one pixel either way
        {10, 0, -1.0f, 9},    // and back
        {10, 43, 1.65f, 12},  // 11.65 -> 12
        {99, 100, 5.0f, 100}, // 104 held
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(seitel(f.pos, f.ziel, f.schritt), f.neu)
            << f.pos << " -> " << f.ziel << " by " << f.schritt;
}

TEST(Ziehen, rutschWegJederSchrittBisZumZiel) {
    struct Fall {
        const char* was;
        QPoint von, nach;
        std::vector<QPoint> weg;
    };
    std::vector<Fall> faelle = {
        {"there already", {5, 5}, {5, 5}, {}},
        {"10 px right in 1-px steps", {0, 0}, {10, 0}, waagrecht(reihe(1, 10, 1), 0)},
        {"100 px right in 5-px steps", {100, 200}, {200, 200}, waagrecht(reihe(105, 200, 5), 200)},
        {"the 3-pixel lift sinks back",
         {500, 115},
         {500, 118},
         {{500, 116}, {500, 117}, {500, 118}}},
        // 2.5 a step: 2.5, 4.5, 6.5 ... all round to the even neighbour, so 2 pixels a step.
        {"2.5 from 0", {0, 0}, {50, 0}, waagrecht(reihe(2, 50, 2), 0)},
        // 3.5 -> 4, then as from 0; 52.5 would pass 51 and is held there.
        {"2.5 from odd", {1, 0}, {51, 0}, waagrecht(mit(reihe(4, 50, 2), 51), 0)},
        // 47.5 -> 48 ... 2 − 2.5 = −0.5 -> 0.
        {"-2.5 from 50", {50, 7}, {0, 7}, waagrecht(reihe(48, 0, -2), 7)},
        // 48.5 -> 48 ... and 0 would pass 1.
        {"-2.5 from odd", {51, 7}, {1, 7}, waagrecht(mit(reihe(48, 2, -2), 1), 7)},
        // 49.5 a step: 49.5, 99.5, 149.5 ... each goes to the even multiple of 50; the
        // 20th, 1000, is held at 990.
        {"990 px", {0, 0}, {990, 0}, waagrecht(mit(reihe(50, 950, 50), 990), 0)},
    };
    // Diagonal: x at 5 a step, y at 1 a step (0.5 raised) and done after 10.
    Fall schraeg{"diagonal 100 x 10", {0, 0}, {100, 10}, {}};
    for (int i = 1; i <= 20; ++i) schraeg.weg.push_back({5 * i, std::min(i, 10)});
    faelle.push_back(schraeg);
    // Up and left: x at -1.5 a step, whose halves round to the even -2, -4 ...; y at -0.35,
    // raised to -1, done after 7.
    Fall hochLinks{"diagonal up-left", {600, 300}, {570, 293}, {}};
    for (int i = 1; i <= 15; ++i) hochLinks.weg.push_back({600 - 2 * i, 300 - std::min(i, 7)});
    faelle.push_back(hochLinks);

    for (const Fall& f : faelle) EXPECT_EQ(rutschWeg(f.von, f.nach), f.weg) << f.was;
}
