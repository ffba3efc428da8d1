#pragma once
// The line scrambler both stored files go through, and the check string that guards the
// best-times list against editing.
#include <QString>
#include <QStringView>
#include <cstdint>

// Key of Crypt. Changing it makes every stored file unreadable. It stays in 1..31 so that
// a scrambled unit never falls into the control range and never becomes a line break.
constexpr std::int32_t cs = 19;
static_assert(cs >= 1 && cs <= 31);

// Flips every code unit above 31 by the low 16 bits of the key; its own inverse.
QString Crypt(QStringView s, std::int32_t schluessel = cs);

// 32 decimal digits over the code units of s.
QString hash(QStringView s);
