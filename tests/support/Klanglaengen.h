#pragma once
// The length of each of the game's sounds in milliseconds, from the resources table: what a
// sound played to its end is heard for.
#include <QString>
#include <map>

inline const std::map<QString, double>& wellenLaenge() {
    static const std::map<QString, double> laenge{
        {"a1", 31},     {"aus", 293},   {"bump", 306}, {"down", 54}, {"ende", 1783}, {"endex", 433},
        {"error", 451}, {"joker", 199}, {"ok", 125},   {"pow", 164}, {"tst", 37}};
    return laenge;
}
