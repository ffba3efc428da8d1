/*
 * Scores and marks full lines in one pass over the columns and one over the rows.
 */
#include "game/Linien.h"

int markiereLinien(gtt& gitter, int anzahl) {
    int punkte = 0;
    for (int x = 0; x < anzahl; ++x) {
        bool voll = true;
        for (int y = 0; y < anzahl && voll; ++y) voll = gitter[x][y] != zelleLeer;
        if (!voll) continue;
        punkte += 2 * anzahl;
        for (int y = 0; y < anzahl; ++y) gitter[x][y] = zelleInLinie;
    }
    for (int y = 0; y < anzahl; ++y) {
        bool voll = true;
        // Cells marked by the column pass still count as filled, so crossing lines both score: 40
        // points at anzahl 10.
        for (int x = 0; x < anzahl && voll; ++x) voll = gitter[x][y] != zelleLeer;
        if (!voll) continue;
        punkte += 2 * anzahl;
        for (int x = 0; x < anzahl; ++x) gitter[x][y] = zelleInLinie;
    }
    return punkte;
}
