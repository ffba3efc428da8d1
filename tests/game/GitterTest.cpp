#include "game/Gitter.h"
#include "game/Formen.h"

#include <gtest/gtest.h>

namespace {
// A board from rows of text, '#' occupied, '2' in a complete line, '.' empty.
gtt brett(std::initializer_list<const char*> zeilen) {
    const int n = int(zeilen.size());
    gtt g = neuesGitter(n);
    int y = 0;
    for (const char* z : zeilen) {
        for (int x = 0; x < n; ++x)
            g[x][y] = z[x] == '#' ? zelleBelegt : z[x] == '2' ? zelleInLinie : zelleLeer;
        ++y;
    }
    return g;
}

bool passtBei(const gtt& g, art a, int X, int Y) {
    const TForminfo& f = forminfo(a);
    return einzel(g, matrix(a), f.w, f.s, X, Y);
}

bool passtIrgendwo(const gtt& g, art a) {
    const TForminfo& f = forminfo(a);
    return irgendwo(g, int(g.size()), matrix(a), f.w, f.s);
}
} // namespace

TEST(Gitter, neuesGitterIstLeerUndQuadratisch) {
    for (int n : {8, 9, 10}) {
        const gtt g = neuesGitter(n);
        ASSERT_EQ(g.size(), std::size_t(n));
        for (const auto& spalte : g) EXPECT_EQ(spalte, std::vector<std::uint8_t>(n, zelleLeer));
    }
}

TEST(Gitter, aufLeeremBrettPasstJedeFormObenLinks) {
    const gtt g = neuesGitter(8);
    for (int a = 0; a < anzahlFormen; ++a) EXPECT_TRUE(passtBei(g, art(a), 0, 0)) << a;
}

TEST(Gitter, aufVollemBrettPasstNichts) {
    gtt g = neuesGitter(8);
    for (auto& spalte : g) std::fill(spalte.begin(), spalte.end(), zelleBelegt);
    for (int a = 0; a < anzahlFormen; ++a) EXPECT_FALSE(passtIrgendwo(g, art(a))) << a;
}

TEST(Gitter, zelleImLinienzustandBlockiertWieBelegt) {
    gtt g = neuesGitter(8);
    g[3][4] = zelleInLinie;
    EXPECT_FALSE(passtBei(g, art::w1s1, 3, 4));
    EXPECT_TRUE(passtBei(g, art::w1s1, 4, 4));
}

TEST(Gitter, leereZellenDerFormStehenNichtImWeg) {
    // w3s2mu: ### over .#. -- the two cells under its empty corners are occupied.
    const gtt g = brett({"........", "#.#.....", "........", "........", "........", "........",
                         "........", "........"});
    EXPECT_TRUE(passtBei(g, art::w3s2mu, 0, 0));
    EXPECT_FALSE(passtBei(g, art::w3s2mu, 1, 0)); // its foot would land on (2, 1)
}

TEST(Gitter, einPlatzNebenDemBrettPasstNicht) {
    // w2s2 on an empty 8 x 8 board: its top left may go from 0 to 6 in each direction.
    const gtt g = neuesGitter(8);
    const struct {
        int X, Y;
        bool passt;
    } faelle[] = {{6, 6, true},   {7, 0, false},  {0, 7, false}, {-1, 0, false},
                  {0, -1, false}, {11, 1, false}, {3, 40, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(passtBei(g, art::w2s2, f.X, f.Y), f.passt) << f.X << ", " << f.Y;
}

TEST(Gitter, letzteSpalteUndZeileWerdenGefunden) {
    // Only the bottom-right 2 x 2 corner is free.
    gtt g = neuesGitter(8);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) g[x][y] = (x >= 6 && y >= 6) ? zelleLeer : zelleBelegt;
    EXPECT_TRUE(passtIrgendwo(g, art::w2s2));
    EXPECT_FALSE(passtIrgendwo(g, art::w3s1));
}

TEST(Gitter, suchgrenzenAufZehnMalZehn) {
    // A row whose last four cells are free holds a 4-wide piece at X = 6, the last start
    // column; with three free cells nothing fits, and nothing is read beyond the edge.
    gtt g = neuesGitter(10);
    for (auto& spalte : g) std::fill(spalte.begin(), spalte.end(), zelleBelegt);
    for (int x = 6; x < 10; ++x) g[x][9] = zelleLeer;
    EXPECT_TRUE(passtIrgendwo(g, art::w4s1));
    EXPECT_TRUE(passtBei(g, art::w4s1, 6, 9));
    g[6][9] = zelleBelegt;
    EXPECT_FALSE(passtIrgendwo(g, art::w4s1));
    EXPECT_TRUE(passtIrgendwo(g, art::w3s1));
    EXPECT_FALSE(passtIrgendwo(g, art::w1s2));
}
