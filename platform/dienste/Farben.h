/*
 * Converts between the game's colour numbers, with red in the low byte, and Qt's colour types.
 */
#pragma once
// Colours as the game stores them, taken apart and handed to Qt.
#include "platform/dienste/Farbtafel.h"

#include <QColor>
#include <QRgb>

constexpr int rot(TColor c) {
    return int(c & 0xFF);
}
constexpr int gruen(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int blau(TColor c) {
    return int((c >> 16) & 0xFF);
}
constexpr TColor farbeRGB(int r, int g, int b) {
    // 96, 72, 172 gives 0x00AC4860. Each part keeps its low eight bits only, so 256 becomes 0.
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

inline QRgb alsQRgb(TColor c) {
    return qRgb(rot(c), gruen(c), blau(c));
}
inline QColor alsQColor(TColor c) {
    return QColor(rot(c), gruen(c), blau(c));
}
// The alpha of p is dropped.
inline TColor alsTColor(QRgb p) {
    return farbeRGB(qRed(p), qGreen(p), qBlue(p));
}
inline TColor alsTColor(const QColor& c) {
    return farbeRGB(c.red(), c.green(), c.blue());
}
