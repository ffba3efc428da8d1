#pragma once
// Where the windows go: the main window's place in the work area, its slide in from above
// and out at the top, and a secondary window centred on it. Divisions truncate toward zero.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Pixels per tick of the slide in and of the slide out.
constexpr int einfahrTakt = 50;
constexpr int rausTakt = 40;

// The left that centres a window of that width in the work area.
int standardLeft(const QRect& arbeitsbereich, int fensterBreite);
// The top that centres it vertically: where the slide in ends (bis).
int bisTop(const QRect& arbeitsbereich, int fensterHoehe);
// The top just above the work area, out of sight: where the slide in starts.
int startTop(const QRect& arbeitsbereich, int fensterHoehe);

struct TSchritt {
    int top;
    bool fertig; // the slide ends with this tick
};

// One tick of the slide in: down by einfahrTakt while that stays above bis, else to bis.
TSchritt einfahrSchritt(int top, int bis);
// The tops of every tick from start on, the last one bis.
std::vector<int> einfahrWeg(int start, int bis);

// One tick of the slide out: up by rausTakt first; it ends once the window's bottom
// (top + hoehe) is above the work area's top.
TSchritt rausSchritt(int top, int hoehe, int bereichTop);
// The tops of every tick from start on; the last move is made before the slide ends.
std::vector<int> rausWeg(int start, int hoehe, int bereichTop);

// The place of a window of size eigen centred on the main window haupt.
QPoint mitte(const QRect& haupt, QSize eigen);
