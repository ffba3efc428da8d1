#pragma once
// The X server's own word on a window's place. Qt keeps the place it last asked for or was
// told, and a window manager that puts a window elsewhere does not always tell.
#include <QPoint>
#include <optional>

class QWidget;

// Where the window's top left corner is on the screen; nothing off X11.
std::optional<QPoint> xPlatz(QWidget& fenster);
// Asks for the window at p straight from the X server, also where Qt believes it is there.
void xVerschieben(QWidget& fenster, QPoint p);
// Whether the X server is XWayland, a Wayland compositor's.
bool unterXWayland();
