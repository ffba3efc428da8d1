#pragma once
// The stucco texture, for the pictures that show a patch of the window background.
#include <QImage>

namespace kunst {

// The violet tile "HIG" (8-bit, 12 colours), at m pixels to each of its own.
QImage violetterPutz(int m = 1);
// A piece of the window background as the tiling from the top-left corner paints it: the
// rectangle at (x, y) of that size, at m pixels to each of the window's.
QImage hintergrundStueck(int x, int y, int w, int h, int m = 1);

} // namespace kunst
