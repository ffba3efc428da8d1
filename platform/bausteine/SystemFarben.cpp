/*
 * Turns a scheme colour number into the RGB value the application's palette holds at the moment of
 * the call. ColorToRGB hands plain colours straight back; for the others it takes the number from
 * the low byte and lets rolleFuer choose the palette group and role to read. Nothing is cached, so
 * a changed palette takes effect at the next call.
 */
#include "platform/bausteine/SystemFarben.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct Rolle {
    QPalette::ColorGroup gruppe;
    QPalette::ColorRole rolle;
};

// Which palette entry plays the part of each scheme colour; false for numbers the scheme
// does not use.
bool rolleFuer(int nr, Rolle& r) {
    using P = QPalette;
    switch (nr) {
    case 0: r = {P::Active, P::Button}; return true;
    case 1: r = {P::Active, P::Dark}; return true;
    case 2: r = {P::Active, P::Highlight}; return true;
    case 3: r = {P::Inactive, P::Mid}; return true;
    case 4: r = {P::Active, P::Window}; return true;
    case 5: r = {P::Active, P::Base}; return true;
    case 6: r = {P::Active, P::Shadow}; return true;
    case 7: r = {P::Active, P::WindowText}; return true;
    case 8: r = {P::Active, P::Text}; return true;
    case 9: r = {P::Active, P::HighlightedText}; return true;
    case 10: r = {P::Active, P::Window}; return true;
    case 11: r = {P::Inactive, P::Window}; return true;
    case 12: r = {P::Active, P::Dark}; return true;
    case 13: r = {P::Active, P::Highlight}; return true;
    case 14: r = {P::Active, P::HighlightedText}; return true;
    case 15: r = {P::Active, P::Button}; return true;
    case 16: r = {P::Active, P::Dark}; return true;
    // The Disabled group supplies the greyed tone; the role is the same as for number 8.
    case 17: r = {P::Disabled, P::Text}; return true;
    case 18: r = {P::Active, P::ButtonText}; return true;
    case 19: r = {P::Disabled, P::WindowText}; return true;
    case 20: r = {P::Active, P::Light}; return true;
    case 21: r = {P::Active, P::Shadow}; return true;
    case 22: r = {P::Active, P::Midlight}; return true;
    case 23: r = {P::Active, P::ToolTipText}; return true;
    case 24: r = {P::Active, P::ToolTipBase}; return true;
    case 26: r = {P::Active, P::Link}; return true;
    case 27: r = {P::Active, P::Highlight}; return true;
    case 28: r = {P::Inactive, P::Mid}; return true;
    case 29: r = {P::Active, P::Highlight}; return true;
    case 30: r = {P::Active, P::Window}; return true;
    // Number 25 also ends here, as the table skips it.
    default: return false;
    }
}

} // namespace

TColor ColorToRGB(TColor c) {
    if (!istSystemFarbe(c)) return c;
    Rolle r{};
    // The two middle bytes must be zero, so that 0xFF00010F gives black and is not taken for
    // number 15, as 0xFF00000F is.
    if ((c & 0x00FFFF00u) != 0 || !rolleFuer(int(c & 0xFF), r)) return clBlack;
    return alsTColor(QGuiApplication::palette().color(r.gruppe, r.rolle));
}
