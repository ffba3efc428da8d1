#pragma once
// The stucco texture, for the pictures that show a patch of the window background.
#include <QImage>

namespace kunst {

// The violet tile "HIG" (8-bit, 12 colours).
QImage violetterPutz();
// A piece of the window background as the tiling from the top-left corner paints it: the
// rectangle at (x, y) of that size.
QImage hintergrundStueck(int x, int y, int w, int h);

} // namespace kunst
