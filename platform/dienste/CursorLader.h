#pragma once
// The program's cursors: 32 x 32 pictures with alpha whose files carry their hot spot
// (text "HotSpot", "x,y"), as a cursor file would.
#include <QCursor>
#include <QString>

class TCursorTabelle;

// The cursor resource of that name (any case); the system arrow when there is none. On a
// screen of twice the density the cursor drawn at twice the size.
QCursor cursorLaden(const QString& name, bool* gefunden = nullptr);

// Registers the screen cursors 100 "HAND", 99 "CUR", 98 "CURB" and 97 "CURX", each one whose
// picture the program has; the picture is read when the cursor is first asked for.
void cursorsEintragen(TCursorTabelle& tabelle);
