#pragma once
// Where a program's windows are on an X server, read as often as the server answers (about
// every millisecond), so that every step of a 10 ms slide is seen. A window counts while it
// is mapped; a window manager's frame is looked through to the program's window in it.
#include <QString>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct TLage {
    int ms = 0;     // since the watch began
    int lesung = 0; // the reading it was seen in: several may fall in one millisecond
    unsigned long fenster = 0;
    int x = 0, y = 0;
    bool verwaltet = false; // a window manager handles it (no override-redirect)
};

class TLagenLeser {
public:
    // anzeige ":N"; klasse: the WM_CLASS the windows carry (either part, any case); only
    // windows of that size count.
    TLagenLeser(const QString& anzeige, const QString& klasse, int breite, int hoehe);
    ~TLagenLeser();
    TLagenLeser(const TLagenLeser&) = delete;
    TLagenLeser& operator=(const TLagenLeser&) = delete;

    bool verbunden() const { return FAnzeige != nullptr && !FWeg; }
    // One reading of all such windows now; kept in lagen() when anything changed.
    std::vector<TLage> lesen();
    const std::vector<TLage>& lagen() const { return FLagen; }

    // The work area the window manager announces (_NET_WORKAREA), the whole screen without.
    struct TBereich {
        int x = 0, y = 0, w = 0, h = 0;
    };
    TBereich arbeitsbereich();
    // The sizes of the icons a window carries (_NET_WM_ICON), "48x48" each.
    std::vector<std::string> symbole(unsigned long fenster);
    // What a window carries: its process (_NET_WM_PID, 0 without), the names in a list of
    // atoms (say _NET_WM_WINDOW_TYPE), and whether it takes the focus (WM_HINTS' input
    // field; yes without).
    long prozess(unsigned long fenster);
    std::vector<std::string> atomNamen(unsigned long fenster, const char* eigenschaft);
    bool nimmtFokus(unsigned long fenster);
    // The window on the root that a click at (x, y) of the screen would reach, through
    // windows that take no input there; 0 for the root itself.
    unsigned long fensterUnter(int x, int y);
    // The screen's pixels in that rectangle, row by row, as 0xRRGGBB; none where noch is
    // given and, asked right after they were read, says no.
    std::vector<std::uint32_t> pixel(int x, int y, int breite, int hoehe,
                                     const std::function<bool()>& noch = {});
    // The share of pure black among the screen's pixels on row y from x on, breite of them.
    double schwarz(int x, int y, int breite);
    // Asks the window's program to close it, as a desktop's close button does
    // (WM_DELETE_WINDOW).
    void schliessen(unsigned long fenster);
    // Whether a window manager runs (_NET_SUPPORTING_WM_CHECK on the root window).
    bool verwalterDa();

private:
    // The windows of ours among w's children and theirs, or w itself, tiefe levels below the
    // root.
    void sammeln(unsigned long w, int tiefe);
    void pruefen(unsigned long w, int tiefe);
    bool messen(unsigned long w, TLage& l);
    bool vonUns(unsigned long w);

    struct _XDisplay* FAnzeige = nullptr;
    bool FWeg = false; // the server has gone
    std::string FKlasse;
    int FBreite, FHoehe;
    std::int64_t FBeginn = 0;
    std::vector<TLage> FLagen, FLetzte;
    std::set<unsigned long> FBekannt; // windows of ours seen so far
    std::int64_t FGesucht = -1000;
    int FLesung = 0;
};
