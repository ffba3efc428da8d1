#pragma once
// A picture with the drawing rule of the game's pictures: when transparent, every pixel of
// the transparent colour (by default the bottom-left pixel's) is left unpainted.
//
// On a screen of device pixel ratio 2 a picture also carries its sharp twin: the same
// picture at twice the size, drawn by the generator and kept in step by every change made
// through the methods here. The game reads and writes pixels of Bild alone, in its own
// pixels; a change made to Bild directly leaves the twin behind, and the picture is then
// shown from Bild, enlarged, as it would be without a twin.
#include <QImage>
#include <functional>
#include <optional>

class QPainter;

class TBitmap {
public:
    QImage Bild; // always RGB32 once assigned through setBild
    bool Transparent = false;

    void setBild(const QImage& b);
    // b's picture with its twin; this picture's own drawing rule stays.
    void uebernehmen(const TBitmap& b);
    // Empty the picture to w x h filled with one colour.
    void neu(int w, int h, QRgb fuellung);
    void fuellen(QRgb farbe);
    bool LoadFromResourceName(const QString& name);
    // A picture stored with a window ("aus", "stern", ...); false when there is none.
    bool ladeFensterbild(const QString& name);

    // Fixed transparent colour; without one the bottom-left pixel decides.
    void setTransparentColor(std::optional<QRgb> f) { FFest = f; }
    QRgb TransparentColor() const;

    // Draws this picture onto ziel at (x, y), honouring Transparent.
    void zeichneAuf(QImage& ziel, int x, int y) const;
    // The same onto a picture with its twin: the twins meet as well, or ziel loses its own.
    void zeichneAuf(TBitmap& ziel, int x, int y) const;
    // The twin made of the picture itself, each pixel doubled: for a face drawn in exact
    // pixels that sharp text is to follow on.
    void verdoppeln();
    // Paints on the picture, in its pixels, and the same once more on the twin.
    void malen(const std::function<void(QPainter&)>& zeichnen);
    // Every pixel through f, of the picture and of its twin.
    template <class F> void umfaerben(F f);

    // The twin when it shows the same as Bild; a null image otherwise.
    QImage scharf() const;
    // This picture as seen on screen: transparent pixels get alpha 0.
    QImage maskiert() const;
    // As maskiert, from the twin where there is one (its devicePixelRatio 2).
    QImage ansicht() const;

    // Takes d as the twin of the picture as it is now, when it is twice its size.
    void setScharf(const QImage& d);

private:
    QImage maskiertes(const QImage& b) const;

    std::optional<QRgb> FFest;
    QImage FScharf;
    qint64 FStand = 0; // Bild's cacheKey when the twin last matched it
};

template <class F> void TBitmap::umfaerben(F f) {
    const bool mit = !scharf().isNull();
    for (QImage* b : {&Bild, &FScharf}) {
        if (b == &FScharf && !mit) break;
        for (int y = 0; y < b->height(); ++y) {
            QRgb* z = reinterpret_cast<QRgb*>(b->scanLine(y));
            for (int x = 0; x < b->width(); ++x) z[x] = f(z[x]);
        }
    }
    if (mit) FStand = Bild.cacheKey();
}
