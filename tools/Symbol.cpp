// The program's icon: the four light-violet squares of the title icon on a rounded violet
// tile. Each size is laid out anew, small ones on whole pixels, so no size is a blurred
// copy of another.
#include "tools/Kunst.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kunst {
namespace {

// Builds the program's icon as seven PNG images and one SVG text. masse turns a size into the
// positions and line widths kept in TMasse; programmsymbol paints them, and programmsymbolSvg
// writes those for 256 pixels as vector shapes. Both take their colours from titelFarben(true), so
// bitmaps and vector file agree. programmsymbole calls both and pairs each result with its path in
// the icon theme.
struct TMasse {
    QRectF kachel;
    double kachelRadius;
    QRectF quadrat[4];
    double quadratRadius;
    double kante; // outline of the squares; none at the smallest sizes
    bool glanz;   // the light edge along their top and left
};

// The layout for an icon of `s` pixels; up to 48 pixels every edge falls on a pixel.
TMasse masse(int s) {
    const bool raster = s <= 48;
    const auto r = [raster](double v) { return raster ? std::round(v) : v; };
    TMasse m;
    const double rand = r(s / 16.0), kachel = s - 2 * rand;
    m.kachel = QRectF(rand, rand, kachel, kachel);
    m.kachelRadius = kachel * 0.2;
    // The smallest sizes have no room for outlines: a wider gap parts the squares.
    const bool klein = s <= 24;
    const double innen = r(kachel * 0.14),
                 luecke = std::max(1.0, r(kachel * (klein ? 0.12 : 0.08)));
    // At 48 pixels the tile is 42 wide, innen 6 and the gap 3, which leaves 13.5 for each square;
    // rounding down to 13 keeps them inside.
    double q = (kachel - 2 * innen - luecke) / 2;
    if (raster) q = std::floor(q);
    // Measured anew because rounding q down frees some space. In the 48-pixel example 13 pixels
    // are left, so 6 go before the squares and 7 after: they begin at 9 and 25.
    const double start =
        rand + (raster ? std::floor((kachel - 2 * q - luecke) / 2) : (kachel - 2 * q - luecke) / 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            m.quadrat[2 * j + i] = QRectF(start + i * (q + luecke), start + j * (q + luecke), q, q);
    m.quadratRadius = klein ? 0.0 : q * 0.14;
    m.kante = klein ? 0.0 : std::max(1.0, s / 40.0);
    m.glanz = s >= 32;
    return m;
}

// A factor of 0 to 1 darkens; alpha is not taken over, so the result is opaque.
QColor tiefer(QColor c, double f) {
    return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f);
}

QByteArray png(const QImage& bild) {
    QByteArray a;
    QBuffer puffer(&a);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, "png");
    w.setQuality(0); // the smallest file
    w.write(bild);
    return a;
}

QString farbe(QColor c) {
    return c.name(QColor::HexRgb);
}

// QString::number ignores the locale, so the decimal sign is the point that SVG expects.
QString zahl(double v) {
    return QString::number(v, 'f', 2);
}

} // namespace

QImage programmsymbol(int groesse) {
    const TMasse m = masse(groesse);
    const TTitelFarben f = titelFarben(true);
    QImage b(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grund(m.kachel.topLeft(), m.kachel.bottomLeft());
    grund.setColorAt(0, f.grund.lighter(118));
    grund.setColorAt(1, tiefer(f.grund, 0.82));
    p.setPen(Qt::NoPen);
    p.setBrush(grund);
    p.drawRoundedRect(m.kachel, m.kachelRadius, m.kachelRadius);
    // A pen on whole pixels is centred half a pixel in.
    const double halb = std::fmod(m.kante, 2.0) == 1.0 ? 0.5 : m.kante / 2;
    for (const QRectF& q : m.quadrat) {
        const QRectF innen = q.adjusted(halb, halb, -halb, -halb);
        QLinearGradient g(q.topLeft(), q.bottomRight());
        g.setColorAt(0, f.hell);
        g.setColorAt(1, f.dunkel);
        if (m.kante > 0)
            p.setPen(QPen(f.kante, m.kante));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(innen, m.quadratRadius, m.quadratRadius);
        if (!m.glanz) continue;
        // Far enough in to clear the outline: at 256 pixels that reaches 3.2 inwards from innen,
        // and the light line covers 6.4 to 12.8.
        const double e = m.kante * 1.5;
        p.setPen(QPen(QColor(255, 255, 255, 150), m.kante));
        p.drawLine(innen.topLeft() + QPointF(e, e), innen.topRight() + QPointF(-e, e));
        p.drawLine(innen.topLeft() + QPointF(e, e), innen.bottomLeft() + QPointF(e, -e));
    }
    p.end();
    return b.convertToFormat(QImage::Format_ARGB32);
}

QByteArray programmsymbolSvg() {
    const int s = 256;
    // Above 48 pixels nothing is rounded: the squares come out 71.68 wide and the first starts at
    // 47.36.
    const TMasse m = masse(s);
    const TTitelFarben f = titelFarben(true);
    // The gradients use fractions of the shape they fill, so one definition of stein serves all
    // four squares.
    QString t =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"grund\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                       "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                       "    </linearGradient>\n"
                       "    <linearGradient id=\"stein\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
                       "      <stop offset=\"0\" stop-color=\"%4\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%5\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n")
            .arg(s)
            .arg(farbe(f.grund.lighter(118)), farbe(tiefer(f.grund, 0.82)), farbe(f.hell),
                 farbe(f.dunkel));
    t += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" "
                        "fill=\"url(#grund)\"/>\n")
             .arg(zahl(m.kachel.x()), zahl(m.kachel.width()), zahl(m.kachelRadius));
    // No test of kante or glanz is needed: at 256 the outline is 6.4 wide and the light edge is
    // on.
    const double halb = m.kante / 2, e = m.kante * 1.5;
    for (const QRectF& q : m.quadrat) {
        const QRectF i = q.adjusted(halb, halb, -halb, -halb);
        t += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" "
                            "fill=\"url(#stein)\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
                 .arg(zahl(i.x()), zahl(i.y()), zahl(i.width()), zahl(m.quadratRadius),
                      farbe(f.kante), zahl(m.kante));
        // Both strokes start at the same corner, one across and one down; 0.59 is the 150 of 255
        // used in programmsymbol.
        t += QStringLiteral("  <path d=\"M%1 %2 H%3 M%1 %2 V%4\" fill=\"none\" stroke=\"#ffffff\" "
                            "stroke-opacity=\"0.59\" stroke-width=\"%5\"/>\n")
                 .arg(zahl(i.left() + e), zahl(i.top() + e), zahl(i.right() - e),
                      zahl(i.bottom() - e), zahl(m.kante));
    }
    t += QStringLiteral("</svg>\n");
    return t.toUtf8();
}

std::vector<TDatei> programmsymbole() {
    std::vector<TDatei> d;
    const QString id = QLatin1String(programmId);
    // The size goes in before the id is appended, so arg doesn't search the id for placeholders.
    for (const int n : {16, 24, 32, 48, 64, 128, 256})
        d.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/").arg(n) + id + ".png",
                     png(programmsymbol(n)), false});
    d.push_back({"icons/hicolor/scalable/apps/" + id + ".svg", programmsymbolSvg(), false});
    return d;
}

} // namespace kunst
