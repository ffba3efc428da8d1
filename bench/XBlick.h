#pragma once
// The X server as a player's eye and hand see it, from outside the programs: which
// top-level windows are on the screen, what colour a pixel of the screen has, and a mouse
// that moves and clicks through the XTEST extension, as a real one would.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

struct xcb_connection_t;

struct TXRechteck {
    int x = 0, y = 0, w = 0, h = 0;
};

class TXBlick {
public:
    TXBlick();
    ~TXBlick();
    TXBlick(const TXBlick&) = delete;
    TXBlick& operator=(const TXBlick&) = delete;

    bool verbunden() const { return FVerbindung != nullptr; }
    int breite() const { return FBreite; }
    int hoehe() const { return FHoehe; }

    // The top-level windows, mapped or not.
    std::set<std::uint32_t> fenster();
    // A mapped top-level window of that size that is not among bekannt, with its place.
    std::optional<std::pair<std::uint32_t, TXRechteck>>
    neuesFenster(const std::set<std::uint32_t>& bekannt, int w, int h);
    // Where a window is now; nothing once it is gone or unmapped.
    std::optional<TXRechteck> ort(std::uint32_t fenster);

    // The screen's pixels in r, 0x00RRGGBB, row by row.
    std::vector<std::uint32_t> pixel(TXRechteck r);
    std::uint32_t pixel(int x, int y);

    void bewegen(int x, int y);
    void druecken();
    void loslassen();
    // Waits until the server has handled everything sent so far.
    void abgleichen();

private:
    xcb_connection_t* FVerbindung = nullptr;
    std::uint32_t FWurzel = 0;
    int FBreite = 0, FHoehe = 0;
};
