#pragma once
// The board as cell states, indexed [x][y]: x the column from the left, y the row from the top.
#include <cstdint>
#include <vector>

using gtt = std::vector<std::vector<std::uint8_t>>;
// A piece's shape matrix, indexed the same way.
using zwt = std::vector<std::vector<std::uint8_t>>;

enum : std::uint8_t {
    zelleLeer = 0,
    zelleBelegt = 1,
    zelleInLinie = 2, // part of a complete line, only while lines are being cleared
};

constexpr int zellGroesse = 48;

gtt neuesGitter(int anzahl);

// Does every occupied cell of zw (w x s) land on an empty cell when placed at (X, Y)?
// A place where the piece would stick out of the board does not fit.
bool einzel(const gtt& gitter, const zwt& zw, int w, int s, int X, int Y);

// Is there any position of the board where the shape fits? Columns from the left,
// each from the top; the first fit ends the scan.
bool irgendwo(const gtt& gitter, int anzahl, const zwt& zw, int w, int s);
