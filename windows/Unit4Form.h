#pragma once
// The best-times window's form description.
#include "windows/Beschreibung.h"

std::span<const TKontrolle> form4Tabelle();

constexpr int form4Breite = 650;
constexpr int form4Hoehe = 355;
