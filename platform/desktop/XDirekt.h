#pragma once
// What the program asks of the X server itself, where Qt has no word for it: a window's real
// place (Qt keeps the place it last asked for or was told, and a window manager that puts a
// window elsewhere does not always tell).
#include <QPoint>
#include <optional>

class QWidget;
struct xcb_connection_t;

// Qt's own connection to the X server; nothing off X11.
xcb_connection_t* xVerbindung();

// A place in Qt's terms (as a widget's pos()) and in the X server's pixels: at a device pixel
// ratio other than 1, Qt scales a place about the top left corner of its screen, which
// stays where it is.
QPoint xNativ(const QWidget& fenster, QPoint p);
QPoint xLogisch(const QWidget& fenster, QPoint p);

// Where the window's top left corner is on the screen, in Qt's terms; nothing off X11.
std::optional<QPoint> xPlatz(QWidget& fenster);
// Asks for the window at p (in Qt's terms) straight from the X server, also where Qt
// believes it is there.
void xVerschieben(QWidget& fenster, QPoint p);
// Whether the X server is XWayland, a Wayland compositor's.
bool unterXWayland();
