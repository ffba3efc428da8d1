#pragma once
// The twenty piece shapes. They never rotate or mirror.
#include "game/Gitter.h"

#include <cstdint>

enum class art : std::uint8_t {
    w1s1,
    w4s1,
    w1s4,
    w3s2mu,
    w1s2,
    w4s2lo,
    w2s2,
    w3s2mo,
    w3s1,
    w1s3,
    w2s2lo,
    w4s2ro,
    w3s2ro,
    w4s2lo2,
    w4s2ru2,
    w2s1,
    w2s3ml,
    w2s3mr,
    w3s2loro,
    w3s2luru,
};
constexpr int anzahlFormen = 20;

struct TForminfo {
    const char* name;
    int w, s;
    // Rows from the top, '#' occupied, '.' empty.
    const char* zeilen[4];
    // White is left unpainted: the empty cells of the bounding box show what lies beneath.
    bool transparent;
};

const TForminfo& forminfo(art a);
// The shape's matrix, w x s, 1 where occupied.
zwt matrix(art a);
int zellenzahl(art a);
