// Level markers, the title icons, the glow around the start button and the star.
#include "tools/Kacheln.h"
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <QPainter>
#include <QPainterPath>
#include <numbers>

namespace kunst {
namespace {

const QRgb gruen = qRgb(0, 255, 0);
// What the markers, the glow and the star stand on: the middle of the violet texture.
const QRgb putzMitte = qRgb(108, 96, 189);
const QRectF ovalRahmen(1.0, 1.0, 26.0, 40.0);

// The level oval: dark blue outline, a flat inside for the number, a soft shade along the
// lower right of the rim.
void oval(QPainter& p, QColor innen) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(innen);
    p.drawEllipse(ovalRahmen);
    QPainterPath o;
    o.addEllipse(ovalRahmen);
    p.save();
    p.setClipPath(o);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 120, 60), 2.4));
    p.drawEllipse(ovalRahmen.translated(0.9, 1.1));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.6));
    p.drawEllipse(ovalRahmen.translated(-0.9, -1.0).adjusted(0.6, 0.6, -0.6, -0.6));
    p.restore();
    p.setPen(QPen(QColor(22, 22, 104), 1.6));
    p.drawEllipse(ovalRahmen);
}

QImage ellBild(int m, QColor innen) {
    QImage z = leer(28, 42, m);
    QPainter p(&z);
    massstab(p, m);
    oval(p, innen);
    p.end();
    return aufSchluessel(z, gruen, putzMitte, 110);
}

// The design-time marker: the oval on a patch of the background where it sits.
QImage iBild(int m, int nr, QColor innen) {
    const QImage putz = hintergrundStueck(861 + 30 * (nr - 1), 500, 30, 44, m);
    QImage z = leer(30, 44, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath flecken;
    flecken.addRoundedRect(QRectF(0, 0, 30, 44), 7, 7);
    QBrush muster(putz);
    // The patch comes in the drawing's own pixels, not in the painter's.
    if (m != 1) muster.setTransform(QTransform::fromScale(1.0 / m, 1.0 / m));
    p.fillPath(flecken, muster);
    oval(p, innen);
    p.end();
    return aufSchluessel(z, gruen, putzMitte, 128);
}

QImage ringBild(int m) {
    QImage z = leer(30, 43, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.3, 1.3, 25.8, 39.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 96, 0), 3.6));
    p.drawEllipse(r);
    QLinearGradient g(QPointF(2, 2), QPointF(26, 40));
    g.setColorAt(0, QColor(255, 250, 160));
    g.setColorAt(0.45, QColor(255, 226, 40));
    g.setColorAt(1, QColor(226, 158, 0));
    p.setPen(QPen(QBrush(g), 2.1));
    p.drawEllipse(r);
    p.end();
    return aufSchluessel(z, vonTColor(0x00FF9966), putzMitte, 110);
}

QImage titelsymbol(int m, QColor grund, QColor hell, QColor dunkel, QColor kante) {
    QImage b(30 * m, 30 * m, QImage::Format_RGB32);
    b.fill(grund);
    QPainter p(&b);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const QRectF q(2.5 + 14 * i, 2.5 + 14 * j, 11, 11);
            QLinearGradient g(q.topLeft(), q.bottomRight());
            g.setColorAt(0, hell);
            g.setColorAt(1, dunkel);
            p.setPen(QPen(kante, 1.0));
            p.setBrush(g);
            p.drawRoundedRect(q, 1.6, 1.6);
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
            p.drawLine(q.topLeft() + QPointF(1.5, 1.2), q.topRight() + QPointF(-1.5, 1.2));
            p.drawLine(q.topLeft() + QPointF(1.2, 1.5), q.bottomLeft() + QPointF(1.2, -1.5));
        }
    p.end();
    return b;
}

// Signed distance to a rounded rectangle.
double kastenAbstand(double x, double y, const QRectF& r, double radius) {
    const double qx = std::abs(x - r.center().x()) - (r.width() / 2 - radius);
    const double qy = std::abs(y - r.center().y()) - (r.height() / 2 - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
           radius;
}

// The glow around the start button (89 x 30 at 9, 9): brightest just outside its edge,
// fading out over the nine pixels of margin. Inside and far out it is white, unpainted.
QImage schein(int m) {
    QImage z = leer(107, 48, m);
    const QRectF knopf(9, 9, 89, 30);
    for (int y = 0; y < 48 * m; ++y)
        for (int x = 0; x < 107 * m; ++x) {
            double summe = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const double d =
                        kastenAbstand((x + (i + 0.5) / 4) / m, (y + (j + 0.5) / 4) / m, knopf, 4);
                    if (d <= 0) continue;
                    const double t = (d - 2.0) / (d < 2.0 ? 1.3 : 3.8);
                    summe += std::exp(-t * t);
                }
            const double a = summe / 16;
            const double kern = std::exp(
                -std::pow((kastenAbstand((x + 0.5) / m, (y + 0.5) / m, knopf, 4) - 2.0) / 1.6, 2));
            const QColor c(255, kanal(206 + 46 * kern), kanal(40 + 140 * kern), kanal(a * 255));
            z.setPixelColor(x, y, c);
        }
    QImage e = aufSchluessel(z, qRgb(255, 255, 255), putzMitte, 26);
    return e;
}

// A faceted gold star: each arm a ridge from the raised centre to its tip, every facet lit
// from the top left. Drawn four times larger and reduced, so facets meet without seams.
QImage sternBild(int m) {
    const int f = 4 * m;
    QImage gross(60 * f, 57 * f, QImage::Format_ARGB32_Premultiplied);
    gross.fill(Qt::transparent);
    const double cx = 30, cy = 31, aussen = 29.4, innen = 12.6;
    std::array<QPointF, 10> ecke;
    for (int i = 0; i < 10; ++i) {
        const double w = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? innen : aussen;
        ecke[i] = QPointF(cx + r * std::cos(w), cy + r * std::sin(w));
    }
    QPainter p(&gross);
    p.scale(f, f);
    const double lx = -1, ly = -1.2, lz = 1.6, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = ecke[i], b = ecke[(i + 1) % 10];
        // Facet (centre raised by 9, a, b): its normal from the cross product.
        const double ux = a.x() - cx, uy = a.y() - cy, uz = -9;
        const double vx = b.x() - cx, vy = b.y() - cy, vz = -9;
        double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
        const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        const double li = std::clamp((nx * lx + ny * ly + nz * lz) / (nl * ln), 0.0, 1.0);
        const double t = std::pow(li, 1.6);
        const QColor farbe(kanal(150 + 105 * std::min(1.0, t * 1.4)), kanal(84 + 170 * t),
                           kanal(0 + 150 * t * t));
        QPainterPath facette;
        facette.moveTo(cx, cy);
        facette.lineTo(a);
        facette.lineTo(b);
        facette.closeSubpath();
        p.setPen(QPen(farbe, 0.3));
        p.setBrush(farbe);
        p.drawPath(facette);
    }
    QPainterPath umriss;
    umriss.moveTo(ecke[0]);
    for (int i = 1; i < 10; ++i) umriss.lineTo(ecke[i]);
    umriss.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 66, 0), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(umriss);
    p.end();
    const QImage klein = gross.scaledToWidth(60 * m, Qt::SmoothTransformation);
    const QRgb blau = vonTColor(0x00FF2121);
    return indiziert(aufSchluessel(klein, blau, qRgb(96, 74, 150), 96), blau);
}

} // namespace

TTitelFarben titelFarben(bool aktiv) {
    if (aktiv)
        return {QColor::fromRgb(vonTColor(0x00AC4860)), QColor(232, 224, 255),
                QColor(170, 154, 246), QColor(58, 40, 130)};
    return {QColor::fromRgb(vonTColor(0x00B08080)), QColor(232, 232, 236), QColor(164, 164, 172),
            QColor(84, 84, 100)};
}

std::vector<TBild> marken(int m) {
    std::vector<TBild> v;
    const QColor lila = QColor::fromRgb(vonTColor(0x00FFCCCC));
    v.push_back(alsBitmap("ELL", ellBild(m, lila)));
    v.push_back(alsBitmap("ELLA", ellBild(m, Qt::white)));
    v.push_back(alsFensterbild("i1", iBild(m, 1, Qt::white)));
    for (int i = 2; i <= 5; ++i)
        v.push_back(alsFensterbild(QStringLiteral("i%1").arg(i), iBild(m, i, lila)));
    v.push_back(alsFensterbild("ellg", ringBild(m)));
    for (const bool aktiv : {true, false}) {
        const TTitelFarben f = titelFarben(aktiv);
        v.push_back(alsFensterbild(aktiv ? "Image1" : "Image3",
                                   titelsymbol(m, f.grund, f.hell, f.dunkel, f.kante)));
    }
    v.push_back(alsFensterbild("Image2", schein(m)));
    v.push_back(alsFensterbild("stern", sternBild(m)));
    return v;
}

} // namespace kunst
