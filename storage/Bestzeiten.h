#pragma once
// The best-times list "zelvor_.blt": for each mode and level the fastest time, with the
// moment it was set and the player. In memory BL holds the 20 plain entry lines.
#include "platform/dienste/Farbtafel.h"
#include "platform/dienste/Uhr.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Bestzeiten {
constexpr int plaetze = 20;
// ak while the last level ended with "Nichts geht mehr".
constexpr int verloren = 2147483647;

// "00:00:00  00.00.0000 00:00  " and 25 hyphens.
QString leererPlatz();
QStringList leer();

// Slot of a level: 0-9 the easier mode, 10-19 the demanding one.
int platz(int level, bool anstrengend);

// The player field: the first 24 characters of the name, a blank, middle dots up to 25.
QString spielerFeld(const QString& name);
// The name as the field keeps it, without the blank and the dots.
QString spielerName(const QString& name);

// The check string over the 20 plain lines, each followed by CR LF.
QString pruefText(const QStringList& BL);

// Do the first ten entries (the easier mode) start with a valid time?
bool prf10(const QStringList& BL);

// BL from the file's lines as read (still scrambled): the 20 entries when the line count,
// the check string and prf10 agree, otherwise 20 empty slots.
QStringList ausZeilen(const QStringList& gelesen);
// BL from the file at oeff; anything wrong with the file gives 20 empty slots.
QStringList laden(const QString& oeff);

// The file's 21 scrambled lines.
QStringList dateiZeilen(const QStringList& BL);
// Replaces the file at oeff. False when that failed; the old file then stays.
[[nodiscard]] bool schreiben(const QString& oeff, const QStringList& BL);

struct TEintragErgebnis {
    bool gespeichert = false;
    TColor farbe = hellrot; // for the result caption
};
// Offers the time tdtm of the level just won at the moment jetzt. A faster time, or any
// time in an empty slot, replaces the entry and sets ak to its slot. Nothing at all when
// the level has no slot.
std::optional<TEintragErgebnis> eintrag(QStringList& BL, int& ak, int level, bool anstrengend,
                                        TDateTime tdtm, TDateTime jetzt, const QString& name);

// Does the entry line neu beat alt in its slot? A faster time does, and anything beats an
// empty slot; of two equal times the older entry stays.
bool besser(const QString& neu, const QString& alt);
} // namespace Bestzeiten
