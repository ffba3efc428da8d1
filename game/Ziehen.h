#pragma once
// The geometry of dragging a piece: where a release counts as on the board, which cells it
// snaps to, how far the piece may be dragged, and the path it slides back on.
// Right and bottom are always left + width and top + height here, one past QRect's own.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Distance in pixels a dragged piece may go beyond the board and the dispenser.
constexpr int ziehRand = 24;
// Pixels a piece is lifted when it is picked up.
constexpr int anheben = 3;

// The released piece lies on the board within m3 pixels on each side.
bool aufBrett(const QRect& stein, const QRect& brett, int m3);

// The cell (column, row) a piece on the board snaps to: its offset from the board plus half
// a cell, divided by the cell, truncated toward zero.
QPoint einrasten(QPoint steinLinksOben, QPoint brettLinksOben);

// Where a piece of the given size goes when the pointer asks for wunsch: no further than
// ziehRand beyond the board's bottom (else its top), nor beyond the board's left (else the
// dispenser's right).
QPoint begrenzen(QPoint wunsch, QSize stein, const QRect& brett, const QRect& geber);

// One twentieth of the distance, in single precision, at least one pixel either way.
float rutschSchritt(int von, int nach);

// One step of a slide along one axis: pos + schritt rounded (halves to even), never past
// ziel. A pos already at ziel stays.
int seitel(int pos, int ziel, float schritt);

// Every position of a piece sliding from von to nach, one per step, ending at nach.
// Empty when it already stands there.
std::vector<QPoint> rutschWeg(QPoint von, QPoint nach);
