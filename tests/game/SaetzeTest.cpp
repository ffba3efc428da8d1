/*
 * Checks where the three pieces of each dealt set lie in the dispenser. The places for the lowest
 * dispenser are written out as a table; the taller ones are checked against those by their shift,
 * and all heights for pieces that overlap or stick out.
 */
#include "game/Saetze.h"

#include <gtest/gtest.h>

namespace {
// Left, top, right and bottom in pixels, with right and bottom just outside the piece.
struct TRechteck {
    int l, t, r, b;
};
// Each slot's place inside the 312 x 384 dispenser of the 8 x 8 board, left-top to right-bottom.
const TRechteck auf8[anzahlSaetze][3] = {
    {{24, 48, 72, 240}, {144, 48, 288, 144}, {60, 288, 252, 336}},
    {{24, 144, 120, 192}, {96, 48, 288, 96}, {60, 240, 252, 336}},
    {{24, 192, 120, 288}, {144, 48, 288, 144}, {180, 288, 228, 336}},
    {{24, 168, 120, 264}, {96, 48, 288, 144}, {156, 240, 252, 336}},
    {{24, 168, 72, 312}, {96, 48, 288, 144}, {132, 288, 276, 336}},
    {{120, 168, 264, 264}, {129, 48, 225, 144}, {48, 288, 192, 336}},
    {{144, 168, 240, 216}, {72, 24, 264, 120}, {48, 264, 240, 360}},
    {{72, 48, 264, 96}, {96, 158, 240, 254}, {72, 288, 264, 336}},
    {{144, 24, 240, 168}, {48, 216, 144, 360}, {192, 288, 288, 336}},
    {{144, 24, 288, 120}, {48, 168, 144, 312}, {192, 288, 240, 336}},
    {{96, 48, 240, 144}, {144, 206, 192, 254}, {72, 288, 264, 336}},
};

// Sets count from 1 and slots from 0. The piece's size in pixels comes from its shape, so a
// changed shape in a set moves the expected edges too.
QRect rechteck(int n, int k, int geberHoehe) {
    const TSlot& sl = satz(n)[std::size_t(k)];
    const TForminfo& f = forminfo(sl.form);
    return slotRechteck(k, sl.lt, sl.tp, f.w * zellGroesse, f.s * zellGroesse, geberHoehe);
}
} // namespace

TEST(Saetze, slotsAufAchtMalAcht) {
    for (int n = 1; n <= anzahlSaetze; ++n)
        for (int k = 0; k < 3; ++k) {
            const TRechteck& e = auf8[n - 1][k];
            // QRect's bottom right corner is its last pixel inside, hence the - 1 on both edges.
            EXPECT_EQ(rechteck(n, k, 384), QRect(QPoint(e.l, e.t), QPoint(e.r - 1, e.b - 1)))
                << "part" << n << " slot " << k;
        }
}

TEST(Saetze, nurSlotZweiRuecktAufGroesserenBrettern) {
    for (int n = 1; n <= anzahlSaetze; ++n)
        for (int k = 0; k < 3; ++k) {
            // Only the last slot moves, by 48 pixels for each step in height: 48 at 432 and 96 at
            // 480.
            const int schub = k == 2 ? 48 : 0;
            EXPECT_EQ(rechteck(n, k, 432), rechteck(n, k, 384).translated(0, schub));
            EXPECT_EQ(rechteck(n, k, 480), rechteck(n, k, 384).translated(0, 2 * schub));
        }
    // One absolute value besides the relative ones: the top 288 + 96 = 384, the last row 336 + 96
    // - 1 = 431.
    EXPECT_EQ(rechteck(1, 2, 480), QRect(QPoint(60, 384), QPoint(251, 431)));
}

TEST(Saetze, keineUeberlappungUndAllesImGeber) {
    for (int h : {384, 432, 480})
        for (int n = 1; n <= anzahlSaetze; ++n) {
            const QRect geber(0, 0, geberBreite, h);
            for (int k = 0; k < 3; ++k) {
                EXPECT_TRUE(geber.contains(rechteck(n, k, h))) << n << "/" << k << " h" << h;
                // Starting at k + 1 compares each pair once and never a piece with itself.
                for (int j = k + 1; j < 3; ++j)
                    EXPECT_FALSE(rechteck(n, k, h).intersects(rechteck(n, j, h)))
                        << n << ": " << k << "/" << j;
            }
        }
}

// The shape exists in the enumeration, but no slot of any set may deal it.
TEST(Saetze, keinSatzGibtDieSenkrechteZwei) {
    for (int n = 1; n <= anzahlSaetze; ++n)
        for (const TSlot& sl : satz(n)) EXPECT_NE(sl.form, art::w1s2);
}
