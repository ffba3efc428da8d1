/*
 * Supplies tiling noise and turns antialiased drawings into pictures without an alpha channel. A
 * drawing starts with leer and massstab, is painted, and goes through aufSchluessel; indiziert can
 * follow to reduce it to a palette. Both must then be given the same key colour, or the key would
 * be rounded like the other colours.
 */
#include "tools/Malen.h"

#include <QHash>
#include <QList>

namespace kunst {

double periodischesRauschen(double x, double y, int periode, std::uint32_t saat) {
    // floor rather than a cast, so the fraction stays between 0 and 1 for negative positions too:
    // -0.25 gives cell -1 and fraction 0.75.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto w = [&](int i, int j) {
        // % keeps the sign of a negative number, hence the second step: with a period of 8, -1
        // becomes 7, and 8 becomes 0. periode must not be 0.
        const int a = ((i % periode) + periode) % periode, b = ((j % periode) + periode) % periode;
        return zufallswert(a, b, saat);
    };
    // Quintic fade: no visible lattice in the shading derived from it.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double u = fade(fx), v = fade(fy);
    const double a = w(x0, y0) + (w(x0 + 1, y0) - w(x0, y0)) * u;
    const double b = w(x0, y0 + 1) + (w(x0 + 1, y0 + 1) - w(x0, y0 + 1)) * u;
    return a + (b - a) * v;
}

QImage aufSchluessel(const QImage& zeichnung, QRgb schluessel, QRgb rand, int schwelle) {
    // Leaves the colours unpremultiplied, as the blend below applies alpha itself: red 200 at
    // alpha 128 over 100 gives 150.
    const QImage z = zeichnung.convertToFormat(QImage::Format_ARGB32);
    QImage e(z.size(), QImage::Format_RGB32);
    for (int y = 0; y < z.height(); ++y) {
        const QRgb* q = reinterpret_cast<const QRgb*>(z.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(e.scanLine(y));
        for (int x = 0; x < z.width(); ++x) {
            const int a = qAlpha(q[x]);
            if (a < schwelle) {
                d[x] = schluessel | 0xFF000000u;
                continue;
            }
            const double t = a / 255.0;
            QRgb p = qRgb(kanal(qRed(q[x]) * t + qRed(rand) * (1 - t)),
                          kanal(qGreen(q[x]) * t + qGreen(rand) * (1 - t)),
                          kanal(qBlue(q[x]) * t + qBlue(rand) * (1 - t)));
            if ((p & 0xFFFFFFu) == (schluessel & 0xFFFFFFu))
                p = qRgb(qRed(p) ^ 1, qGreen(p), qBlue(p));
            d[x] = p;
        }
    }
    return e;
}

QImage leer(int w, int h, int m) {
    QImage z(w * m, h * m, QImage::Format_ARGB32_Premultiplied);
    z.fill(Qt::transparent);
    return z;
}

void massstab(QPainter& p, int m) {
    if (m != 1) p.scale(m, m);
}

QImage ueber(const QImage& zeichnung, QRgb grund) {
    return aufSchluessel(zeichnung, grund, grund, 0);
}

QImage indiziert(const QImage& bild, QRgb behalten) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    behalten |= 0xFF000000u;
    // Drops one bit per channel at a time until the colours fit. Even 3 bits allow 512 colours, so
    // the last pass can fail too, and then a null image is returned.
    for (int bits = 8; bits >= 3; --bits) {
        const int schieb = 8 - bits;
        auto runden = [&](QRgb p) {
            p |= 0xFF000000u;
            if (p == behalten || schieb == 0) return p;
            auto k = [&](int c) {
                const int stufe = (c >> schieb) << schieb;
                // The middle of the step: at 5 bits, 96 to 103 all become 100.
                return std::min(255, stufe + ((1 << schieb) >> 1));
            };
            QRgb r = qRgb(k(qRed(p)), k(qGreen(p)), k(qBlue(p)));
            // Otherwise a rounded colour could share entry 0 with behalten.
            if (r == behalten) r = qRgb(qRed(r) ^ 1, qGreen(r), qBlue(r));
            return r;
        };
        QList<QRgb> tabelle{behalten};
        QHash<QRgb, int> index{{behalten, 0}};
        bool passt = true;
        for (int y = 0; y < b.height() && passt; ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = runden(b.pixel(x, y));
                if (!index.contains(p)) {
                    if (tabelle.size() == 256) {
                        passt = false;
                        break;
                    }
                    index.insert(p, int(tabelle.size()));
                    tabelle.append(p);
                }
            }
        if (!passt) continue;
        QImage e(b.size(), QImage::Format_Indexed8);
        // Must precede setPixel, which rejects an index outside the table.
        e.setColorTable(tabelle);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                e.setPixel(x, y, uint(index.value(runden(b.pixel(x, y)))));
        return e;
    }
    return {};
}

} // namespace kunst
