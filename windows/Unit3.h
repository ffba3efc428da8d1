#pragma once
// The level-end dialog: a level lost, a level won, or the whole game complete.
#include "platform/Form.h"
#include "windows/Fenster.h"

class TImage;
class TLabel;

class TForm3 : public TForm, public TFensterBezug {
    Q_OBJECT
public:
    TForm3(TUmgebung& umgebung, TFenster& fenster);
    ~TForm3() override;

    // ---- Controls, bottom to top (Unit3Form.cpp) ----
    TImage* hig = nullptr;
    TLabel* Label2 = nullptr; // title strip
    TImage* aus = nullptr;
    TLabel* Label1 = nullptr; // the message

    // ---- Handlers ----
    void FormCreate();
    void FormShow() override;
    void FormKeyUp(int Key) override;
    void Label2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void ausMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void ausMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);

    // ---- Helpers for the other windows ----
    // Centres fm on the main window.
    void mitte(TForm* fm);
    // Ends the celebration after the last level.
    void schluss();
    // Lets the start-button highlight blink.
    void blink();
};
