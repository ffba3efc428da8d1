/*
 * Draws a set number and three colour indices by rejection from the caller's generator.
 */
#include "game/Ziehung.h"

int waehleSatz(TRandom& zufall, int merk) {
    int n;
    if (zufall.Random(2) == 0) {
        do n = zufall.Random(6) + 1;
        while (n == merk);
    } else {
        do n = zufall.Random(5) + 7;
        while (n == merk);
    }
    return n;
}

void fll(TRandom& zufall, std::array<int, 3>& ix, std::uint8_t& ax) {
    auto prf = [&] { return ax != ix[0] && ax != ix[1] && ax != ix[2]; };
    int i = 0;
    do {
        ax = std::uint8_t(zufall.Random(6));
        // i advances only on a hit, so a rejected draw retries the same slot.
        if (prf()) ix[std::size_t(i++)] = ax;
    } while (i != 3);
}
