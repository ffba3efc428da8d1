#pragma once
// Which window system the program runs on, and what that allows.
#include <thread>

// Before the application is made: on a Wayland desktop that also offers X11 the program
// runs through X11, where a window may place itself (its slides, its centring and the title
// drag need that), unless the player chose a platform. Where X11 is missing it runs on
// Wayland.
void plattformWaehlen();

// Whether a window can set its own place on the screen. False on Wayland and under XWayland,
// where the compositor places windows: moving then needs the desktop's own move.
bool fensterSelbstPlatzierbar();

// Once the application is made: the desktop learns the program's name, the one of its menu
// entry (the app_id on Wayland), and every window carries the program's icon.
void programmKennzeichnen();
// The two halves of that: the name must be known before the first window is made; the icon
// is first needed when the main window comes into the task bar, after its first frame.
void programmBenennen();
void programmSymbolSetzen();

// Once the application is made: Qt's accessibility bridge connects to the session bus at the
// first accessible change, which the first text set in a control makes, long before the
// first frame (and without a bus libdbus first runs dbus-launch to look for one). Begun on a
// thread of its own while the windows are made, the bridge finds the connection made. The
// thread is joined when the returned object goes. Nothing where Qt has no such bridge.
std::jthread sitzungsbusVorweg();

// Held while the application is made: when no window system can be reached (no X11 or
// Wayland display, or one that does not answer), Qt gives up with an abort and tells the
// player to reinstall. Instead the program says what is missing and ends with code 1.
class TAnzeigeWache {
public:
    TAnzeigeWache();
    ~TAnzeigeWache();
    TAnzeigeWache(const TAnzeigeWache&) = delete;
    TAnzeigeWache& operator=(const TAnzeigeWache&) = delete;
};
