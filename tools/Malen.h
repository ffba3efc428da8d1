#pragma once
// Small drawing helpers shared by the painters.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kunst {

inline double glatt(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline int kanal(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// Deterministic integer hash, the seed of every texture.
inline std::uint32_t mischen(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline double zufallswert(int x, int y, std::uint32_t saat) {
    const std::uint32_t h =
        mischen(std::uint32_t(x) * 0x9E3779B1U ^ mischen(std::uint32_t(y) + saat * 0x85EBCA77U));
    return double(h >> 8) / double(1 << 24);
}

// Smooth value noise on a lattice that repeats every `periode` cells, so textures tile.
double periodischesRauschen(double x, double y, int periode, std::uint32_t saat);

// An antialiased drawing (ARGB) laid onto its see-through colour: pixels covered enough are
// blended over `rand`, the colour the picture will stand on, so that edges show no fringe
// of the key; the rest become the key. No drawn pixel is left equal to the key.
QImage aufSchluessel(const QImage& zeichnung, QRgb schluessel, QRgb rand, int schwelle = 100);

// Opaque copy of an ARGB drawing over one colour.
QImage ueber(const QImage& zeichnung, QRgb grund);

// An 8-bit copy with at most 256 colours; `behalten` stays exact.
QImage indiziert(const QImage& bild, QRgb behalten);

// A see-through ARGB drawing of w x h of the game's pixels at m pixels to each.
QImage leer(int w, int h, int m);
// Lets a painter on such a drawing work in the game's pixels.
void massstab(QPainter& p, int m);

// A colour from the $00BBGGRR notation of the tables.
inline QRgb vonTColor(std::uint32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace kunst
