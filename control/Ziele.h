#pragma once
// The target score of a level and which of the five level pictures stands for it.

// 440 + 10 per level, + 10 for 9x9 and + 20 for 10x10 (any side but 8 and 9 counts as 10),
// − 100 in the easier mode, − 40 in a game of more than five levels.
int zielFuer(int level, int anzahl, bool leichter, int levelmax);

// Where a level number starts in its picture: one digit further in than two.
int seto(int lv);

// The row of pictures shows levels 6 ... 10 while one of them runs, else 1 ... 5:
// the number added to the pictures' 1 ... 5.
int levelBasis(int level, int levelmax);

// The picture (0 ... 4, i1 ... i5) of a level 1 ... 10; -1 for any other level.
int markerIndex(int level);
