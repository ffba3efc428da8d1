#include "platform/Image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::geaendert() {
    // An opaque picture is painted as it is: a second hold on it would make the next drawing
    // on it copy the whole picture first.
    FMaskiert = Picture.Transparent;
    FAnsicht = FMaskiert ? Picture.maskiert() : QImage();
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
    for (const QRect& r : e->region()) p.drawImage(r.topLeft(), b, r);
}
