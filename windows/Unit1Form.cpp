// The main window's controls as they stand once the window is made, bottom to top.
#include "windows/Unit1Form.h"

#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "windows/Unit1.h"

namespace {
using A = TKontrollArt;
using F = TForm1;
using L = TLabel::TAusrichtung;
using V = TLabel::TLage;
// The dot colour of all eight radio rows. In the rows that follow, each of the three groups starts
// with one button checked, and that button's label is the only yellow one of its group: Radio1
// with LabelR1, Radio6 with LabelR6, Radio4 with LabelR4. A different start choice has to change
// Checked and the label colour together. Radio8 names no Gruppe and starts unchecked. The Tag of
// Radio1 to Radio3 is the board side that the label offers, 8, 9 or 10. Radio4 and Radio8 both
// carry Tag 51, so a Tag alone does not identify a button.
constexpr auto oP = TRadioColor::trcOrange;

// clang-format off
const TKontrolle tabelle[] = {
    {.Glied = glied<&F::hig>, .Art = A::Image, .Width = 1024, .Height = 580},
    {.Glied = glied<&F::Label1>, .Art = A::Label, .Width = 1024, .Height = 40,
     .Text = "           Zelvor", .Schrift = "Arial", .Pixel = 16, .Fett = true,
     .Schriftfarbe = clWhite, .Farbe = violett, .Cursor = 99, .Lage = V::mitte, .AutoSize = false},
    {.Glied = glied<&F::aus>, .Art = A::Image, .Left = 992, .Top = 7, .Bild = "aus",
     .Transparent = true, .Cursor = 100, .Hinweis = "Beenden [Esc]"},
    {.Glied = glied<&F::min>, .Art = A::Image, .Left = 967, .Top = 7, .Bild = "min",
     .Transparent = true, .Cursor = 100, .Hinweis = "Minimieren"},
    {.Glied = glied<&F::Label2>, .Art = A::Label, .Left = -1, .Top = 12, .Transparent = true,
     .Text = "QMZ-Software", .Schrift = "AriL", .Pixel = 13, .Schriftfarbe = blasslila,
     .Cursor = 99},
    {.Glied = glied<&F::feld>, .Art = A::Image, .Left = 78, .Top = 118, .Width = 384,
     .Height = 384},
    {.Glied = glied<&F::Image1>, .Art = A::Image, .Left = 5, .Top = 5, .Bild = "image1",
     .Cursor = 99},
    {.Glied = glied<&F::Radio1>, .Art = A::Radio, .Left = 861, .Top = 55, .Cursor = 100, .Tag = 8,
     .Gruppe = 1, .Sperre = true, .Checked = true, .Punkt = oP},
    {.Glied = glied<&F::Radio2>, .Art = A::Radio, .Left = 861, .Top = 75, .Cursor = 100, .Tag = 9,
     .Gruppe = 1, .Sperre = true, .Punkt = oP},
    {.Glied = glied<&F::Radio3>, .Art = A::Radio, .Left = 861, .Top = 95, .Cursor = 100, .Tag = 10,
     .Gruppe = 1, .Sperre = true, .Punkt = oP},
    {.Glied = glied<&F::LabelR1>, .Art = A::Label, .Left = 873, .Top = 52, .Transparent = true,
     .Text = " 8x8", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clYellow, .Cursor = 100},
    {.Glied = glied<&F::LabelR2>, .Art = A::Label, .Left = 873, .Top = 72, .Transparent = true,
     .Text = " 9x9", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clWhite, .Cursor = 100},
    {.Glied = glied<&F::LabelR3>, .Art = A::Label, .Left = 873, .Top = 92, .Transparent = true,
     .Text = " 10x10", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clWhite, .Cursor = 100},
    {.Glied = glied<&F::geber>, .Art = A::Image, .Left = 487, .Top = 118, .Width = 312,
     .Height = 384, .Aktiv = false},
    {.Glied = glied<&F::Label3>, .Art = A::Label, .Left = -1, .Top = 93, .Transparent = true,
     .Text = "Steine nach links ins Spielfeld einpassen", .Schrift = "AriL", .Pixel = 16,
     .Fett = true, .Schriftfarbe = clWhite, .Sichtbar = false},
    {.Glied = glied<&F::Label4>, .Art = A::Label, .Left = -1, .Top = 303, .Transparent = true,
     .Text = "Spiel:", .Schrift = "AriL", .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite},
    {.Glied = glied<&F::Label5>, .Art = A::Label, .Left = -1, .Top = 398, .Transparent = true,
     .Text = "Punkte:", .Schrift = "AriL", .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite},
    {.Glied = glied<&F::pkt>, .Art = A::Label, .Left = 876, .Top = 422, .Width = 121, .Height = 20,
     .Text = "0", .Schrift = "AriL", .Pixel = 16, .Schriftfarbe = clBlack, .Farbe = blassblau,
     .Lage = V::mitte, .AutoSize = false},
    {.Glied = glied<&F::Radio6>, .Art = A::Radio, .Left = 861, .Top = 125, .Cursor = 100, .Tag = 20,
     .Gruppe = 2, .Sperre = true, .Checked = true, .Punkt = oP},
    {.Glied = glied<&F::LabelR6>, .Art = A::Label, .Left = 873, .Top = 122, .Transparent = true,
     .Text = " einfarbige Steine", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clYellow,
     .Cursor = 100},
    {.Glied = glied<&F::Radio7>, .Art = A::Radio, .Left = 861, .Top = 145, .Cursor = 100, .Tag = 21,
     .Gruppe = 2, .Sperre = true, .Punkt = oP},
    {.Glied = glied<&F::LabelR7>, .Art = A::Label, .Left = 873, .Top = 142, .Transparent = true,
     .Text = " bunte Steine", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clWhite,
     .Cursor = 100},
    {.Glied = glied<&F::i2>, .Art = A::Image, .Left = 891, .Top = 500, .Bild = "i2",
     .Transparent = true, .Tag = 2},
    {.Glied = glied<&F::i3>, .Art = A::Image, .Left = 921, .Top = 500, .Bild = "i3",
     .Transparent = true, .Tag = 3},
    {.Glied = glied<&F::i1>, .Art = A::Image, .Left = 861, .Top = 500, .Bild = "i1",
     .Transparent = true, .Tag = 1},
    {.Glied = glied<&F::Label6>, .Art = A::Label, .Left = -1, .Top = 478, .Transparent = true,
     .Text = "Level:", .Schrift = "AriL", .Pixel = 16, .Fett = true, .Schriftfarbe = clWhite},
    {.Glied = glied<&F::Label7>, .Art = A::Label, .Left = -1, .Top = 447, .Transparent = true,
     .Text = "Ziel:", .Schrift = "AriL", .Pixel = 16, .Schriftfarbe = clWhite, .Sichtbar = false},
    {.Glied = glied<&F::laut>, .Art = A::Image, .Left = 942, .Top = 7, .Bild = "laut",
     .Transparent = true, .Cursor = 100, .Hinweis = "Ger\u00e4usche ein/aus"},
    {.Glied = glied<&F::LabelR4>, .Art = A::Label, .Left = 873, .Top = 197, .Transparent = true,
     .Text = " leichter", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clYellow, .Cursor = 100},
    {.Glied = glied<&F::Radio4>, .Art = A::Radio, .Left = 861, .Top = 200, .Cursor = 100, .Tag = 51,
     .Gruppe = 3, .Sperre = true, .Checked = true, .Punkt = oP},
    {.Glied = glied<&F::LabelR5>, .Art = A::Label, .Left = 873, .Top = 177, .Transparent = true,
     .Text = " anstrengend", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clWhite,
     .Cursor = 100},
    {.Glied = glied<&F::Radio5>, .Art = A::Radio, .Left = 861, .Top = 180, .Cursor = 100, .Tag = 50,
     .Gruppe = 3, .Sperre = true, .Punkt = oP},
    {.Glied = glied<&F::i4>, .Art = A::Image, .Left = 951, .Top = 500, .Bild = "i4",
     .Transparent = true, .Tag = 4},
    {.Glied = glied<&F::i5>, .Art = A::Image, .Left = 981, .Top = 500, .Bild = "i5",
     .Transparent = true, .Tag = 5},
    {.Glied = glied<&F::ellg>, .Art = A::Image, .Left = 861, .Top = 500, .Bild = "ellg",
     .Transparent = true, .Sichtbar = false, .Tag = 1},
    {.Glied = glied<&F::fbz>, .Art = A::Image, .Left = -1, .Top = 351, .Bild = "fbz",
     .Cursor = 100},
    {.Glied = glied<&F::wiederholen>, .Art = A::FarbButton, .Left = 876, .Top = 264, .Width = 124,
     .Height = 32, .Text = "Wiederholen", .Schrift = "Arial", .Pixel = 13, .Fett = true,
     .Schriftfarbe = knopfWeiss, .Farbe = petrol, .Cursor = 100, .Sichtbar = false,
     .Rahmen = orange},
    {.Glied = glied<&F::Image2>, .Art = A::Image, .Left = 906, .Top = 46, .Bild = "image2",
     .Transparent = true, .Sichtbar = false},
    {.Glied = glied<&F::start>, .Art = A::FarbButton, .Left = 915, .Top = 55, .Width = 89,
     .Height = 30, .Text = "Start", .Schrift = "Arial", .Pixel = 16, .Fett = true,
     .Schriftfarbe = knopfWeiss, .Farbe = startblau, .Cursor = 100, .Rahmen = orange},
    {.Glied = glied<&F::LabelR8>, .Art = A::Label, .Left = 873, .Top = 232, .Transparent = true,
     .Text = " Levelzahl (5)", .Schrift = "AriL", .Pixel = 15, .Schriftfarbe = clWhite,
     .Cursor = 100},
    {.Glied = glied<&F::Radio8>, .Art = A::Radio, .Left = 861, .Top = 235, .Cursor = 100, .Tag = 51,
     .Sperre = true, .Punkt = oP},
    {.Glied = glied<&F::alles>, .Art = A::Image, .Top = 40, .Width = 1024, .Height = 540,
     .Cursor = 99, .Sichtbar = false},
    {.Glied = glied<&F::stern>, .Art = A::Image, .Bild = "stern", .Transparent = true,
     .Sichtbar = false},
    {.Glied = glied<&F::best>, .Art = A::Image, .Left = 917, .Top = 7, .Bild = "best",
     .Transparent = true, .Cursor = 100, .Hinweis = "Die Schnellsten"},
    {.Glied = glied<&F::Image3>, .Art = A::Image, .Left = 5, .Top = 5, .Bild = "image3",
     .Cursor = 99, .Sichtbar = false},
    {.Glied = glied<&F::Edit1>, .Art = A::Edit, .Left = 876, .Top = 325, .Width = 121, .Height = 20,
     .Text = "99999", .Schrift = "AriL", .Pixel = 16, .Schriftfarbe = clBlack, .Farbe = blassblau,
     .MaxLength = 5},
};
// clang-format on
} // namespace

// Gives a view of the table, not a copy. The table has static storage, so the view stays valid
// after the call, and the span takes its length from the array, so a new row needs no count
// changed elsewhere. The order of the rows is the stacking order: hig comes first because the
// other controls lie on it, and alles comes after the game area's labels, radios and pictures that
// it covers. It begins below the 40-pixel strip, and 40 + 540 gives the 580 of hig. The pieces
// have no rows; FormCreate makes them.
std::span<const TKontrolle> form1Tabelle() {
    // The constructor passes these rows to bauen before it uses any control. The control pointers
    // start as nullptr, and verdrahten and FormCreate dereference them, so a control used there
    // needs its row. FormCreate then works out most positions again from sizes: Edit1 gets 1024 -
    // 121 - 27 = 876, i1 gets 876 - 15 = 861 and 325 + 20 + 155 = 500, the same as in the rows. To
    // move such a control, change FormCreate; Width and Height here feed its sums. The Left of -1
    // in Label4, Label5, Label6 and fbz lasts only until ueberEdit1 centres them.
    return tabelle;
}
