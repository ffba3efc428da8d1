#pragma once
// One piece of the dispenser: a picture control that carries its shape.
#include "game/Formen.h"
#include "platform/Image.h"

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
};
