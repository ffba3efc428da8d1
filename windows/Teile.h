#pragma once
// One piece of the dispenser: a picture control that carries its shape.
#include "game/Formen.h"
#include "platform/bausteine/Image.h"

class teile : public TImage {
    Q_OBJECT
public:
    using TImage::TImage;

    zwt zw;             // shape matrix, w x s, 1 occupied
    int lt = 0;         // horizontal offset inside the dispenser
    int tp = 0;         // vertical offset correction inside the dispenser
    int w = 0;          // width in cells
    int s = 0;          // height in cells
    bool pst = false;   // fits somewhere on the board, as last computed
    art rt = art::w1s1; // the shape this piece was built as

protected:
    // A pressed piece is disabled until its release, so that it takes no second press, yet
    // it keeps the mouse it grabbed: moves with the button held and the release still reach
    // it. Presses, and moves of a free pointer, pass it by as they pass any disabled control.
    bool event(QEvent* e) override;
};
