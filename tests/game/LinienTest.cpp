/*
 * Checks that markiereLinien finds full columns and rows, changes their cells to zelleInLinie and
 * returns the points, twice the board's side for each line. Each test fills a fresh board, marks
 * once and then counts the marked cells.
 */
#include "game/Linien.h"

#include <gtest/gtest.h>

namespace {
int zaehle(const gtt& g, std::uint8_t zustand) {
    int n = 0;
    for (const auto& spalte : g)
        for (auto z : spalte) n += z == zustand;
    return n;
}
} // namespace

TEST(Linien, keineVolleLinieGibtNullUndAendertNichts) {
    gtt g = neuesGitter(8);
    // Seven of eight cells: one gap is enough to keep the row from counting.
    for (int x = 0; x < 7; ++x) g[x][3] = zelleBelegt;
    const gtt vorher = g;
    EXPECT_EQ(markiereLinien(g, 8), 0);
    EXPECT_EQ(g, vorher);
}

TEST(Linien, eineSpalteAufAchtMalAcht) {
    gtt g = neuesGitter(8);
    for (int y = 0; y < 8; ++y) g[2][y] = zelleBelegt;
    g[5][5] = zelleBelegt;
    EXPECT_EQ(markiereLinien(g, 8), 16);
    EXPECT_EQ(zaehle(g, zelleInLinie), 8);
    EXPECT_EQ(g[5][5], zelleBelegt);
}

TEST(Linien, spalteUndZeileZusammen) {
    gtt g = neuesGitter(8);
    // Two lines give 2 * 2 * 8 = 32 points but only 8 + 8 - 1 = 15 marked cells.
    for (int i = 0; i < 8; ++i) g[4][i] = g[i][6] = zelleBelegt;
    EXPECT_EQ(markiereLinien(g, 8), 32);
    EXPECT_EQ(zaehle(g, zelleInLinie), 15); // the crossing cell counts for both lines once
}

TEST(Linien, zweiZeilenAufZehnMalZehn) {
    gtt g = neuesGitter(10);
    for (int x = 0; x < 10; ++x) g[x][0] = g[x][9] = zelleBelegt;
    EXPECT_EQ(markiereLinien(g, 10), 40);
    EXPECT_EQ(zaehle(g, zelleInLinie), 20);
}

// All 2n lines are full, each worth 2n: on 8 x 8 that is 16 * 16 = 256 points for 64 cells.
// Marking one line must not hide its cells from the lines crossing it.
TEST(Linien, vollesBrettZaehltJedeLinie) {
    for (int n : {8, 9, 10}) {
        gtt g = neuesGitter(n);
        for (auto& spalte : g) std::fill(spalte.begin(), spalte.end(), zelleBelegt);
        EXPECT_EQ(markiereLinien(g, n), 4 * n * n);
        EXPECT_EQ(zaehle(g, zelleInLinie), n * n);
    }
}
