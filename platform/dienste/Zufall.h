#pragma once
// The program-wide pseudo-random generator. Its exact arithmetic is part of the game:
// a game number must deal the same sets on every machine.
#include <cstdint>

class TRandom {
public:
    std::uint32_t RandSeed = 0;

    // A draw below n: advance the seed, then take the high half of seed * n.
    int Random(int n) {
        RandSeed = RandSeed * 134775813u + 1u;
        return int((std::uint64_t(RandSeed) * std::uint32_t(n)) >> 32);
    }
};
