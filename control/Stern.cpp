/*
 * Picks the star's place by random draws tested against the dialog, and falls back to a computed
 * shift when none of them is free.
 */
#include "control/Stern.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
bool frei(QPoint p, QSize stern, const QRect& dialog) {
    return !QRect(p, stern).intersects(dialog);
}
} // namespace

std::optional<QPoint> ausweichen(QPoint wurf, QPoint groesst, QSize stern, const QRect& dialog) {
    if (frei(wurf, stern, dialog)) return wurf;
    // A covered wurf lies between these edges, so each min or max yields the dialog's side: a star
    // 50 wide, a dialog from x 100 and wurf.x 120 give 50.
    const std::array<QPoint, 4> wege{{
        {std::min(wurf.x(), dialog.x() - stern.width()), wurf.y()},
        {std::max(wurf.x(), dialog.x() + dialog.width()), wurf.y()},
        {wurf.x(), std::min(wurf.y(), dialog.y() - stern.height())},
        {wurf.x(), std::max(wurf.y(), dialog.y() + dialog.height())},
    }};
    std::optional<QPoint> best;
    int bestWeg = 0;
    for (const QPoint& p : wege) {
        if (p.x() < 0 || p.y() < 0 || p.x() > groesst.x() || p.y() > groesst.y()) continue;
        const int weg = std::abs(p.x() - wurf.x()) + std::abs(p.y() - wurf.y());
        // Strictly smaller, so the earlier way wins a tie.
        if (!best || weg < bestWeg) {
            best = p;
            bestWeg = weg;
        }
    }
    return best;
}

QPoint sternPlatz(TRandom& zufall, QSize client, QSize stern, const QRect& dialog) {
    const int breit = std::max(client.width() - stern.width(), 0);
    const int hoch = std::max(client.height() - stern.height(), 0);
    QPoint p;
    for (int i = 0; i < sternVersuche; ++i) {
        // Left is drawn before top; swapping the two changes the places a given random sequence
        // yields.
        const int left = zufall.Random(breit);
        const int top = zufall.Random(hoch);
        p = {left, top};
        if (frei(p, stern, dialog)) return p;
    }
    // One below the range passed to Random, because ausweichen accepts groesst itself.
    const QPoint groesst(std::max(breit - 1, 0), std::max(hoch - 1, 0));
    return ausweichen(p, groesst, stern, dialog).value_or(p);
}
