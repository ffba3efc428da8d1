#include "game/Gitter.h"

gtt neuesGitter(int anzahl) {
    return gtt(std::size_t(anzahl), std::vector<std::uint8_t>(std::size_t(anzahl), zelleLeer));
}

bool einzel(const gtt& gitter, const zwt& zw, int w, int s, int X, int Y) {
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < s; ++j)
            if (zw[i][j] != 0 && gitter[X + i][Y + j] != zelleLeer) return false;
    return true;
}

bool irgendwo(const gtt& gitter, int anzahl, const zwt& zw, int w, int s) {
    for (int X = 0; X <= anzahl - w; ++X)
        for (int Y = 0; Y <= anzahl - s; ++Y)
            if (einzel(gitter, zw, w, s, X, Y)) return true;
    return false;
}
