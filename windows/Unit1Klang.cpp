// The sound switch in the title strip.
#include "platform/Image.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

void TForm1::tonbild() {
    laut->Picture.LoadFromResourceName(ton ? QStringLiteral("ton") : QStringLiteral("no"));
    laut->geaendert();
}

void TForm1::lautMouseUp(TImage*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    ton = !ton;
    tonbild();
    Form2.hoch(laut);
}
