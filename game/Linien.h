#pragma once
// Finding the complete lines after a placement.
#include "game/Gitter.h"

// Marks every cell of each complete column, then of each complete row, with zelleInLinie
// and returns the points: 2 * anzahl per line. 0 means nothing is complete.
int markiereLinien(gtt& gitter, int anzahl);
