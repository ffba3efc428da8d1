#pragma once
// A window's controls as one table, bottom to top, the way a form description lists them:
// kind, place, size, font, colours, cursor, picture, visibility and enabled state. One
// builder makes the controls from it; a test compares a built window with its rows.
#include "controls/Radio.h"
#include "platform/Farben.h"
#include "platform/Label.h"

#include <QString>
#include <map>
#include <optional>
#include <span>

class QWidget;
class TForm;

enum class TKontrollArt { Image, Label, Edit, Panel, RichEdit, FarbButton, Radio };

struct TKontrolle {
    const char* Name;
    TKontrollArt Art;
    // The panel the control lies in; none: the window itself.
    const char* In = nullptr;
    int Left = 0, Top = 0;
    // 0: the control takes the size of its picture or its text.
    int Width = 0, Height = 0;
    // A picture stored with the window (resources/bilder).
    const char* Bild = nullptr;
    // Pictures: the bottom-left colour is see-through. Labels: no background of their own.
    bool Transparent = false;
    // Caption, words of a button, text of an edit box.
    const char* Text = nullptr;
    const char* Schrift = nullptr;
    int Pixel = 0;
    bool Fett = false;
    TColor Schriftfarbe = clBlack;
    // Background of a label, edit box or panel; the colour of a colour button.
    std::optional<TColor> Farbe = std::nullopt;
    // Screen cursor number; 0: the window's own.
    int Cursor = 0;
    bool Sichtbar = true;
    bool Aktiv = true;
    const char* Hinweis = nullptr;
    // Labels.
    TLabel::TAusrichtung Ausrichtung = TLabel::TAusrichtung::links;
    TLabel::TLage Lage = TLabel::TLage::oben;
    bool AutoSize = true;
    // Edit boxes: at most this many characters; 0: no limit.
    int MaxLength = 0;
    // Pictures, radio buttons.
    int Tag = 0;
    // Radio buttons.
    int Gruppe = 0;
    bool Sperre = false;
    bool Checked = false;
    TRadioColor Punkt = TRadioColor::trcBlue;
    bool Hell = true;
    // Colour buttons.
    std::optional<TColor> Rahmen = std::nullopt;
};

// The controls a builder made, by name.
class TKontrollen {
public:
    void eintragen(const QString& name, QWidget* w) { FListe[name] = w; }
    QWidget* finde(const QString& name) const;
    // The control of that name as what it is; stops the program when the table and the
    // window disagree, since that is a fault of the program, not of the player's data.
    template <class T> void hole(T*& ziel, const char* name) const {
        ziel = dynamic_cast<T*>(finde(QString::fromLatin1(name)));
        if (!ziel) fehlt(name);
    }

private:
    [[noreturn]] static void fehlt(const char* name);
    std::map<QString, QWidget*> FListe;
};

// Makes the controls of the table on the window, in order, and names each after its row.
// While it runs the window counts as being loaded: controls report no changes.
TKontrollen bauen(TForm& form, std::span<const TKontrolle> tabelle);
