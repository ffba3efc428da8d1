#pragma once
// Which window system the program runs on, and what that allows.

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
