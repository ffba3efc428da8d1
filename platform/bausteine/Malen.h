#pragma once
// Small drawing steps the windows share, in exact pixels.
#include "platform/bausteine/Bitmap.h"

#include <QRect>

// A frame of the given thickness along the inside of r, clipped to the picture, on the
// picture and its sharp twin.
void rahmenMalen(TBitmap& bild, const QRect& r, int dicke, QRgb farbe);
