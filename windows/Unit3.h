#pragma once
// The level-end dialog: a level lost, a level won, or the whole game complete.
#include "windows/Nebenfenster.h"

class TLabel;

class TForm3 : public TNebenfenster {
    Q_OBJECT
public:
    TForm3(TUmgebung& umgebung, TFenster& fenster);
    ~TForm3() override;

    // ---- Controls, bottom to top (Unit3Form.cpp), besides the frame's ----
    TBeiBedarf<TLabel> Label1{*this}; // the message

    // ---- Handlers ----
    void FormShow() override;
    void FormClose() override;
    void FormKeyUp(int Key) override;

    // ---- Helpers for the other windows ----
    // Centres fm on the main window.
    void mitte(TForm* fm);
    // Ends the celebration after the last level.
    void schluss();
    // Lets the start-button highlight blink.
    void blink();

protected:
    void ausGedrueckt() override;
    void ausLosgelassen() override;
};
