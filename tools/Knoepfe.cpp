// The round picture buttons of the title strips and the random-mode switch.
#include "tools/Kacheln.h"
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace kunst {
namespace {

// The colours of one disc, initialised in this order: the first three are the gradient stops from
// the light spot outwards, rand is the outline.
struct TFarben {
    QColor hell, mitte, tief, rand;
};

const QRgb titelViolett = vonTColor(0x00AC4860);

// A glossy disc lit from the top left, with its sign in white (or dark) on top.
QImage rundknopf(int m, const TFarben& f, const std::function<void(QPainter&, QColor)>& zeichen,
                 QColor zeichenFarbe, QColor schatten) {
    // The coordinates from here on, and those in the sign functions, lie in a 25 by 25 grid
    // whatever m is.
    QImage z = leer(25, 25, m);
    QPainter p(&z);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mitte(12.5, 12.5);
    // With half of the 1.3 pen the disc reaches 11.4 + 0.65 = 12.05 from the centre, so the edge
    // at 12.5 does not clip it.
    const double r = 11.4;
    // The focal point (8.5, 7.5) lies up and left of the disc's centre, which puts the brightest
    // spot there.
    QRadialGradient k(QPointF(10.5, 10), 15, QPointF(8.5, 7.5));
    k.setColorAt(0, f.hell);
    k.setColorAt(0.5, f.mitte);
    k.setColorAt(1, f.tief);
    p.setPen(QPen(f.rand, 1.3));
    p.setBrush(k);
    p.drawEllipse(mitte, r, r);
    // The sheen of the upper half.
    QLinearGradient g(QPointF(0, 2.5), QPointF(0, 12));
    // The ellipse ends at y = 11.8, just before the gradient runs out at 12, so the sheen shows no
    // lower edge.
    g.setColorAt(0, QColor(255, 255, 255, 170));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(5.2, 2.4, 14.6, 9.4));
    // The sign is drawn twice, first as a shifted shadow and then in its own colour on top. A sign
    // function must therefore set its own pen and brush and leave the transform as it found it.
    p.translate(0.9, 0.9);
    zeichen(p, schatten);
    p.translate(-0.9, -0.9);
    zeichen(p, zeichenFarbe);
    p.end();
    return z;
}

void kreuz(QPainter& p, QColor c) {
    p.setPen(QPen(c, 2.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.6, 8.6), QPointF(16.4, 16.4));
    p.drawLine(QPointF(16.4, 8.6), QPointF(8.6, 16.4));
}

void balken(QPainter& p, QColor c) {
    p.setPen(QPen(c, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.8, 13.0), QPointF(17.2, 13.0));
}

void liste(QPainter& p, QColor c) {
    p.setPen(QPen(c, 1.9, Qt::SolidLine, Qt::RoundCap));
    for (double y : {8.4, 12.5, 16.6}) p.drawLine(QPointF(7.6, y), QPointF(17.4, y));
}

void lautsprecher(QPainter& p, QColor c, bool wellen) {
    QPainterPath l;
    l.moveTo(5.6, 10.3);
    l.lineTo(8.6, 10.3);
    l.lineTo(12.6, 6.6);
    l.lineTo(12.6, 18.4);
    l.lineTo(8.6, 14.7);
    l.lineTo(5.6, 14.7);
    l.closeSubpath();
    // The thin pen in the fill colour rounds the corners of the speaker.
    p.setPen(QPen(c, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(l);
    if (!wellen) return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: starting at -50
    // and spanning 100 gives an arc open to the left, centred at half height.
    p.drawArc(QRectF(10.4, 9.4, 6.2, 6.2), -50 * 16, 100 * 16);
    p.drawArc(QRectF(8.6, 6.6, 11.8, 11.8), -52 * 16, 104 * 16);
}

const TFarben rot{QColor(255, 160, 150), QColor(222, 34, 30), QColor(128, 0, 4), QColor(84, 0, 4)};
const TFarben blauviolett{QColor(196, 186, 255), QColor(104, 84, 224), QColor(48, 28, 140),
                          QColor(30, 16, 92)};
const TFarben oliv{QColor(255, 250, 176), QColor(204, 192, 44), QColor(120, 110, 4),
                   QColor(72, 64, 4)};
const TFarben gruen{QColor(184, 255, 170), QColor(44, 184, 56), QColor(0, 100, 14),
                    QColor(0, 60, 8)};
const TFarben grau{QColor(236, 236, 240), QColor(152, 152, 160), QColor(86, 86, 96),
                   QColor(52, 52, 60)};

const QColor weiss(255, 255, 255), schattenDunkel(0, 0, 0, 90);

QImage schliessen(int m) {
    return rundknopf(m, rot, kreuz, weiss, schattenDunkel);
}

QImage tonKnopf(int m, bool an) {
    // The lambda binds an, because rundknopf passes a sign only the painter and a colour. Switched
    // off, the disc is grey and the speaker has no waves.
    return rundknopf(
        m, an ? gruen : grau, [an](QPainter& p, QColor c) { lautsprecher(p, c, an); }, weiss,
        schattenDunkel);
}

// The random-mode switch: a rounded plate with its label, standing on the window's texture
// exactly where the switch sits, so its corners join the background.
QImage zufallsSchalter(int m, bool an) {
    // Integer division gives 876 + 22 = 898. With a tile of 80 the patch starts at column 18, row
    // 31 of the texture; if the switch moves in the window, these numbers must follow.
    const int links = 876 + (121 - 76) / 2, oben = 351;
    QImage b = hintergrundStueck(links, oben, 76, 22, m);
    QPainter p(&b);
    massstab(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline's outer edge lies at 0.7 - 0.65 = 0.05, just inside the picture.
    const QRectF r(0.7, 0.7, 74.6, 20.6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (an) {
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(0.5, QColor(246, 196, 40));
        g.setColorAt(1, QColor(196, 128, 10));
    } else {
        g.setColorAt(0, QColor(196, 208, 230));
        g.setColorAt(0.5, QColor(136, 150, 180));
        g.setColorAt(1, QColor(88, 100, 132));
    }
    p.setPen(QPen(an ? QColor(116, 66, 0) : QColor(44, 50, 76), 1.3));
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // A thin light line under the top edge.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
    // Without this the plate's gradient would be filled in a second time.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.0, 2.0, 72.0, 18.0), 6.8, 6.8);
    // The label as outlines of a fixed face, so it is the same on every machine.
    QFont f(QStringLiteral("Liberation Sans"));
    // The size is in grid units, since the painter scales the finished path; the label keeps its
    // proportions at every m.
    f.setPixelSize(13);
    f.setBold(true);
    QPainterPath t;
    t.addText(0, 0, f, QStringLiteral("Zufällig"));
    const QRectF tb = t.boundingRect();
    // addText places the baseline at y = 0, so the outline is centred by its bounding box, which
    // includes the descender of the g. It lands at 38 across and 11.5 down, half a unit below the
    // plate's middle.
    t.translate(38 - tb.center().x(), 11.5 - tb.center().y());
    p.setPen(Qt::NoPen);
    // The offset copy goes first: light beneath the dark label when on, dark beneath the white one
    // when off.
    p.setBrush(an ? QColor(255, 248, 210, 170) : QColor(20, 24, 44, 150));
    p.drawPath(t.translated(0.8, 0.8));
    p.setBrush(an ? QColor(86, 44, 0) : QColor(255, 255, 255));
    p.drawPath(t);
    p.end();
    return b;
}

} // namespace

std::vector<TBild> knoepfe(int m) {
    std::vector<TBild> v;
    v.push_back(alsFensterbild("aus", aufSchluessel(schliessen(m), qRgb(0, 0, 0), titelViolett)));
    v.push_back(alsFensterbild(
        "min", aufSchluessel(rundknopf(m, blauviolett, balken, weiss, schattenDunkel),
                             qRgb(0, 0, 0), titelViolett)));
    v.push_back(alsFensterbild("best", aufSchluessel(rundknopf(m, oliv, liste, QColor(62, 52, 0),
                                                               QColor(255, 255, 210, 110)),
                                                     qRgb(255, 0, 0), titelViolett)));
    // One picture serves both TON and laut, so the two cannot drift apart.
    const QImage ton = aufSchluessel(tonKnopf(m, true), qRgb(255, 255, 0), titelViolett);
    v.push_back(alsBitmap("TON", ton));
    v.push_back(
        alsBitmap("NO", aufSchluessel(tonKnopf(m, false), qRgb(255, 255, 0), titelViolett)));
    v.push_back(alsFensterbild("laut", ton));
    // The secondary windows change their title colour; their close picture stands on a dark
    // mean of those colours.
    v.push_back(
        alsFensterbild("dlgaus", aufSchluessel(schliessen(m), qRgb(0, 0, 0), qRgb(70, 36, 96))));
    // The switch brings its own background and so skips aufSchluessel. The off state is used
    // twice, as FZOE and as fbz.
    const QImage aus = zufallsSchalter(m, false);
    v.push_back(alsBitmap("FZOE", aus, true));
    v.push_back(alsBitmap("FZUE", zufallsSchalter(m, true), true));
    v.push_back(alsFensterbild("fbz", aus, true));
    return v;
}

} // namespace kunst
