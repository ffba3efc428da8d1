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
// and a fine grain. Distances wrap around the tile.
std::array<double, seite * seite> putz() {
    std::array<double, seite * seite> h{};
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x)
            h[y * seite + x] = 0.6 * periodischesRauschen(x / 16.0, y / 16.0, 5, 11) +
                               0.3 * periodischesRauschen(x / 4.0, y / 4.0, 20, 13) +
                               0.18 * zufallswert(x, y, 16);
    for (int n = 0; n < 260; ++n) {
        const double cx = zufallswert(n, 0, 21) * seite, cy = zufallswert(n, 1, 21) * seite;
        const double r = 1.2 + 2.6 * zufallswert(n, 2, 21);
        const double a = 0.45 + 0.55 * zufallswert(n, 3, 21);
        const int rr = int(r) + 2;
        for (int j = -rr; j <= rr; ++j)
            for (int i = -rr; i <= rr; ++i) {
                const int px = int(std::floor(cx)) + i, py = int(std::floor(cy)) + j;
                const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
                const double w = glatt(r, r * 0.45, d);
                if (w <= 0) continue;
                double& z = h[((py + seite) % seite) * seite + (px + seite) % seite];
                // Spatters cover what lies beneath rather than pile up.
                z = std::max(z, z * (1 - w) + (0.5 + a) * w);
            }
    }
    return h;
}

QColor mischung(QColor a, QColor b, double t) {
    return QColor(kanal(a.red() + (b.red() - a.red()) * t),
                  kanal(a.green() + (b.green() - a.green()) * t),
                  kanal(a.blue() + (b.blue() - a.blue()) * t));
}

} // namespace

std::array<std::uint8_t, 80 * 80> putzStufen() {
    const auto h = putz();
    std::array<double, seite * seite> licht{};
    auto at = [&](int x, int y) { return h[((y + seite) % seite) * seite + (x + seite) % seite]; };
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x) {
            // Light from the top left: slopes facing it are bright.
            const double gx = at(x + 1, y) - at(x - 1, y);
            const double gy = at(x, y + 1) - at(x, y - 1);
            licht[y * seite + x] = -(gx + gy) * 1.6 + 0.35 * (at(x, y) - 2.4);
        }
    std::array<double, seite* seite> sortiert = licht;
    std::sort(sortiert.begin(), sortiert.end());
    const double lo = sortiert[sortiert.size() * 2 / 100],
                 hi = sortiert[sortiert.size() * 98 / 100];
    std::array<std::uint8_t, seite * seite> s{};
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

QImage putzKachel(const QList<QRgb>& palette) {
    const auto s = putzStufen();
    QImage b(seite, seite, QImage::Format_Indexed8);
    b.setColorTable(palette);
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x) b.setPixel(x, y, s[y * seite + x]);
    return b;
}

QImage violetterPutz() {
    return putzKachel(putzPalette(QColor(70, 58, 150), QColor(146, 134, 228)));
}

QImage hintergrundStueck(int x, int y, int w, int h) {
    const QImage k = violetterPutz().convertToFormat(QImage::Format_RGB32);
    QImage b(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) b.setPixel(i, j, k.pixel((x + i) % seite, (y + j) % seite));
    return b;
}

std::vector<TBild> kacheln() {
    std::vector<TBild> v;
    v.push_back(alsBitmap("HIG", violetterPutz()));
    v.push_back(
        alsBitmap("HIGB", putzKachel(putzPalette(QColor(70, 150, 72), QColor(156, 222, 150)))
                              .convertToFormat(QImage::Format_RGB32)));
    v.push_back(
        alsBitmap("HIGG", putzKachel(putzPalette(QColor(58, 150, 156), QColor(150, 226, 226)))
                              .convertToFormat(QImage::Format_RGB32)));
    v.push_back(alsBitmap("HIGR", putzKachel(putzPalette(QColor(122, 30, 48), QColor(206, 96, 110)))
                                      .convertToFormat(QImage::Format_RGB32)));
    return v;
}

} // namespace kunst
