/*
 * Stateless geometry for dragging a piece. A release is tested against the board's edges and
 * turned into a cell, and a drag is held within fixed limits. For the slide back, each axis gets
 * its step once from the whole distance and repeats it until both arrive.
 */
#include "game/Ziehen.h"

#include "platform/dienste/Runden.h"

namespace {
constexpr int zelle = 48;
constexpr int rutschTeile = 20;

int rechts(const QRect& r) {
    return r.x() + r.width();
}
int unten(const QRect& r) {
    return r.y() + r.height();
}
} // namespace

bool aufBrett(const QRect& stein, const QRect& brett, int m3) {
    return stein.x() >= brett.x() - m3 && stein.y() >= brett.y() - m3 &&
           rechts(stein) <= rechts(brett) + m3 && unten(stein) <= unten(brett) + m3;
}

QPoint einrasten(QPoint steinLinksOben, QPoint brettLinksOben) {
    const QPoint versatz = steinLinksOben - brettLinksOben;
    // An offset of 23 gives 47 / 48 = 0 and 24 gives 1; truncation also keeps offsets down to -71
    // in cell 0.
    return {(versatz.x() + zelle / 2) / zelle, (versatz.y() + zelle / 2) / zelle};
}

QPoint begrenzen(QPoint wunsch, QSize stein, const QRect& brett, const QRect& geber) {
    int x = wunsch.x();
    int y = wunsch.y();
    if (y + stein.height() > unten(brett) + ziehRand)
        y = unten(brett) + ziehRand - stein.height();
    else if (y < brett.y() - ziehRand)
        y = brett.y() - ziehRand;
    if (x < brett.x() - ziehRand)
        x = brett.x() - ziehRand;
    else if (x + stein.width() > rechts(geber) + ziehRand)
        x = rechts(geber) + ziehRand - stein.width();
    return {x, y};
}

float rutschSchritt(int von, int nach) {
    const float schritt = float(double(nach - von) / rutschTeile);
    // A smaller step could round back to the same pixel in seitel, and rutschWeg would never end.
    if (schritt > -1.0f && schritt < 0.0f) return -1.0f;
    if (schritt > 0.0f && schritt < 1.0f) return 1.0f;
    return schritt;
}

int seitel(int pos, int ziel, float schritt) {
    if (pos == ziel) return pos;
    // The sum is taken in single precision, as the step is kept.
    const int neu = int(Round(float(pos) + schritt));
    // From 0 to 31 the step is 1.55: positions run 2, 4 and on to 30, then 32 is cut to 31, the
    // exact hit rutschWeg waits for.
    if ((schritt < 0 && neu < ziel) || (schritt > 0 && neu > ziel)) return ziel;
    return neu;
}

std::vector<QPoint> rutschWeg(QPoint von, QPoint nach) {
    std::vector<QPoint> weg;
    const float sx = rutschSchritt(von.x(), nach.x());
    const float sy = rutschSchritt(von.y(), nach.y());
    // Each axis moves at least a pixel a step toward its target until it is there.
    QPoint p = von;
    while (p != nach) {
        p = {seitel(p.x(), nach.x(), sx), seitel(p.y(), nach.y(), sy)};
        weg.push_back(p);
    }
    return weg;
}
