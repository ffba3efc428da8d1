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

// Where the window's top left corner is on the screen; nothing off X11.
std::optional<QPoint> xPlatz(QWidget& fenster);
// Asks for the window at p straight from the X server, also where Qt believes it is there.
void xVerschieben(QWidget& fenster, QPoint p);
// Whether the X server is XWayland, a Wayland compositor's.
bool unterXWayland();
