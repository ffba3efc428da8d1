/*
 * Compares the game's shape table with a second, handwritten list of the same shapes. The first
 * test ties the list's order to the values of the enumeration, the second compares size,
 * transparency and occupied cells through forminfo, matrix and zellenzahl. A new shape therefore
 * needs an entry in the list at the same position.
 */
#include "game/Formen.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
// What one shape must look like: w columns, s rows and its occupied cells as a set, so their order
// doesn't matter. In the list, transparent is true exactly where the cells don't fill the w x s
// box: w2s2lo has 3 of 4.
struct TErwartet {
    art a;
    int w, s;
    std::set<std::pair<int, int>> zellen;
    bool transparent;
};

// The occupied cells as (x, y), written independently of the row pictures of the table.
const TErwartet erwartet[] = {
    {art::w1s1, 1, 1, {{0, 0}}, false},
    {art::w4s1, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
    {art::w1s4, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, false},
    {art::w3s2mu, 3, 2, {{0, 0}, {1, 0}, {1, 1}, {2, 0}}, true},
    {art::w1s2, 1, 2, {{0, 0}, {0, 1}}, false},
    {art::w4s2lo, 4, 2, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}, true},
    {art::w2s2, 2, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, false},
    {art::w3s2mo, 3, 2, {{0, 1}, {1, 0}, {1, 1}, {2, 1}}, true},
    {art::w3s1, 3, 1, {{0, 0}, {1, 0}, {2, 0}}, false},
    {art::w1s3, 1, 3, {{0, 0}, {0, 1}, {0, 2}}, false},
    {art::w2s2lo, 2, 2, {{0, 0}, {0, 1}, {1, 1}}, true},
    {art::w4s2ro, 4, 2, {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}}, true},
    {art::w3s2ro, 3, 2, {{0, 1}, {1, 1}, {2, 0}, {2, 1}}, true},
    {art::w4s2lo2, 4, 2, {{0, 1}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}, true},
    {art::w4s2ru2, 4, 2, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 0}}, true},
    {art::w2s1, 2, 1, {{0, 0}, {1, 0}}, false},
    {art::w2s3ml, 2, 3, {{0, 1}, {1, 0}, {1, 1}, {1, 2}}, true},
    {art::w2s3mr, 2, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, true},
    {art::w3s2loro, 3, 2, {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}, true},
    {art::w3s2luru, 3, 2, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}}, true},
};
} // namespace

TEST(Formen, zwanzigFormenInDerReihenfolgeDerAufzaehlung) {
    // Must stop the test on a mismatch, since the loop indexes the list up to anzahlFormen.
    ASSERT_EQ(std::size(erwartet), std::size_t(anzahlFormen));
    for (int i = 0; i < anzahlFormen; ++i) EXPECT_EQ(erwartet[i].a, art(i));
}

TEST(Formen, matrixGroesseZellenUndTransparenz) {
    for (const TErwartet& e : erwartet) {
        const TForminfo& f = forminfo(e.a);
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.w, e.w);
        EXPECT_EQ(f.s, e.s);
        EXPECT_EQ(f.transparent, e.transparent);
        // The matrix is indexed by column first, zw[x][y]; both sizes are asserted before anything
        // is read from it, and each cell must be 0 or 1.
        const zwt zw = matrix(e.a);
        ASSERT_EQ(zw.size(), std::size_t(e.w));
        std::set<std::pair<int, int>> belegt;
        for (int x = 0; x < e.w; ++x) {
            ASSERT_EQ(zw[x].size(), std::size_t(e.s));
            for (int y = 0; y < e.s; ++y)
                if (zw[x][y] == 1)
                    belegt.insert({x, y});
                else
                    EXPECT_EQ(zw[x][y], 0);
        }
        EXPECT_EQ(belegt, e.zellen);
        EXPECT_EQ(zellenzahl(e.a), int(e.zellen.size()));
    }
}
