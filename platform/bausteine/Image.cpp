#include "platform/bausteine/Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

// At a fractional scale a rectangle's edges fall inside device pixels, which the screen
// repaints whole: the picture is drawn out to the next whole device pixel around it.
QRect aufGeraetepixel(const QRect& r, qreal d) {
    if (d == std::floor(d)) return r;
    const int l = int(std::floor(std::floor(r.left() * d) / d));
    const int o = int(std::floor(std::floor(r.top() * d) / d));
    const int re = int(std::ceil(std::ceil((r.right() + 1) * d) / d));
    const int u = int(std::ceil(std::ceil((r.bottom() + 1) * d) / d));
    return QRect(QPoint(l, o), QPoint(re - 1, u - 1));
}

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::geaendert() {
    // An opaque picture without its twin is painted from Picture itself: a second hold on
    // it would make the next drawing on it copy the whole picture first.
    FAnsicht = Picture.Transparent || !Picture.scharf().isNull() ? Picture.ansicht() : QImage();
    FMaskiert = !FAnsicht.isNull();
    // Painted as the backing store holds it, nothing is converted on each paint.
    if (FAnsicht.hasAlphaChannel()) FAnsicht.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (AutoSize && !Picture.Bild.isNull()) resize(Picture.Bild.size());
    update();
}

void TImage::setBild(const QImage& b) {
    Picture.setBild(b);
    geaendert();
}

void TImage::setTransparent(bool t) {
    if (Picture.Transparent == t) return;
    Picture.Transparent = t;
    geaendert();
}

// Only the exposed rectangles: drawn whole under a clip of several rectangles, a large
// picture would be copied in full for every small change.
void TImage::paintEvent(QPaintEvent* e) {
    const QImage& b = FMaskiert ? FAnsicht : Picture.Bild;
    if (b.isNull()) return;
    QPainter p(this);
    const qreal m = b.devicePixelRatio(), d = devicePixelRatioF();
    if (m == 1 && d == std::floor(d)) {
        for (const QRect& r : e->region()) p.drawImage(r.topLeft(), b, r);
        return;
    }
    for (const QRect& r : e->region()) {
        const QRect g = aufGeraetepixel(r, d) & rect();
        p.drawImage(QRectF(g), b, QRectF(g.x() * m, g.y() * m, g.width() * m, g.height() * m));
    }
}
