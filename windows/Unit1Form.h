#pragma once
// The main window's form description.
#include "windows/Beschreibung.h"

std::span<const TKontrolle> form1Tabelle();

// The window itself: client size, colour, default font and cursor.
constexpr int form1Breite = 1024;
constexpr int form1Hoehe = 580;
constexpr TColor form1Farbe = 0x00FF8080;
