#pragma once
// The message dialog's form description.
#include "windows/Beschreibung.h"

std::span<const TKontrolle> form2Tabelle();

constexpr int form2Breite = 364;
constexpr int form2Hoehe = 228;
