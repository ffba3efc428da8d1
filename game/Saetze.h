#pragma once
// The eleven fixed sets of three pieces and where each piece waits in the dispenser.
#include "game/Formen.h"

#include <QRect>
#include <array>

constexpr int anzahlSaetze = 11;
constexpr int geberBreite = 312;

struct TSlot {
    art form;
    int lt; // offset from the dispenser's left edge
    int tp; // correction of the vertical offset
};
using TSatz = std::array<TSlot, 3>;

// Set n, 1 ... 11.
const TSatz& satz(int n);

// The rectangle of a slot inside a dispenser of the given height: slots 0 and 1 hang from
// 48 pixels below the top, slot 2 stands 48 pixels above the bottom.
QRect slotRechteck(int slot, int lt, int tp, int breite, int hoehe, int geberHoehe);
