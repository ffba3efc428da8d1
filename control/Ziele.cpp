/*
 * Plain arithmetic from level and game settings to scores and picture positions.
 */
#include "control/Ziele.h"

int zielFuer(int level, int anzahl, bool leichter, int levelmax) {
    const int d = anzahl == 8 ? 0 : anzahl == 9 ? 10 : 20;
    const int e = leichter ? 100 : 0;
    // Level 7, 9x9, easier, ten levels: 440 + 70 + 10 - 100, then - 40, is 380.
    int ziel = 440 + 10 * level + d - e;
    if (levelmax > 5) ziel -= 40;
    return ziel;
}

int seto(int lv) {
    return lv <= 9 ? 9 : 4;
}

int levelBasis(int level, int levelmax) {
    return level >= 6 && level <= levelmax ? 5 : 0;
}

int markerIndex(int level) {
    return level >= 1 && level <= 10 ? (level - 1) % 5 : -1;
}
