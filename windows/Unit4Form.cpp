// The best-times window's controls, bottom to top.
#include "windows/Unit4Form.h"

#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "windows/Unit4.h"

namespace {
using A = TKontrollArt;
using F = TForm4;

// clang-format off
const TKontrolle tabelle[] = {
    {.Glied = glied<&F::hig>, .Art = A::Image, .Width = 650, .Height = 355},
    {.Glied = glied<&F::Label2>, .Art = A::Label, .Width = 650, .Height = 40,
     .Text = "     Zelvor ", .Schrift = "Arial", .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite,
     .Farbe = clNavy, .Lage = TLabel::TLage::mitte, .AutoSize = false},
    {.Glied = glied<&F::aus>, .Art = A::Image, .Left = 618, .Top = 7, .Bild = "dlgaus",
     .Transparent = true, .Cursor = 100},
    {.Glied = glied<&F::Label1>, .Art = A::Label, .Left = -1, .Top = 12, .Transparent = true,
     .Schrift = "AriL", .Pixel = 13, .Fett = true, .Schriftfarbe = blasslila},
    {.Glied = glied<&F::Panel1>, .Art = A::Panel, .Left = 25, .Top = 65, .Width = 600,
     .Height = 265, .Aktiv = false},
    // Courier New's metric twin: every character as wide as the next, so the rows keep
    // their columns.
    {.Glied = glied<&F::RichEdit1>, .Art = A::RichEdit, .In = gliedName<&F::Panel1>, .Width = 600,
     .Height = 265, .Schrift = "Liberation Mono", .Pixel = 16, .Schriftfarbe = clBlack,
     .Farbe = blasslavendel},
};
// clang-format on
} // namespace

std::span<const TKontrolle> form4Tabelle() {
    return tabelle;
}
