/*
 * Paints a frame inside a rectangle as four filled bars.
 */
#include "platform/Malen.h"

#include <QPainter>

void rahmenMalen(QImage& bild, const QRect& r, int dicke, QRgb farbe) {
    QPainter p(&bild);
    const QColor f = QColor::fromRgb(farbe);
    p.fillRect(QRect(r.left(), r.top(), r.width(), dicke), f);
    // bottom() is the last row inside: with bottom 9 and dicke 2 the bar starts at row 8.
    p.fillRect(QRect(r.left(), r.bottom() - dicke + 1, r.width(), dicke), f);
    p.fillRect(QRect(r.left(), r.top(), dicke, r.height()), f);
    p.fillRect(QRect(r.right() - dicke + 1, r.top(), dicke, r.height()), f);
}
