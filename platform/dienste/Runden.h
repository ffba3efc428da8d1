#pragma once
// Rounding to the nearest whole number with halves to the even neighbour, the way the
// clock's seconds and the slide steps of the pieces round.
#include <cmath>

// Independent of the floating-point rounding mode. x − floor(x) is exact for every finite x.
inline double Round(double x) {
    const double unten = std::floor(x);
    const double rest = x - unten;
    if (rest < 0.5) return unten;
    if (rest > 0.5) return unten + 1.0;
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}
