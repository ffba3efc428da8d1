#pragma once
// Moving a borderless window by its own title strip, the way a window frame would.
class QWidget;

// Starts moving fenster with the mouse, whose button was just pressed on griff. The
// desktop's own move is used where it has one; elsewhere the window follows the pointer
// until the button is released.
void fensterZiehen(QWidget& fenster, QWidget& griff);
