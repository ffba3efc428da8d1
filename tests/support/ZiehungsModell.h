#pragma once
// The generator and the deal's draw order written out once more, straight from their rules,
// to check the game's code against: in 64-bit arithmetic with an explicit modulus, without
// the game's types.
#include <algorithm>
#include <array>
#include <cstdint>

struct TZiehungsModell {
    std::uint64_t seed;
    unsigned zug(unsigned n) {
        seed = (seed * 134775813ull + 1ull) % 4294967296ull;
        return unsigned((seed * n) / 4294967296ull);
    }
    // The next set, 1 ... 11: first the half, then a set of it other than merk.
    int satz(int merk) {
        const bool ersteHaelfte = zug(2) == 0;
        for (;;) {
            const int n = ersteHaelfte ? int(zug(6)) + 1 : int(zug(5)) + 7;
            if (n != merk) return n;
        }
    }
    // The three colours: a draw is kept when it differs from all three entries as they stand.
    void farben(std::array<int, 3>& ix) {
        for (int i = 0; i < 3;) {
            const int a = int(zug(6));
            if (std::find(ix.begin(), ix.end(), a) == ix.end()) ix[std::size_t(i++)] = a;
        }
    }
};
