/*
 * Holds the piece shapes as a constant table of text rows and derives the numeric forms from it on
 * demand. A shape value picks its table entry, matrix turns the rows into a grid of 0 and 1, and
 * zellenzahl adds that grid up. Nothing is cached, so each matrix call returns a fresh copy.
 */
#include "game/Formen.h"

#include <array>

namespace {
// clang-format off
constexpr std::array<TForminfo, anzahlFormen> tabelle{{
    {"w1s1",     1, 1, {"#"},                    false},
    {"w4s1",     4, 1, {"####"},                 false},
    {"w1s4",     1, 4, {"#", "#", "#", "#"},     false},
    {"w3s2mu",   3, 2, {"###", ".#."},           true},
    {"w1s2",     1, 2, {"#", "#"},               false},
    {"w4s2lo",   4, 2, {"#...", "####"},         true},
    {"w2s2",     2, 2, {"##", "##"},             false},
    {"w3s2mo",   3, 2, {".#.", "###"},           true},
    {"w3s1",     3, 1, {"###"},                  false},
    {"w1s3",     1, 3, {"#", "#", "#"},          false},
    {"w2s2lo",   2, 2, {"#.", "##"},             true},
    {"w4s2ro",   4, 2, {"...#", "####"},         true},
    {"w3s2ro",   3, 2, {"..#", "###"},           true},
    {"w4s2lo2",  4, 2, {".#..", "####"},         true},
    {"w4s2ru2",  4, 2, {"####", "..#."},         true},
    {"w2s1",     2, 1, {"##"},                   false},
    {"w2s3ml",   2, 3, {".#", "##", ".#"},       true},
    {"w2s3mr",   2, 3, {"#.", "##", "#."},       true},
    {"w3s2loro", 3, 2, {"#.#", "###"},           true},
    {"w3s2luru", 3, 2, {"###", "#.#"},           true},
}};
// clang-format on
} // namespace

// The enum value is the index, so the table rows must stay in the order of art.
const TForminfo& forminfo(art a) {
    return tabelle[std::size_t(a)];
}

zwt matrix(art a) {
    const TForminfo& f = forminfo(a);
    zwt zw(std::size_t(f.w), std::vector<std::uint8_t>(std::size_t(f.s), 0));
    // Text is read row first but stored column first, to match the board. For w2s2lo, "#." over
    // "##", only zw[1][0] stays 0.
    for (int y = 0; y < f.s; ++y)
        for (int x = 0; x < f.w; ++x) zw[x][y] = f.zeilen[y][x] == '#' ? 1 : 0;
    return zw;
}

// Occupied cells are 1, so their sum is the count: w3s2mu gives 3 + 1 = 4.
int zellenzahl(art a) {
    int n = 0;
    for (const auto& spalte : matrix(a))
        for (auto z : spalte) n += z;
    return n;
}
