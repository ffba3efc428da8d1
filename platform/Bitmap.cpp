/*
 * Holds a picture as 32-bit pixels, taken from an image, a resource or a plain colour, and gives
 * it out either by copying into another image or as a copy with an alpha channel. Both ways
 * compare pixels with the same key colour, with alpha forced to 255 on both sides so that the top
 * byte cannot spoil a match.
 */
#include "platform/Bitmap.h"

#include "platform/Ressourcen.h"

void TBitmap::setBild(const QImage& b) {
    Bild = b.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::neu(int w, int h, QRgb fuellung) {
    Bild = QImage(w, h, QImage::Format_RGB32);
    Bild.fill(fuellung);
}

bool TBitmap::LoadFromResourceName(const QString& name) {
    const QImage b = ressourcen::bitmap(name);
    // A failed load leaves the previous picture in place.
    if (b.isNull()) return false;
    setBild(b);
    return true;
}

QRgb TBitmap::TransparentColor() const {
    if (FFest) return *FFest | 0xFF000000u;
    if (Bild.isNull()) return 0xFF000000u;
    return Bild.pixel(0, Bild.height() - 1) | 0xFF000000u;
}

void TBitmap::zeichneAuf(QImage& ziel, int x, int y) const {
    if (Bild.isNull() || ziel.isNull()) return;
    if (ziel.depth() != 32) ziel = ziel.convertToFormat(QImage::Format_RGB32);
    const QRgb tc = TransparentColor();
    // Clips to ziel: x = -3 starts at source column 3, and x = 90 in a ziel 100 wide stops before
    // column 10.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(Bild.width(), ziel.width() - x);
    const int y1 = std::min(Bild.height(), ziel.height() - y);
    for (int j = y0; j < y1; ++j) {
        const QRgb* q = reinterpret_cast<const QRgb*>(Bild.constScanLine(j));
        QRgb* z = reinterpret_cast<QRgb*>(ziel.scanLine(j + y));
        for (int i = x0; i < x1; ++i) {
            const QRgb p = q[i] | 0xFF000000u;
            if (Transparent && p == tc) continue;
            z[i + x] = p;
        }
    }
}

QImage TBitmap::maskiert() const {
    if (!Transparent || Bild.isNull()) return Bild;
    QImage m = Bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb tc = TransparentColor();
    for (int j = 0; j < m.height(); ++j) {
        QRgb* z = reinterpret_cast<QRgb*>(m.scanLine(j));
        for (int i = 0; i < m.width(); ++i)
            if ((z[i] | 0xFF000000u) == tc) z[i] = 0;
    }
    return m;
}
