// The message dialog's controls, bottom to top.
#include "windows/Unit2Form.h"

#include "controls/FarbButton.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "windows/Unit2.h"

namespace {
using A = TKontrollArt;
using F = TForm2;

// clang-format off
const TKontrolle tabelle[] = {
    {.Glied = glied<&F::hig>, .Art = A::Image, .Width = 364, .Height = 228, .Cursor = 99},
    {.Glied = glied<&F::Label1>, .Art = A::Label, .Left = -1, .Top = 80, .Transparent = true,
     .Schrift = "Arial", .Pixel = 21, .Schriftfarbe = clWhite},
    {.Glied = glied<&F::Label2>, .Art = A::Label, .Width = 364, .Height = 40,
     .Text = "       Zelvor", .Schrift = "Arial", .Pixel = 16, .Fett = true,
     .Schriftfarbe = clWhite, .Farbe = violett, .Cursor = 99, .Lage = TLabel::TLage::mitte,
     .AutoSize = false},
    {.Glied = glied<&F::aus>, .Art = A::Image, .Left = 331, .Top = 8, .Bild = "dlgaus",
     .Transparent = true, .Cursor = 100},
    {.Glied = glied<&F::OK>, .Art = A::FarbButton, .Left = 54, .Top = 171, .Width = 100,
     .Height = 30, .Text = "Ja", .Schrift = "Arial", .Pixel = 16, .Fett = true,
     .Schriftfarbe = knopfWeiss, .Farbe = hellblau, .Cursor = 100, .Sichtbar = false,
     .Rahmen = orange},
    {.Glied = glied<&F::nein>, .Art = A::FarbButton, .Left = 208, .Top = 171, .Width = 100,
     .Height = 30, .Text = "Nein", .Schrift = "Arial", .Pixel = 16, .Fett = true,
     .Schriftfarbe = knopfWeiss, .Farbe = hellblau, .Cursor = 100, .Sichtbar = false,
     .Rahmen = orange},
};
// clang-format on
} // namespace

// The span only points at the table, which has static storage, so the TForm2 constructor can hand
// it to its base without copying, and a new row is counted automatically. Some values are just
// starting points: kontrollenAnlegen keeps each Top but recomputes Left. With the form 364 wide
// and both buttons 100, the gap is (364 - 200) / 3 = 54, which puts OK at 54 and nein at 54 + 100
// + 54 = 208, the same as the rows above.
std::span<const TKontrolle> form2Tabelle() {
    return tabelle;
}
