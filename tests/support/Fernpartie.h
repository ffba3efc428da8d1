#pragma once
// A whole game worked out in advance with the independent model (Modell.h), for a player
// that drives the built program from outside and cannot look into it: every level's deals,
// from the seed that the game number and the level give, the model's good moves, and the
// score after each. The colour draws are followed too, since they use up draws of the one
// generator and the colours of one deal depend on the deal before, also across levels.
#include "support/Modell.h"

#include <QPoint>
#include <array>
#include <tuple>
#include <vector>

namespace modell {

struct TPlanZug {
    int satz = 0; // the set the piece belongs to, 1 ... 11
    int slot = 0;
    QPoint zelle;
    int zellen = 0, linien = 0;
    int punkteNach = 0;    // the level's score after this drop
    bool neueGabe = false; // the drop empties the dispenser: the next set follows
};

struct TPlanLevel {
    int level = 0, ziel = 0;
    std::vector<int> saetze;     // the sets dealt, in order
    std::vector<TPlanZug> zuege; // up to the winning drop, or to the one after which nothing fits
    bool gewonnen = false;
};

struct TPlan {
    std::vector<TPlanLevel> level;
    bool komplett() const { return !level.empty() && level.back().gewonnen; }
};

// The top left of slot k of set n in the dispenser, on the 8 x 8 board; slot 2 goes down a
// cell with every further board size.
inline QPoint slotOrt(int satz, int slot, int anzahl) {
    static const QPoint orte[11][3] = {
        {{24, 48}, {144, 48}, {60, 288}},   {{24, 144}, {96, 48}, {60, 240}},
        {{24, 192}, {144, 48}, {180, 288}}, {{24, 168}, {96, 48}, {156, 240}},
        {{24, 168}, {96, 48}, {132, 288}},  {{120, 168}, {129, 48}, {48, 288}},
        {{144, 168}, {72, 24}, {48, 264}},  {{72, 48}, {96, 158}, {72, 288}},
        {{144, 24}, {48, 216}, {192, 288}}, {{144, 24}, {48, 168}, {192, 288}},
        {{96, 48}, {144, 206}, {72, 288}},
    };
    QPoint p = orte[satz - 1][slot];
    if (slot == 2) p.ry() += 48 * (anzahl - 8);
    return p;
}

// Where to hold a piece: the middle of its first occupied cell, column by column.
inline QPoint griff(const TForm& f) {
    QPoint best = f.zellen.front();
    for (const QPoint c : f.zellen)
        if (c.x() < best.x() || (c.x() == best.x() && c.y() < best.y())) best = c;
    return best * 48 + QPoint(24, 24);
}

// A move that loses soon: no line cleared where it can be helped, and as few sides touching
// the edge or other pieces as can be, so that the board is cut up into small holes.
inline std::optional<TZug> schlechterZug(const TBrett& b, const std::array<QString, 3>& formen,
                                         const std::array<bool, 3>& wartet) {
    return wertZug(b, formen, wartet, std::less<>());
}

// Levels from `ab` on, as a run of the program that starts with the colour entries ix plays
// them; ix is left as that run leaves it. A lost level ends the plan.
// With `verlieren` the moves are chosen to lose.
inline TPlan planen(int spiel, int anzahl, bool leichter, int levelmax, int ab = 1, int bis = 0,
                    std::array<int, 3>* farben = nullptr, bool verlieren = false) {
    std::array<int, 3> eigene{255, 255, 255};
    std::array<int, 3>& ix = farben ? *farben : eigene;
    TPlan plan;
    for (int level = ab; level <= (bis ? bis : levelmax); ++level) {
        TPlanLevel l;
        l.level = level;
        l.ziel = ziel(level, anzahl, leichter, levelmax);
        TZufall z{std::uint32_t(level * 3 + spiel)};
        int merk = -1, punkte = 0;
        TBrett brett(anzahl);
        std::array<QString, 3> formen;
        std::array<bool, 3> wartet{};
        const auto geben_ = [&] {
            const int n = geben(z, merk, ix).satz;
            l.saetze.push_back(n);
            const auto s = satz(n);
            for (int k = 0; k < 3; ++k) formen[std::size_t(k)] = QLatin1String(s[std::size_t(k)]);
            wartet = {true, true, true};
        };
        const auto passt = [&] {
            for (int k = 0; k < 3; ++k)
                if (wartet[std::size_t(k)] && !brett.plaetze(form(formen[std::size_t(k)])).empty())
                    return true;
            return false;
        };
        geben_();
        while (passt()) {
            const auto zug =
                verlieren ? schlechterZug(brett, formen, wartet) : guterZug(brett, formen, wartet);
            TPlanZug p{l.saetze.back(), zug->slot, zug->zelle};
            std::tie(p.zellen, p.linien) =
                brett.legen(form(formen[std::size_t(zug->slot)]), zug->zelle.x(), zug->zelle.y());
            punkte += p.zellen + 2 * anzahl * p.linien;
            p.punkteNach = punkte;
            wartet[std::size_t(zug->slot)] = false;
            l.gewonnen = punkte >= l.ziel;
            p.neueGabe = !l.gewonnen && wartet == std::array<bool, 3>{};
            l.zuege.push_back(p);
            if (l.gewonnen) break;
            if (p.neueGabe) geben_();
        }
        plan.level.push_back(l);
        if (!l.gewonnen) break;
    }
    return plan;
}

} // namespace modell
