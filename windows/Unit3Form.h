#pragma once
// The level-end dialog's form description.
#include "windows/Beschreibung.h"

std::span<const TKontrolle> form3Tabelle();

constexpr int form3Breite = 341;
constexpr int form3Hoehe = 140;
