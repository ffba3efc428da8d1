/*
 * Translates the format bits into one Qt flag word, which DrawText passes to the painter.
 */
#include "platform/bausteine/TextFormat.h"

#include <QPainter>

int qtTextFlags(std::int32_t format) {
    int f = 0;
    // Centring wins if both horizontal bits are set.
    if (format & DT_CENTER)
        f |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        f |= Qt::AlignRight;
    else
        f |= Qt::AlignLeft;
    // For example 0x25 gives AlignHCenter, TextSingleLine and AlignVCenter, plus TextShowMnemonic
    // from below.
    if (format & DT_SINGLELINE) {
        f |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            f |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            f |= Qt::AlignBottom;
        else
            f |= Qt::AlignTop;
    } else {
        f |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK) f |= Qt::TextWordWrap;
    if (format & DT_NOCLIP) f |= Qt::TextDontClip;
    // Inverted: the bit switches the mnemonic off.
    if (!(format & DT_NOPREFIX)) f |= Qt::TextShowMnemonic;
    return f;
}

void DrawText(QPainter& p, const QString& text, const QRect& r, std::int32_t format) {
    if (text.isEmpty()) return;
    p.drawText(r, qtTextFlags(format), text);
}
