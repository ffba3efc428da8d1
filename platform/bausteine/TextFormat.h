#pragma once
// Text drawing with format flags: a text placed in a rectangle by a set of flag bits, the
// way the game's self-drawn controls describe their captions.
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

enum : std::int32_t {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
    DT_NOPREFIX = 0x0800,
};

// The Qt alignment and text flags for these bits. Vertical placement applies to a single
// line only; several lines always start at the top. Without DT_NOPREFIX an "&" underlines
// the following character and "&&" shows one "&".
int qtTextFlags(std::int32_t format);

// Draws text into r with the painter's font and pen.
void DrawText(QPainter& p, const QString& text, const QRect& r, std::int32_t format);
