#pragma once
// A small model of the game's rules, written apart from the game's own code, for the expected
// values of the tests: the generator, the deal, the shapes, the board, the targets. It also
// holds the scripted player's two ways of choosing a move.
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace modell {

// seed := seed × 134775813 + 1; a draw below n is the high half of seed × n.
struct TZufall {
    std::uint32_t seed = 0;
    int unter(int n) {
        seed = seed * 134775813u + 1u;
        return int((std::uint64_t(seed) * std::uint64_t(n)) >> 32);
    }
};

struct TForm {
    const char* name;
    int w, s;
    std::vector<QPoint> zellen; // occupied (x, y)
};

// Rows from the top, '#' occupied.
inline TForm ausZeilen(const char* name, std::vector<const char*> zeilen) {
    TForm f{name, int(std::strlen(zeilen[0])), int(zeilen.size()), {}};
    for (int y = 0; y < f.s; ++y)
        for (int x = 0; x < f.w; ++x)
            if (zeilen[std::size_t(y)][x] == '#') f.zellen.push_back({x, y});
    return f;
}

inline TForm form(const QString& name) {
    static const std::vector<TForm> alle = {
        ausZeilen("w1s1", {"#"}),
        ausZeilen("w4s1", {"####"}),
        ausZeilen("w1s4", {"#", "#", "#", "#"}),
        ausZeilen("w3s2mu", {"###", ".#."}),
        ausZeilen("w1s2", {"#", "#"}),
        ausZeilen("w4s2lo", {"#...", "####"}),
        ausZeilen("w2s2", {"##", "##"}),
        ausZeilen("w3s2mo", {".#.", "###"}),
        ausZeilen("w3s1", {"###"}),
        ausZeilen("w1s3", {"#", "#", "#"}),
        ausZeilen("w2s2lo", {"#.", "##"}),
        ausZeilen("w4s2ro", {"...#", "####"}),
        ausZeilen("w3s2ro", {"..#", "###"}),
        ausZeilen("w4s2lo2", {".#..", "####"}),
        ausZeilen("w4s2ru2", {"####", "..#."}),
        ausZeilen("w2s1", {"##"}),
        ausZeilen("w2s3ml", {".#", "##", ".#"}),
        ausZeilen("w2s3mr", {"#.", "##", "#."}),
        ausZeilen("w3s2loro", {"#.#", "###"}),
        ausZeilen("w3s2luru", {"###", "#.#"}),
    };
    for (const TForm& f : alle)
        if (name == QLatin1String(f.name)) return f;
    return {};
}

// The shapes of the sets 1 ... 11, slot by slot.
inline std::array<const char*, 3> satz(int n) {
    static const std::array<const char*, 3> saetze[11] = {
        {"w1s4", "w3s2mu", "w4s1"},     {"w2s1", "w4s1", "w4s2lo"},   {"w2s2", "w3s2mo", "w1s1"},
        {"w2s2lo", "w4s2ro", "w2s2"},   {"w1s3", "w4s2lo", "w3s1"},   {"w3s2ro", "w2s2", "w3s1"},
        {"w2s1", "w4s2lo2", "w4s2ru2"}, {"w4s1", "w3s2luru", "w4s1"}, {"w2s3ml", "w2s3mr", "w2s1"},
        {"w3s2loro", "w2s3mr", "w1s1"}, {"w3s2loro", "w1s1", "w4s1"},
    };
    return saetze[n - 1];
}

// The six piece colours, $00BBGGRR.
constexpr std::array<std::uint32_t, 6> farben{0x000000FF, 0x0000D800, 0x00EE0060,
                                              0x030099FF, 0x0000DDDD, 0x00E000E0};

struct TGabe {
    int satz;
    std::array<int, 3> farbe; // indices into farben
};

// One deal: which half, a set of it other than merk, then three colours, each different
// from the three entries as they stand.
inline TGabe geben(TZufall& z, int& merk, std::array<int, 3>& ix) {
    int n;
    if (z.unter(2) == 0) do
            n = z.unter(6) + 1;
        while (n == merk);
    else
        do n = z.unter(5) + 7;
        while (n == merk);
    merk = n;
    for (int i = 0; i < 3;) {
        const int a = z.unter(6);
        if (a != ix[0] && a != ix[1] && a != ix[2]) ix[std::size_t(i++)] = a;
    }
    return {n, ix};
}

// 440 + 10 per level, more on larger boards, less in the easier mode and in long games.
inline int ziel(int level, int anzahl, bool leichter, int levelmax) {
    int z = 440 + 10 * level + (anzahl == 8 ? 0 : anzahl == 9 ? 10 : 20) - (leichter ? 100 : 0);
    return levelmax > 5 ? z - 40 : z;
}

struct TBrett {
    int n;
    std::vector<std::vector<int>> z; // [x][y], 1 filled

    explicit TBrett(int seite = 8)
        : n(seite), z(std::size_t(seite), std::vector<int>(std::size_t(seite), 0)) {}

    bool frei(const TForm& f, int X, int Y) const {
        if (X < 0 || Y < 0 || X + f.w > n || Y + f.s > n) return false;
        for (const QPoint c : f.zellen)
            if (z[std::size_t(X + c.x())][std::size_t(Y + c.y())] != 0) return false;
        return true;
    }
    // Every free place, columns from the left, each from the top.
    std::vector<QPoint> plaetze(const TForm& f) const {
        std::vector<QPoint> r;
        for (int X = 0; X + f.w <= n; ++X)
            for (int Y = 0; Y + f.s <= n; ++Y)
                if (frei(f, X, Y)) r.push_back({X, Y});
        return r;
    }
    // Places f, clears the full lines; returns (cells, lines).
    std::pair<int, int> legen(const TForm& f, int X, int Y) {
        for (const QPoint c : f.zellen) z[std::size_t(X + c.x())][std::size_t(Y + c.y())] = 1;
        std::vector<int> spalten, zeilen;
        for (int x = 0; x < n; ++x) {
            bool voll = true;
            for (int y = 0; y < n; ++y) voll = voll && z[std::size_t(x)][std::size_t(y)];
            if (voll) spalten.push_back(x);
        }
        for (int y = 0; y < n; ++y) {
            bool voll = true;
            for (int x = 0; x < n; ++x) voll = voll && z[std::size_t(x)][std::size_t(y)];
            if (voll) zeilen.push_back(y);
        }
        for (int x : spalten)
            for (int y = 0; y < n; ++y) z[std::size_t(x)][std::size_t(y)] = 0;
        for (int y : zeilen)
            for (int x = 0; x < n; ++x) z[std::size_t(x)][std::size_t(y)] = 0;
        return {int(f.zellen.size()), int(spalten.size() + zeilen.size())};
    }
    // Sides of f's cells that touch the edge or a filled cell.
    int kontakt(const TForm& f, int X, int Y) const {
        int k = 0;
        for (const QPoint c : f.zellen)
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = c + d;
                bool eigen = false;
                for (const QPoint e : f.zellen) eigen = eigen || e == q;
                if (eigen) continue;
                const int x = X + q.x(), y = Y + q.y();
                if (x < 0 || y < 0 || x >= n || y >= n || z[std::size_t(x)][std::size_t(y)]) ++k;
            }
        return k;
    }
};

struct TZug {
    int slot;
    QPoint zelle;
};

// The first waiting piece, slot by slot, at its first free place.
inline std::optional<TZug> ersterZug(const TBrett& b, const std::array<QString, 3>& formen,
                                     const std::array<bool, 3>& wartet) {
    for (int k = 0; k < 3; ++k) {
        if (!wartet[std::size_t(k)]) continue;
        const auto p = b.plaetze(form(formen[std::size_t(k)]));
        if (!p.empty()) return TZug{k, p.front()};
    }
    return std::nullopt;
}

// Of every place of every waiting piece, the one whose (lines cleared, sides touching) is
// best by `besser`; the first of equals.
template <class Besser>
std::optional<TZug> wertZug(const TBrett& b, const std::array<QString, 3>& formen,
                            const std::array<bool, 3>& wartet, Besser besser) {
    std::optional<TZug> wahl;
    std::pair<int, int> wert;
    for (int k = 0; k < 3; ++k) {
        if (!wartet[std::size_t(k)]) continue;
        const TForm f = form(formen[std::size_t(k)]);
        for (const QPoint p : b.plaetze(f)) {
            TBrett probe = b;
            const std::pair<int, int> w{probe.legen(f, p.x(), p.y()).second,
                                        b.kontakt(f, p.x(), p.y())};
            if (!wahl || besser(w, wert)) {
                wert = w;
                wahl = TZug{k, p};
            }
        }
    }
    return wahl;
}

// The move that clears most lines, then touches most: good enough to win whole games.
inline std::optional<TZug> guterZug(const TBrett& b, const std::array<QString, 3>& formen,
                                    const std::array<bool, 3>& wartet) {
    return wertZug(b, formen, wartet, std::greater<>());
}

} // namespace modell
