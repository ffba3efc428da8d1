#include "platform/Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::geaendert() {
    FAnsicht = Picture.maskiert();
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

void TImage::paintEvent(QPaintEvent*) {
    if (FAnsicht.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, FAnsicht);
}
