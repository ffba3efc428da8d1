// The mouse cursors: a pointing hand for everything that reacts to a click, and the
// program's slim arrow in three colours.
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <QPainter>
#include <QPainterPath>

namespace kunst {
namespace {

// A white glove pointing up, its finger tip on (11, 3), in a blue cuff. Few flat tones,
// as a small palette would have them.
QImage hand(int m) {
    QImage z = leer(32, 32, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(8.5, 2.5, 5.2, 14.5), 2.6, 2.6);
    QPainterPath faust;
    faust.addRoundedRect(QRectF(7.0, 12.0, 17.0, 13.5), 3.5, 3.5);
    QPainterPath knoechel;
    for (int i = 0; i < 3; ++i)
        knoechel.addRoundedRect(QRectF(13.2 + 3.6 * i, 10.2, 3.9, 6.5), 1.9, 1.9);
    // The thumb lies along the palm, its tip raised a little.
    QPainterPath daumenForm;
    daumenForm.addRoundedRect(QRectF(-4.2, -2.2, 8.4, 4.4), 2.2, 2.2);
    QTransform dreh;
    dreh.translate(7.4, 17.6);
    dreh.rotate(-28);
    const QPainterPath daumen = dreh.map(daumenForm);
    const QPainterPath glove = finger.united(faust).united(knoechel).united(daumen).simplified();
    const QColor umriss(16, 16, 24);
    p.setPen(QPen(umriss, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(QPointF(6, 0), QPointF(24, 0));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(244, 244, 250));
    g.setColorAt(1, QColor(206, 206, 222));
    p.setBrush(g);
    p.drawPath(glove);
    // Creases between the folded fingers and along the thumb.
    p.setPen(QPen(QColor(110, 110, 130), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(13.2 + 3.6 * i, 11.6), QPointF(13.2 + 3.6 * i, 15.4));
    p.drawLine(QPointF(13.6, 13.0), QPointF(13.6, 16.2));
    p.drawLine(QPointF(8.2, 20.6), QPointF(11.4, 18.6));
    // The cuff.
    const QRectF manschette(8.0, 24.5, 15.0, 5.8);
    QLinearGradient b(manschette.topLeft(), manschette.bottomLeft());
    b.setColorAt(0, QColor(112, 150, 255));
    b.setColorAt(0.5, QColor(48, 86, 222));
    b.setColorAt(1, QColor(24, 48, 150));
    p.setPen(QPen(umriss, 1.1));
    p.setBrush(b);
    p.drawRoundedRect(manschette, 1.4, 1.4);
    p.setPen(QPen(QColor(190, 210, 255, 200), 0.9));
    p.drawLine(QPointF(9.6, 26.0), QPointF(21.4, 26.0));
    p.end();
    return z.convertToFormat(QImage::Format_ARGB32);
}

// A slim diamond with its point on (0, 7), lying along the diagonal to the lower right;
// a ridge along its length, the upper facet lit.
QImage pfeil(int m, QColor hell, QColor dunkel, QColor umriss) {
    QImage z = leer(32, 32, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF spitze(0.6, 7.6);
    const QPointF a(0.7071, 0.7071), n(0.7071, -0.7071);
    const QPointF hinten = spitze + a * 21.0;
    const QPointF oben = spitze + a * 7.5 + n * 4.6;
    const QPointF unten = spitze + a * 7.5 - n * 4.6;
    const QPointF kerbe = spitze + a * 17.5;
    QPainterPath raute;
    raute.moveTo(spitze);
    raute.lineTo(oben);
    raute.lineTo(hinten);
    raute.lineTo(unten);
    raute.closeSubpath();
    // A pale halo keeps the arrow visible on dark ground.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(raute);
    QPainterPath obenFacette, untenFacette;
    obenFacette.moveTo(spitze);
    obenFacette.lineTo(oben);
    obenFacette.lineTo(hinten);
    obenFacette.lineTo(kerbe);
    obenFacette.closeSubpath();
    untenFacette.moveTo(spitze);
    untenFacette.lineTo(kerbe);
    untenFacette.lineTo(hinten);
    untenFacette.lineTo(unten);
    untenFacette.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawPath(obenFacette);
    p.setBrush(dunkel);
    p.drawPath(untenFacette);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    p.drawLine(spitze + a * 2.0 + n * 0.6, oben - a * 0.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(umriss, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(raute);
    p.end();
    return z.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::vector<TBild> zeiger(int m) {
    // The hot spot in the picture's own pixels.
    return {
        alsCursor("HAND", hand(m), QPoint(11, 3) * m),
        alsCursor("CUR", pfeil(m, QColor(150, 140, 255), QColor(76, 62, 212), QColor(22, 14, 76)),
                  QPoint(0, 7) * m),
        alsCursor("CURB", pfeil(m, QColor(214, 156, 96), QColor(136, 78, 30), QColor(52, 26, 6)),
                  QPoint(0, 7) * m),
        alsCursor("CURX", pfeil(m, QColor(128, 230, 120), QColor(30, 150, 52), QColor(4, 52, 12)),
                  QPoint(0, 7) * m),
    };
}

} // namespace kunst
