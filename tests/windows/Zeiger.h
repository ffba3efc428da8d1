#pragma once
// The cursor the player really sees: the one of the widget under a point of the screen,
// compared with a cursor of the screen's table by its picture and hot spot.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

// The cursor shown at a client point of a top-level window: that of the widget there, of
// whichever window is on top.
inline QCursor zeigerBei(QWidget* fenster, QPoint wo) {
    QWidget* w = QApplication::widgetAt(fenster->mapToGlobal(wo));
    return w ? w->cursor() : QCursor();
}

inline bool gleicherZeiger(const QCursor& a, const QCursor& b) {
    if (a.shape() != b.shape()) return false;
    if (a.shape() != Qt::BitmapCursor) return true;
    return a.hotSpot() == b.hotSpot() &&
           a.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               b.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// For a failing comparison: the shape, and for a picture its size and hot spot.
inline std::string zeigerText(const QCursor& c) {
    std::string s = "shape " + std::to_string(int(c.shape()));
    if (c.shape() == Qt::BitmapCursor)
        s += " " + std::to_string(c.pixmap().width()) + "x" + std::to_string(c.pixmap().height()) +
             " hot " + std::to_string(c.hotSpot().x()) + "," + std::to_string(c.hotSpot().y());
    return s;
}
