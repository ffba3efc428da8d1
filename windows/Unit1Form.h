#pragma once
// The main window's form description.
#include "windows/Beschreibung.h"

std::span<const TKontrolle> form1Tabelle();

// The window itself: its client size.
constexpr int form1Breite = 1024;
constexpr int form1Hoehe = 580;
