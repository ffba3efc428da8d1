#pragma once
// A picture with the drawing rule of the game's pictures: when transparent, every pixel of
// the transparent colour (by default the bottom-left pixel's) is left unpainted.
#include <QImage>
#include <optional>

class TBitmap {
public:
    QImage Bild; // always RGB32 once assigned through setBild
    bool Transparent = false;

    void setBild(const QImage& b);
    // Empty the picture to w x h filled with one colour.
    void neu(int w, int h, QRgb fuellung);
    bool LoadFromResourceName(const QString& name);

    // Fixed transparent colour; without one the bottom-left pixel decides.
    void setTransparentColor(std::optional<QRgb> f) { FFest = f; }
    QRgb TransparentColor() const;

    // Draws this picture onto ziel at (x, y), honouring Transparent.
    void zeichneAuf(QImage& ziel, int x, int y) const;
    // This picture as seen on screen: transparent pixels get alpha 0.
    QImage maskiert() const;

private:
    std::optional<QRgb> FFest;
};
