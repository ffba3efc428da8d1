/*
 * Computes window positions with integer arithmetic alone. Each slide has a function for one tick
 * that returns the next top and an end flag; the Weg functions hand it to one shared loop that
 * collects the tops.
 */
#include "control/Schieben.h"

namespace {
// The top after each tick until the tick that ends the slide, that one included.
template <class Takt> std::vector<int> alleTakte(int start, Takt takt) {
    std::vector<int> weg;
    TSchritt s{start, false};
    while (!s.fertig) {
        s = takt(s.top);
        weg.push_back(s.top);
    }
    return weg;
}
} // namespace

int standardLeft(const QRect& arbeitsbereich, int fensterBreite) {
    return (arbeitsbereich.width() - fensterBreite) / 2 + arbeitsbereich.x();
}

int bisTop(const QRect& arbeitsbereich, int fensterHoehe) {
    return (arbeitsbereich.height() - fensterHoehe) / 2 + arbeitsbereich.y();
}

int startTop(const QRect& arbeitsbereich, int fensterHoehe) {
    return arbeitsbereich.y() - fensterHoehe;
}

TSchritt einfahrSchritt(int top, int bis) {
    const int t = top + einfahrTakt;
    // Meeting bis exactly also ends the slide: with bis 120, a top of 20 goes on to 70, and 70
    // lands on 120 and is done.
    if (t < bis) return {t, false};
    return {bis, true};
}

std::vector<int> einfahrWeg(int start, int bis) {
    return alleTakte(start, [bis](int top) { return einfahrSchritt(top, bis); });
}

TSchritt rausSchritt(int top, int hoehe, int bereichTop) {
    const int t = top - rausTakt;
    // A bottom level with the area's top still goes on: with hoehe 100 and bereichTop 0, -60 gives
    // -100, and only -140 ends it.
    return {t, t + hoehe < bereichTop};
}

std::vector<int> rausWeg(int start, int hoehe, int bereichTop) {
    return alleTakte(start,
                     [hoehe, bereichTop](int top) { return rausSchritt(top, hoehe, bereichTop); });
}

QPoint mitte(const QRect& haupt, QSize eigen) {
    return {haupt.x() + (haupt.width() - eigen.width()) / 2,
            haupt.y() + (haupt.height() - eigen.height()) / 2};
}
