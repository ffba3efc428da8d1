#pragma once
// A window's controls as one table, bottom to top, the way a form description lists them:
// the member that keeps the control, kind, place, size, font, colours, cursor, picture,
// visibility and enabled state. One builder makes the controls from it and puts each into
// its member; a test compares a built window with its rows.
#include "controls/Radio.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Farben.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>

class QWidget;
class TForm;

// The member of its window that keeps a control, and the control's name, which is the
// member's own: a row writes glied<&TForm2::aus>, and the control is called "aus".
struct TGlied {
    const char* Name = nullptr;
    // Puts the built control into its member; false when it is not of the member's kind.
    // A window of another class is left alone. None: a control no member keeps.
    bool (*Setzen)(TForm& form, QWidget* w) = nullptr;
};

namespace gliedDetail {
// The compiler spells its template arguments out in the function's name, the member pointer
// as &TForm2::aus: GCC "... [with auto Glied = &TForm2::aus; ...]", Clang "... [Glied =
// &TForm2::aus]". The member's name is what follows the last "::".
template <auto Glied> constexpr std::string_view schreibweise() {
    return __PRETTY_FUNCTION__;
}
constexpr std::string_view name(std::string_view s) {
    constexpr std::string_view vor = "Glied = &";
    s = s.substr(s.find(vor) + vor.size());
    s = s.substr(0, s.find_first_of(";]"));
    return s.substr(s.rfind("::") + 2);
}
// The name with its closing zero, for Qt's object names.
template <auto Glied> struct TName {
    static constexpr std::string_view text = name(schreibweise<Glied>());
    static constexpr std::array<char, text.size() + 1> zeichen = [] {
        std::array<char, text.size() + 1> z{};
        for (std::size_t i = 0; i < text.size(); ++i) z[i] = text[i];
        return z;
    }();
};

template <class> struct TZeiger;
template <class F, class K> struct TZeiger<K * F::*> {
    using Fenster = F;
    using Kontrolle = K;
};
template <auto Glied> bool setzen(TForm& form, QWidget* w) {
    using Z = TZeiger<decltype(Glied)>;
    auto* f = dynamic_cast<typename Z::Fenster*>(&form);
    if (!f) return true;
    auto* k = dynamic_cast<typename Z::Kontrolle*>(w);
    f->*Glied = k;
    return k != nullptr;
}
} // namespace gliedDetail

template <auto Glied> constexpr const char* gliedName = gliedDetail::TName<Glied>::zeichen.data();
template <auto Glied> constexpr TGlied glied{gliedName<Glied>, &gliedDetail::setzen<Glied>};

enum class TKontrollArt { Image, Label, Edit, Panel, RichEdit, FarbButton, Radio };

struct TKontrolle {
    TGlied Glied;
    TKontrollArt Art;
    // The panel the control lies in, by its name (gliedName); none: the window itself.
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

private:
    std::map<QString, QWidget*> FListe;
};

// Makes the controls of the table on the window, in order, names each after its row and puts
// it into its member. Stops the program when a row's kind and its member disagree, since that
// is a fault of the program, not of the player's data. While it runs the window counts as
// being loaded: controls report no changes.
TKontrollen bauen(TForm& form, std::span<const TKontrolle> tabelle);
