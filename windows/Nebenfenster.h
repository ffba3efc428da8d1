#pragma once
// The frame every secondary window shares: the textured ground, the title strip that drags
// the window, and the close picture that sinks on its press and closes on its release. What
// a window does besides, on the press and before it closes, are its own two steps.
#include "platform/bausteine/Form.h"
#include "windows/Fenster.h"

class TImage;
class TLabel;

class TNebenfenster : public TForm, public TFensterBezug {
    Q_OBJECT
public:
    // ---- The frame's controls, bottom to top in every window's form description ----
    TImage* hig = nullptr;    // the ground
    TLabel* Label2 = nullptr; // title strip
    TImage* aus = nullptr;    // close picture

    // ---- Handlers ----
    void Label2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void ausMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void ausMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);

protected:
    TNebenfenster(TUmgebung& umgebung, TFenster& fenster);

    // Once the controls are built: the frame takes its mouse.
    void rahmenVerdrahten();
    // The creation steps of every frame, once the window has its size: the program's arrow,
    // the ground's picture as large as the window, the title strip across its top.
    void rahmenAnlegen();

    // The window's own steps on the press of the close picture, after it sank.
    virtual void ausGedrueckt() {}
    // The window's own steps on its release, between the picture coming back and the close.
    virtual void ausLosgelassen() {}
};
