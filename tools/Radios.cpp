// The faces of the radio button at twice the size: the sunken grey ring, on a bright and on a
// dark ground, and the grey point the button tints. At the game's own size the button keeps
// the faces it carries itself, pixel by pixel.
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <QPainter>

namespace kunst {
namespace {

const QRgb gelb = qRgb(255, 255, 0);

// What the edge pixels of the small ring show on each ground.
QImage ring(int m, int grund) {
    QImage z = leer(12, 12, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x81, 0x81));
    p.drawEllipse(QRectF(0, 0, 12, 12));
    p.setBrush(QColor(0xEE, 0xEE, 0xEF));
    p.drawEllipse(QRectF(0.85, 0.85, 10.3, 10.3));
    // The hollow: shaded at the top left, lit at the bottom right.
    QLinearGradient g(QPointF(3, 3), QPointF(9.5, 9.5));
    g.setColorAt(0, QColor(0xB4, 0xB9, 0xBE));
    g.setColorAt(0.55, QColor(0xDC, 0xDE, 0xE0));
    g.setColorAt(1, QColor(0xF5, 0xF5, 0xF5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2.0, 2.0, 8.0, 8.0));
    p.end();
    return aufSchluessel(z, gelb, qRgb(grund, grund, grund), 60);
}

// A grey bead lit from the top left.
QImage punkt(int m) {
    QImage z = leer(8, 8, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(4, 4), 4.2, QPointF(2.7, 2.7));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.3, QColor(236, 236, 236));
    g.setColorAt(0.6, QColor(156, 156, 156));
    g.setColorAt(1, QColor(132, 132, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0.1, 0.1, 7.8, 7.8));
    p.end();
    return aufSchluessel(z, qRgb(0, 0, 0), qRgb(216, 216, 216), 60);
}

} // namespace

std::vector<TBild> radios(int m) {
    if (m == 1) return {};
    return {alsBitmap("RADIOHELL", ring(m, 185)), alsBitmap("RADIODUNKEL", ring(m, 113)),
            alsBitmap("RADIOPUNKT", punkt(m))};
}

} // namespace kunst
