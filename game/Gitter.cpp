#include "game/Gitter.h"

gtt neuesGitter(int anzahl) {
    return gtt(std::size_t(anzahl), std::vector<std::uint8_t>(std::size_t(anzahl), zelleLeer));
}

bool einzel(const gtt& gitter, const zwt& zw, int w, int s, int X, int Y) {
    // A release can snap a piece that was never lifted for it, by a board test left from an
    // earlier drop, to cells beside the board: such a place does not fit.
    const int n = int(gitter.size());
    if (X < 0 || Y < 0 || X + w > n || Y + s > n) return false;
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
