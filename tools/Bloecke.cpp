// The block tiles of the pieces and the hearts of a line clearing.
//
// Blocks are grey and get tinted by multiplying with the piece colour, so they are light:
// a bright bevel at the top left, a dark one at the bottom right, a mid-light face. White
// is the see-through colour of the pieces, so no pixel may reach it.
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>
#include <numbers>

namespace kunst {
namespace {

constexpr int seite = 48;
constexpr double fase = 4.0; // bevel width

using THoehe = std::function<double(double x, double y)>;

double bevelHoehe(double x, double y) {
    const double d = std::min({x, y, seite - x, seite - y});
    return std::min(d, fase);
}

// 0 on the bevel, 1 well inside the face: patterns fade out before the bevel.
double innen(double x, double y) {
    const double d = std::min({x, y, seite - x, seite - y});
    return glatt(fase + 0.8, fase + 2.5, d);
}

// A groove of half-width w: depth 1 on its line, 0 at distance w.
double rille(double abstand, double w) {
    if (abstand >= w) return 0;
    const double c = std::cos(abstand / w * std::numbers::pi / 2);
    return c * c;
}

double abstandZuStrecke(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Signed distance to a closed polygon, negative inside.
double polygonAbstand(double px, double py, const std::vector<std::array<double, 2>>& v) {
    double d = 1e9;
    bool drin = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, abstandZuStrecke(px, py, v[j][0], v[j][1], v[i][0], v[i][1]));
        if ((v[i][1] > py) != (v[j][1] > py) &&
            px < (v[j][0] - v[i][0]) * (py - v[i][1]) / (v[j][1] - v[i][1]) + v[i][0])
            drin = !drin;
    }
    return drin ? -d : d;
}

std::vector<std::array<double, 2>> stern(double cx, double cy, double aussen, double innenR) {
    std::vector<std::array<double, 2>> v;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? innenR : aussen;
        const double w = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        v.push_back({cx + r * std::cos(w), cy + r * std::sin(w)});
    }
    return v;
}

// Shades a height field with light from the top left. Four by four samples per pixel, at
// m pixels to each of the block's.
QImage schattieren(int m, const THoehe& h, double flaeche, const THoehe& hell = nullptr) {
    constexpr int ss = 4;
    constexpr double e = 0.2;
    const double lx = -1, ly = -1, lz = 1.4;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double i0 = lz / ln; // a flat face
    const int n = seite * m;
    QImage b(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double summe = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const double fx = (x + (i + 0.5) / ss) / m, fy = (y + (j + 0.5) / ss) / m;
                    const double gx = (h(fx + e, fy) - h(fx - e, fy)) / (2 * e);
                    const double gy = (h(fx, fy + e) - h(fx, fy - e)) / (2 * e);
                    const double n = std::sqrt(gx * gx + gy * gy + 1);
                    const double li = (-gx * lx - gy * ly + lz) / (n * ln);
                    summe += flaeche + (li - i0) * (li > i0 ? 240.0 : 150.0);
                    if (hell) summe += hell(fx, fy);
                }
            double v = summe / (ss * ss);
            // The outermost ring parts neighbouring blocks of the same colour.
            if (x < m || y < m) v *= 0.86;
            if (x >= n - m || y >= n - m) v *= 0.80;
            const int g = std::clamp(int(std::lround(v)), 40, 248);
            b.setPixel(x, y, qRgb(g, g, g));
        }
    return b;
}

QImage block1(int m) {
    return schattieren(m, bevelHoehe, 212);
}

QImage block2(int m) {
    const auto st = stern(24, 24.6, 9.6, 3.9);
    return schattieren(
        m,
        [&](double x, double y) {
            const double r = std::hypot(x - 24, y - 24);
            double h = -0.9 * (rille(std::abs(r - 15.0), 1.1) + rille(std::abs(r - 12.2), 1.1));
            h += 1.1 * glatt(0.0, 1.3, -polygonAbstand(x, y, st));
            return bevelHoehe(x, y) + h * innen(x, y);
        },
        208);
}

QImage block3(int m) {
    // Scales hang in rows; each row lies over the one below, so every scale shows its
    // round lower rim, which stands a little above the scale it covers.
    constexpr double rad = 7.0, dx = 10.0, dy = 6.0;
    return schattieren(
        m,
        [&](double x, double y) {
            double h = 0;
            for (int j = -1; j < 10; ++j) {
                const double cy = 3.0 + j * dy;
                const double versatz = (j & 1) ? dx / 2 : 0;
                const int i = int(std::floor((x - 4 - versatz) / dx + 0.5));
                const double cx = 4 + versatz + i * dx;
                const double d = std::hypot(x - cx, y - cy);
                if (d < rad) {
                    const double q = (x - cx) / rad;
                    h = 1.5 * (y - cy + rad) / (2 * rad) - 0.45 * q * q;
                    // The rim rolls off over its last pixel.
                    h -= 1.1 * std::max(0.0, d - (rad - 1.1));
                    break;
                }
            }
            return bevelHoehe(x, y) + (h - 0.6) * innen(x, y);
        },
        206);
}

QImage block4(int m) {
    // A running key in three rows: each hook rises from its baseline, turns right, down,
    // back left and up into its middle.
    constexpr double u = 2.75;
    std::vector<std::array<double, 4>> strecken;
    const double x0 = 24 - 6 * u, y0 = 24 - 6 * u;
    for (int reihe = 0; reihe < 3; ++reihe) {
        const double oy = y0 + reihe * 4 * u;
        auto p = [&](double gx, double gy) {
            return std::array<double, 2>{x0 + gx * u, oy + gy * u};
        };
        for (int k = 0; k < 3; ++k) {
            const double X = k * 4;
            const std::array<std::array<double, 2>, 7> haken{
                p(X, 3), p(X, 0), p(X + 3, 0), p(X + 3, 2), p(X + 1, 2), p(X + 1, 1), p(X + 2, 1)};
            for (size_t i = 1; i < haken.size(); ++i)
                strecken.push_back({haken[i - 1][0], haken[i - 1][1], haken[i][0], haken[i][1]});
        }
        const auto a = p(0, 3), b = p(12, 3);
        strecken.push_back({a[0], a[1], b[0], b[1]});
    }
    return schattieren(
        m,
        [&](double x, double y) {
            double d = 1e9;
            for (const auto& s : strecken)
                d = std::min(d, abstandZuStrecke(x, y, s[0], s[1], s[2], s[3]));
            return bevelHoehe(x, y) - 0.8 * rille(d, 1.05) * innen(x, y);
        },
        210);
}

QImage block5(int m) {
    // Light gathers a little above and left of the middle and fades towards the rim.
    return schattieren(m, bevelHoehe, 200, [](double x, double y) {
        const double r = std::hypot(x - 21, y - 21) / 27.0;
        return 36.0 * (1 - std::min(1.0, r * r)) * innen(x, y);
    });
}

QPainterPath herzPfad() {
    QPainterPath p;
    p.moveTo(22, 40);
    p.cubicTo(14.5, 33.5, 3.2, 25.5, 3.2, 15.2);
    p.cubicTo(3.2, 8.6, 7.9, 4.2, 13.1, 4.2);
    p.cubicTo(17.0, 4.2, 20.3, 6.6, 22, 10.4);
    p.cubicTo(23.7, 6.6, 27.0, 4.2, 30.9, 4.2);
    p.cubicTo(36.1, 4.2, 40.8, 8.6, 40.8, 15.2);
    p.cubicTo(40.8, 25.5, 29.5, 33.5, 22, 40);
    p.closeSubpath();
    return p;
}

// A glossy heart: deep body lit from the top left, a dark rim, a soft sheen on the left lobe
// and a small sharp highlight.
QImage herz(int m, QColor hell, QColor mitte, QColor tief, QColor rand) {
    QImage z = leer(44, 44, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath herz = herzPfad();
    QRadialGradient k(QPointF(15, 13), 30, QPointF(13, 11));
    k.setColorAt(0.0, hell);
    k.setColorAt(0.45, mitte);
    k.setColorAt(1.0, tief);
    p.fillPath(herz, k);
    p.setPen(QPen(rand, 1.4));
    p.drawPath(herz);
    p.setClipPath(herz);
    // Sheen: a tilted ellipse fading downwards.
    QPainterPath glanz;
    glanz.addEllipse(QRectF(-5.5, -4, 11, 7.5));
    QTransform t;
    t.translate(13.2, 11.2);
    t.rotate(-32);
    QLinearGradient g(QPointF(0, -4), QPointF(0, 3.5));
    g.setColorAt(0, QColor(255, 255, 255, 215));
    g.setColorAt(1, QColor(255, 255, 255, 20));
    p.setTransform(t);
    p.fillPath(glanz, g);
    p.resetTransform();
    QRadialGradient punkt(QPointF(30.5, 10.0), 2.6);
    punkt.setColorAt(0, QColor(255, 255, 255, 200));
    punkt.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(punkt);
    p.drawEllipse(QPointF(30.5, 10.0), 2.6, 2.6);
    // A faint reflected light along the lower right.
    QPen licht(QColor(255, 255, 255, 40), 1.6);
    p.setPen(licht);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(16, 8, 22, 26), -80 * 16, 70 * 16);
    p.end();
    return aufSchluessel(z, qRgb(0, 255, 0), rand.rgb(), 90);
}

} // namespace

std::vector<TBild> bloecke(int m) {
    std::vector<TBild> v;
    const std::array<QImage, 5> b{block1(m), block2(m), block3(m), block4(m), block5(m)};
    for (int i = 0; i < 5; ++i) v.push_back(alsBitmap(QStringLiteral("BLOCK%1").arg(i + 1), b[i]));
    v.push_back(alsBitmap("SB", herz(m, QColor(255, 140, 140), QColor(226, 22, 34),
                                     QColor(128, 0, 12), QColor(92, 0, 10))));
    v.push_back(alsBitmap("SE", herz(m, QColor(246, 214, 255), QColor(184, 128, 236),
                                     QColor(96, 52, 160), QColor(70, 34, 122))));
    return v;
}

} // namespace kunst
