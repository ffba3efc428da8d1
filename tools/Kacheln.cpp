// The stucco tiles of the window backgrounds: one texture, four colourings. They repeat
// every 80 pixels without a seam, since every noise lattice here repeats within the tile.
#include "tools/Kacheln.h"

#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <array>

namespace kunst {
namespace {

constexpr int seite = 80;
constexpr int stufen = 12;

// Height of the plaster: a gentle undulation under many flattened spatters of the trowel,
// and a fine grain. Distances wrap around the tile. At m pixels to each of the tile's: the
// grain keeps the tile's own pixels, everything else is sampled where it lies.
std::vector<double> putz(int m) {
    const int n = seite * m;
    std::vector<double> h(std::size_t(n * n));
    auto korn = [](double u, double v) {
        const int i = int(std::floor(u + 0.5)), j = int(std::floor(v + 0.5));
        return zufallswert((i + seite) % seite, (j + seite) % seite, 16);
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = (x + 0.5) / m - 0.5, v = (y + 0.5) / m - 0.5;
            h[std::size_t(y * n + x)] = 0.6 * periodischesRauschen(u / 16.0, v / 16.0, 5, 11) +
                                        0.3 * periodischesRauschen(u / 4.0, v / 4.0, 20, 13) +
                                        0.18 * korn(u, v);
        }
    for (int s = 0; s < 260; ++s) {
        const double cx = zufallswert(s, 0, 21) * seite, cy = zufallswert(s, 1, 21) * seite;
        const double r = 1.2 + 2.6 * zufallswert(s, 2, 21);
        const double a = 0.45 + 0.55 * zufallswert(s, 3, 21);
        const int rr = int(r) + 2;
        const int mx = int(std::floor(cx * m)), my = int(std::floor(cy * m));
        for (int j = -rr * m; j <= rr * m + m - 1; ++j)
            for (int i = -rr * m; i <= rr * m + m - 1; ++i) {
                const int px = mx + i, py = my + j;
                const double d = std::hypot((px + 0.5) / m - cx, (py + 0.5) / m - cy);
                const double w = glatt(r, r * 0.45, d);
                if (w <= 0) continue;
                double& z = h[std::size_t(((py + n) % n) * n + (px + n) % n)];
                // Spatters cover what lies beneath rather than pile up.
                z = std::max(z, z * (1 - w) + (0.5 + a) * w);
            }
    }
    return h;
}

// Light from the top left on the plaster: slopes facing it are bright.
std::vector<double> putzLicht(int m) {
    const int n = seite * m;
    const auto h = putz(m);
    std::vector<double> licht(h.size());
    auto at = [&](int x, int y) { return h[std::size_t(((y + n) % n) * n + (x + n) % n)]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double gx = (at(x + 1, y) - at(x - 1, y)) * m;
            const double gy = (at(x, y + 1) - at(x, y - 1)) * m;
            licht[std::size_t(y * n + x)] = -(gx + gy) * 1.6 + 0.35 * (at(x, y) - 2.4);
        }
    return licht;
}

QColor mischung(QColor a, QColor b, double t) {
    return QColor(kanal(a.red() + (b.red() - a.red()) * t),
                  kanal(a.green() + (b.green() - a.green()) * t),
                  kanal(a.blue() + (b.blue() - a.blue()) * t));
}

// The shades of the tile, 0 .. stufen - 1; the larger tile keeps the steps of the smaller.
std::vector<std::uint8_t> putzStufen(int m) {
    std::vector<double> sortiert = putzLicht(1);
    std::sort(sortiert.begin(), sortiert.end());
    const double lo = sortiert[sortiert.size() * 2 / 100],
                 hi = sortiert[sortiert.size() * 98 / 100];
    const auto licht = putzLicht(m);
    std::vector<std::uint8_t> s(licht.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = std::clamp((licht[i] - lo) / (hi - lo), 0.0, 0.9999);
        s[i] = std::uint8_t(t * stufen);
    }
    return s;
}

QList<QRgb> putzPalette(QColor dunkel, QColor hell) {
    QList<QRgb> p;
    for (int i = 0; i < stufen; ++i) p.append(mischung(dunkel, hell, i / double(stufen - 1)).rgb());
    return p;
}

QImage putzKachel(const QList<QRgb>& palette, int m) {
    const auto s = putzStufen(m);
    const int n = seite * m;
    QImage b(n, n, QImage::Format_Indexed8);
    b.setColorTable(palette);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) b.setPixel(x, y, s[std::size_t(y * n + x)]);
    return b;
}

} // namespace

QImage violetterPutz(int m) {
    return putzKachel(putzPalette(QColor(70, 58, 150), QColor(146, 134, 228)), m);
}

QImage hintergrundStueck(int x, int y, int w, int h, int m) {
    const QImage k = violetterPutz(m).convertToFormat(QImage::Format_RGB32);
    const int n = seite * m;
    QImage b(w * m, h * m, QImage::Format_RGB32);
    for (int j = 0; j < h * m; ++j)
        for (int i = 0; i < w * m; ++i) b.setPixel(i, j, k.pixel((x * m + i) % n, (y * m + j) % n));
    return b;
}

std::vector<TBild> kacheln(int m) {
    std::vector<TBild> v;
    v.push_back(alsBitmap("HIG", violetterPutz(m)));
    v.push_back(
        alsBitmap("HIGB", putzKachel(putzPalette(QColor(70, 150, 72), QColor(156, 222, 150)), m)
                              .convertToFormat(QImage::Format_RGB32)));
    v.push_back(
        alsBitmap("HIGG", putzKachel(putzPalette(QColor(58, 150, 156), QColor(150, 226, 226)), m)
                              .convertToFormat(QImage::Format_RGB32)));
    v.push_back(
        alsBitmap("HIGR", putzKachel(putzPalette(QColor(122, 30, 48), QColor(206, 96, 110)), m)
                              .convertToFormat(QImage::Format_RGB32)));
    return v;
}

} // namespace kunst
