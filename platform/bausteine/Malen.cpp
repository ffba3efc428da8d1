/*
 * Builds the frame from four solid strips laid inside the rectangle, overlapping at the corners.
 */
#include "platform/bausteine/Malen.h"

#include <QPainter>

namespace {
void rahmen(QPainter& p, const QRect& r, int dicke, QRgb farbe) {
    const QColor f = QColor::fromRgb(farbe);
    p.fillRect(QRect(r.left(), r.top(), r.width(), dicke), f);
    // bottom() is top + height - 1: top 0, height 10, dicke 2 starts at 8.
    p.fillRect(QRect(r.left(), r.bottom() - dicke + 1, r.width(), dicke), f);
    p.fillRect(QRect(r.left(), r.top(), dicke, r.height()), f);
    p.fillRect(QRect(r.right() - dicke + 1, r.top(), dicke, r.height()), f);
}
} // namespace

void rahmenMalen(TBitmap& bild, const QRect& r, int dicke, QRgb farbe) {
    bild.malen([&](QPainter& p) { rahmen(p, r, dicke, farbe); });
}
