#pragma once
// Where the celebration star shows next: at random in the main window's client area, but
// not on the level-end dialog.
#include "platform/dienste/Zufall.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Places drawn before the star stops leaving it to chance.
constexpr int sternVersuche = 10;

// The star's top left: left = Random(client width − star width), then top =
// Random(client height − star height), two draws per place, until the star covers no pixel of
// dialog (client coordinates; an empty one covers nothing), at most sternVersuche places.
// When all of them are covered, the last is moved out of the dialog by ausweichen; only where
// no free place exists at all does the star stay on the last one. A range of 0 or less draws
// Random(0), which is always 0.
QPoint sternPlatz(TRandom& zufall, QSize client, QSize stern, const QRect& dialog);

// The free place nearest to wurf reached by moving it along one axis only, with the top left
// kept within (0, 0) ... groesst: just left of, right of, above or below the dialog, ties
// in that order; wurf itself when it is free. Empty when no place is free.
std::optional<QPoint> ausweichen(QPoint wurf, QPoint groesst, QSize stern, const QRect& dialog);
