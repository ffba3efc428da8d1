#pragma once
// The random draws of one deal, in the order that makes a game number replay exactly.
#include "platform/dienste/Zufall.h"

#include <array>
#include <cstdint>

// The number of the next set, 1 ... 11, never merk: first which half (1-6 or 7-11),
// then a set of that half, drawn again while it hits merk.
int waehleSatz(TRandom& zufall, int merk);

// Draws the three colour indices of a deal into ix. A draw counts when it differs from all
// three entries as they stand, so later slots still hold the previous deal's colours.
void fll(TRandom& zufall, std::array<int, 3>& ix, std::uint8_t& ax);
