// The message dialog's controls, bottom to top.
#include "windows/Unit2Form.h"

namespace {
using A = TKontrollArt;

// clang-format off
const TKontrolle tabelle[] = {
    {.Name = "hig", .Art = A::Image, .Width = 364, .Height = 228, .Cursor = 99},
    {.Name = "Label1", .Art = A::Label, .Left = -1, .Top = 80, .Transparent = true,
     .Schrift = "Arial", .Pixel = 21, .Schriftfarbe = clWhite},
    {.Name = "Label2", .Art = A::Label, .Width = 364, .Height = 40, .Text = "       Zelvor",
     .Schrift = "Arial", .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite, .Farbe = violett,
     .Cursor = 99, .Lage = TLabel::TLage::mitte, .AutoSize = false},
    {.Name = "aus", .Art = A::Image, .Left = 331, .Top = 8, .Bild = "dlgaus", .Transparent = true,
     .Cursor = 100},
    {.Name = "OK", .Art = A::FarbButton, .Left = 54, .Top = 171, .Width = 100, .Height = 30,
     .Text = "Ja", .Schrift = "Arial", .Pixel = 16, .Fett = true, .Schriftfarbe = knopfWeiss,
     .Farbe = hellblau, .Cursor = 100, .Sichtbar = false, .Rahmen = orange},
    {.Name = "nein", .Art = A::FarbButton, .Left = 208, .Top = 171, .Width = 100, .Height = 30,
     .Text = "Nein", .Schrift = "Arial", .Pixel = 16, .Fett = true, .Schriftfarbe = knopfWeiss,
     .Farbe = hellblau, .Cursor = 100, .Sichtbar = false, .Rahmen = orange},
};
// clang-format on
} // namespace

std::span<const TKontrolle> form2Tabelle() {
    return tabelle;
}
