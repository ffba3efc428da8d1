#pragma once
// Windows bitmap files as the game's resources store them: bottom-up rows, no compression.
#include <QByteArray>
#include <QImage>

namespace kunst {

// 24 bits per pixel; alpha is dropped.
QByteArray bmp24(const QImage& bild);
// 8 bits per pixel with exactly the colours of bild's colour table (Format_Indexed8).
QByteArray bmp8(const QImage& bild);

} // namespace kunst
