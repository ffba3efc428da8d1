/*
 * Checks the random draws behind a deal, a set number and three colour indexes, by stepping a
 * separate model from the same seed alongside the real functions. Both draws share one random
 * stream, so one draw too many or too few shifts the later values and shows up as a mismatch. A
 * long run then checks the rules without the model.
 */
#include "game/Ziehung.h"
#include "support/ZiehungsModell.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ZiehungZufall, ziehungNachDerFormel) {
    TRandom z;
    z.RandSeed = 0;
    EXPECT_EQ(z.Random(100), 0); // seed 1: 100 / 2^32 rounds down to 0
    EXPECT_EQ(z.RandSeed, 1u);
    z.RandSeed = 0xFFFFFFFFu;
    z.Random(7);
    // The product is formed in 64 bits and then cut to 32, so the expected seed wraps modulo 2^32.
    EXPECT_EQ(z.RandSeed, std::uint32_t(0xFFFFFFFFull * 134775813ull + 1ull));
    for (std::uint32_t s : {12348u, 3u, 99999u + 30u, 0x80000000u}) {
        TZiehungsModell m{s};
        z.RandSeed = s;
        for (int i = 0; i < 1000; ++i) {
            const unsigned n = 1u + unsigned(i % 977);
            ASSERT_EQ(unsigned(z.Random(int(n))), m.zug(n));
        }
    }
}

TEST(Ziehung, folgeVonSaetzenUndFarbenWieDieRegeln) {
    for (std::uint32_t seed : {12348u, 3u, 42u + 3u * 7u, 0xDEADBEEFu}) {
        TRandom z;
        z.RandSeed = seed;
        TZiehungsModell m{seed};
        int merk = -1, merkModell = -1;
        // 255 lies outside the colours 0 to 5, so the first deal has no earlier colour to avoid.
        std::array<int, 3> ix{255, 255, 255}, ixModell{255, 255, 255};
        std::uint8_t ax = 0;
        for (int deal = 0; deal < 200; ++deal) {
            merk = waehleSatz(z, merk);
            merkModell = m.satz(merkModell);
            ASSERT_EQ(merk, merkModell) << "seed " << seed << " deal " << deal;
            fll(z, ix, ax);
            m.farben(ixModell);
            ASSERT_EQ(ix, ixModell) << "seed " << seed << " deal " << deal;
            ASSERT_EQ(int(ax), ix[2]); // the last accepted draw is the third colour
        }
    }
}

TEST(Ziehung, nieZweimalDerselbeSatzUndErsteFarbeNeu) {
    TRandom z;
    z.RandSeed = 777;
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    std::uint8_t ax = 0;
    int gesehen[12] = {};
    for (int deal = 0; deal < 5000; ++deal) {
        const int n = waehleSatz(z, merk);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 11);
        ASSERT_NE(n, merk);
        ++gesehen[n];
        merk = n;
        const std::array<int, 3> vorher = ix;
        fll(z, ix, ax);
        // The limits loosen from slot to slot, as if each draw were compared with the array while
        // it is being overwritten: the second colour may equal the old first one, and the third
        // may equal the old first or second.
        EXPECT_TRUE(std::find(vorher.begin(), vorher.end(), ix[0]) == vorher.end());
        EXPECT_NE(ix[1], vorher[1]);
        EXPECT_NE(ix[1], vorher[2]);
        EXPECT_NE(ix[2], vorher[2]);
        EXPECT_TRUE(ix[0] != ix[1] && ix[1] != ix[2] && ix[0] != ix[2]);
        for (int f : ix) ASSERT_TRUE(f >= 0 && f < 6);
    }
    for (int n = 1; n <= 11; ++n) EXPECT_GT(gesehen[n], 0) << n;
}
