// The level-end dialog's controls, bottom to top.
#include "windows/Unit3Form.h"

#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "windows/Unit3.h"

namespace {
using A = TKontrollArt;
using F = TForm3;

// clang-format off
const TKontrolle tabelle[] = {
    {.Glied = glied<&F::hig>, .Art = A::Image, .Width = 341, .Height = 140},
    {.Glied = glied<&F::Label2>, .Art = A::Label, .Width = 341, .Height = 40, .Schrift = "AriL",
     .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite, .Farbe = dunkelviolett,
     .Lage = TLabel::TLage::mitte, .AutoSize = false},
    {.Glied = glied<&F::aus>, .Art = A::Image, .Left = 303, .Top = 8, .Bild = "dlgaus",
     .Transparent = true, .Cursor = 100},
    {.Glied = glied<&F::Label1>, .Art = A::Label, .Left = -1, .Top = 66, .Transparent = true,
     .Text = "Nichts geht mehr!", .Schrift = "Arial", .Pixel = 21, .Schriftfarbe = clWhite},
};
// clang-format on
} // namespace

// The view stays valid for the whole run because the array is static. FormShow overrides part of
// these rows at each opening: title colour, message colour, cursors and the message's Left, whose
// -1 gives way to centring. The picture's 341 by 140 must match form3Breite and form3Hoehe to fill
// the window.
std::span<const TKontrolle> form3Tabelle() {
    return tabelle;
}
