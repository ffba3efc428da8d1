// The program as a player meets it, measured from outside on a running X server (Xvfb)
// beside a bare Qt window (minimal_fenster_bench), both in the same run, turn about:
//
//   first frame   from the start of the process to its window's first pixels on the screen
//   memory        the resident size at that moment, and the shared libraries loaded
//   idle CPU      CPU time of all threads over 10 s, a few seconds after the start (the
//                 program's start highlight blinks then), and for the program once more
//                 with a game started before its first drop, when nothing moves
//   drag          from a pointer motion to the frame that shows the piece there, per
//                 motion; the bare window's square, over pictures as large as the
//                 program's, is the bare frame
//   close         from the release on the close picture to the end of the process, without
//                 and with a sound server, against what the close must take: the title
//                 picture's release (120 ms), "aus" where it is heard (293 ms), the slide
//                 out in 12 ms steps of 40 pixels, and the bare window's own end; and from
//                 the last frame on the screen to the end of the process
//
// Usage: DISPLAY=:N zelvor_bildschirm_bench [--runden 30] [--nur-start] ZELVOR [ZELVOR2 ...]
// Several builds of the program are measured side by side, each against the bare window.
// It reports; it fails nothing.
#include "Prozess.h"
#include "XBlick.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int fensterBreite = 1024, fensterHoehe = 580;

struct TProgramm {
    std::string name, pfad;
    bool bar = false; // the bare window
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A started program and its window, once it has one.
struct TLauf {
    TLauf(TXBlick& x, const TProgramm& p, const std::vector<std::string>& umgebung = {},
          const std::vector<std::string>& argumente = {})
        : x(x), programm(p), bekannt(x.fenster()), beginn(jetztMs()),
          prozess(befehl(p, argumente), umgebung) {}
    static std::vector<std::string> befehl(const TProgramm& p, std::vector<std::string> a) {
        a.insert(a.begin(), p.pfad);
        return a;
    }

    // Waits for the window's first pixels on the screen; the time since the start, or
    // nothing when none came within the patience.
    std::optional<double> erstesBild(const std::vector<std::uint32_t>& vorher,
                                     int geduldMs = 10000) {
        while (jetztMs() - beginn < geduldMs && prozess.laeuft()) {
            if (!fenster) {
                if (auto f = x.neuesFenster(bekannt, fensterBreite, fensterHoehe))
                    fenster = f->first;
            }
            if (fenster) {
                if (auto r = x.ort(*fenster)) {
                    // The rows of the window that are on the screen, the lowest first: a
                    // window sliding in from above shows its bottom first.
                    const int oben = std::max(r->y, 0), unten = std::min(r->y + r->h, x.hoehe());
                    const int links = std::max(r->x, 0), rechts = std::min(r->x + r->w, x.breite());
                    if (unten > oben && rechts > links) {
                        const int zeile = unten - 1;
                        const auto p = x.pixel(TXRechteck{links, zeile, rechts - links, 1});
                        int anders = 0;
                        for (int i = 0; i < int(p.size()); ++i)
                            anders += p[std::size_t(i)] !=
                                      vorher[std::size_t(zeile) * std::size_t(x.breite()) +
                                             std::size_t(links + i)];
                        // Most of the row: an unpainted window leaves the screen as it was.
                        if (anders * 2 > rechts - links) {
                            ort = *r;
                            return jetztMs() - beginn;
                        }
                    }
                }
            }
            schlafenMs(0.25);
        }
        return std::nullopt;
    }
    // Until the window has come to rest.
    bool inRuhe(int geduldMs = 5000) {
        const double frist = jetztMs() + geduldMs;
        std::optional<TXRechteck> vorher;
        int gleich = 0;
        while (jetztMs() < frist && fenster) {
            const auto r = x.ort(*fenster);
            if (!r) {
                // The sliding picture goes once the window itself rests: follow the window.
                if (auto f = x.neuesFenster(bekannt, fensterBreite, fensterHoehe))
                    fenster = f->first;
                vorher.reset();
                gleich = 0;
                schlafenMs(5);
                continue;
            }
            if (vorher && r->x == vorher->x && r->y == vorher->y) {
                if (++gleich >= 40) {
                    ort = *r;
                    return true;
                }
            } else {
                gleich = 0;
            }
            vorher = r;
            schlafenMs(5);
        }
        return false;
    }
    void klicken(int wx, int wy) {
        x.bewegen(ort.x + wx, ort.y + wy);
        x.abgleichen();
        schlafenMs(30);
        x.druecken();
        x.abgleichen();
        schlafenMs(30);
        x.loslassen();
        x.abgleichen();
    }

    TXBlick& x;
    const TProgramm& programm;
    std::set<std::uint32_t> bekannt;
    double beginn;
    TProzess prozess;
    std::optional<std::uint32_t> fenster;
    TXRechteck ort;
};

std::vector<std::uint32_t> bildschirm(TXBlick& x) {
    return x.pixel(TXRechteck{0, 0, x.breite(), x.hoehe()});
}

struct TStart {
    std::vector<double> ms, mb;
    int bibliotheken = 0;
};

void starts(TXBlick& x, const std::vector<TProgramm>& pr, int runden,
            std::map<std::string, TStart>& erg) {
    for (int r = 0; r < runden; ++r)
        for (std::size_t k = 0; k < pr.size(); ++k) {
            // Turn about, so that no program always goes first.
            const TProgramm& p = pr[(k + std::size_t(r)) % pr.size()];
            const auto vorher = bildschirm(x);
            TLauf l(x, p);
            const auto t = l.erstesBild(vorher);
            if (!t) {
                std::printf("  %s: no first frame\n", p.name.c_str());
                continue;
            }
            TStart& s = erg[p.name];
            s.ms.push_back(*t);
            s.mb.push_back(l.prozess.rssMB());
            s.bibliotheken = l.prozess.bibliotheken();
            l.prozess.abschiessen();
            // The screen repaints the place the window left.
            schlafenMs(50);
        }
}

struct TLeerlauf {
    double warten = 0;   // after the start: the program's start highlight blinks
    double spielen = -1; // a game started, before its first drop: nothing moves
};

// CPU over 10 s of each program alone on the screen.
TLeerlauf leerlauf(TXBlick& x, const TProgramm& p) {
    TLeerlauf erg;
    const auto vorher = bildschirm(x);
    TLauf l(x, p);
    if (!l.erstesBild(vorher) || !l.inRuhe()) return erg;
    schlafenMs(2000);
    double a = l.prozess.cpuMs();
    schlafenMs(10000);
    erg.warten = l.prozess.cpuMs() - a;
    if (p.bar) return erg;
    l.klicken(915 + 44, 55 + 15); // "Start"
    x.bewegen(0, 0);
    schlafenMs(1000);
    a = l.prozess.cpuMs();
    schlafenMs(10000);
    erg.spielen = l.prozess.cpuMs() - a;
    return erg;
}

bool farbig(std::uint32_t p, std::uint32_t grund) {
    return p != grund && p != 0xFFFFFFu && p != 0;
}

// Drags the piece (the square) left in steps of 4 pixels; the time from each motion to the
// frame that shows the piece's left edge there.
std::vector<double> ziehen(TXBlick& x, const TProgramm& p) {
    std::vector<double> ms;
    const auto vorher = bildschirm(x);
    // The bare window with pictures as large as the program's: the frame costs the same.
    TLauf l(x, p, {}, p.bar ? std::vector<std::string>{"--bilder"} : std::vector<std::string>{});
    if (!l.erstesBild(vorher) || !l.inRuhe()) return ms;
    TXRechteck suche;
    std::uint32_t grund = 0;
    if (p.bar) {
        suche = {l.ort.x + 600, l.ort.y + 200, 96, 96}; // the square's first cells
    } else {
        l.klicken(915 + 44, 55 + 15); // "Start": the first deal
        schlafenMs(800);
        suche = {l.ort.x + 487, l.ort.y + 118, 312, 384}; // the dispenser
        grund = x.pixel(suche.x + 2, suche.y + 2);
    }
    // A solid pixel of the topmost piece.
    const auto b = x.pixel(suche);
    int gx = -1, gy = -1;
    for (int j = 2; j + 2 < suche.h && gx < 0; ++j)
        for (int i = 2; i + 2 < suche.w && gx < 0; ++i) {
            const std::uint32_t c = b[std::size_t(j * suche.w + i)];
            bool voll = farbig(c, grund);
            for (int dj = -2; dj <= 2 && voll; ++dj)
                for (int di = -2; di <= 2 && voll; ++di)
                    voll = b[std::size_t((j + dj) * suche.w + i + di)] == c;
            if (voll) gx = suche.x + i, gy = suche.y + j;
        }
    if (gx < 0) return ms;
    const std::uint32_t farbe = b[std::size_t((gy - suche.y) * suche.w + gx - suche.x)];
    x.bewegen(gx, gy);
    x.abgleichen();
    schlafenMs(50);
    x.druecken();
    x.abgleichen();
    schlafenMs(150);
    int zx = gx - 4;
    x.bewegen(zx, gy);
    schlafenMs(150);
    // The piece's left edge on the pointer's row.
    int kante = zx;
    while (kante > 0 && x.pixel(kante - 1, gy) == farbe) --kante;
    for (int k = 0; k < 30; ++k) {
        zx -= 4;
        kante -= 4;
        const double t0 = jetztMs();
        x.bewegen(zx, gy);
        bool gesehen = false;
        while (jetztMs() - t0 < 300)
            if (x.pixel(kante, gy) == farbe) {
                gesehen = true;
                break;
            }
        if (gesehen) ms.push_back(jetztMs() - t0);
        schlafenMs(20);
    }
    x.loslassen();
    x.abgleichen();
    return ms;
}

struct TSchluss {
    std::vector<double> gesamt, nachBild;
    int ruheY = 0; // where the window rested before the close
};

// What a close from rest at y must take, without the process's own end.
double schlussSoll(int y, bool klang) {
    const int schritte = (y + fensterHoehe) / 40 + 1;
    return 120 + (klang ? 293 : 0) + schritte * 12;
}

// Release on the close picture, then the time to the process's end, and from the window's
// last frame on the screen to that end.
void schliessen(TXBlick& x, const TProgramm& p, const std::vector<std::string>& umgebung,
                TSchluss& s) {
    const auto vorher = bildschirm(x);
    TLauf l(x, p, umgebung);
    if (!l.erstesBild(vorher) || !l.inRuhe()) return;
    schlafenMs(500);
    s.ruheY = l.ort.y;
    l.klicken(1004, 19); // the close picture
    const double t0 = jetztMs();
    double weg = -1;
    while (jetztMs() - t0 < 10000) {
        if (l.prozess.abwarten(0)) break;
        const auto r = x.ort(*l.fenster);
        if (weg < 0 && (!r || r->y + r->h <= 0)) weg = jetztMs();
        schlafenMs(0.5);
    }
    const double ende = jetztMs();
    if (weg < 0) weg = ende;
    s.gesamt.push_back(ende - t0);
    s.nachBild.push_back(ende - weg);
}

void zeile(const char* was, const std::string& name, double wert, double bezug,
           const char* einheit) {
    // bezug: the reference; none given (negative), no ratio.
    if (bezug > 0)
        std::printf("%-34s %-10s %9.2f %-3s  %5.2fx\n", was, name.c_str(), wert, einheit,
                    wert / bezug);
    else if (bezug == 0)
        std::printf("%-34s %-10s %9.2f %-3s  (reference 0)\n", was, name.c_str(), wert, einheit);
    else
        std::printf("%-34s %-10s %9.2f %s\n", was, name.c_str(), wert, einheit);
}

} // namespace

int main(int argc, char** argv) {
    int runden = 30;
    bool nurStart = false;
    std::vector<TProgramm> pr{{"bare", ZELVOR_MINIMAL, true}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runden" && i + 1 < argc)
            runden = std::atoi(argv[++i]);
        else if (a == "--nur-start")
            nurStart = true;
        else
            pr.push_back(
                {"zelvor" + (pr.size() > 1 ? std::to_string(pr.size()) : std::string()), a});
    }
    if (pr.size() == 1) pr.push_back({"zelvor", ZELVOR_PROGRAMM});
    TXBlick x;
    if (!x.verbunden()) {
        std::printf("No X server (DISPLAY): nothing measured.\n");
        return 0;
    }
    for (const TProgramm& p : pr) std::printf("%-10s %s\n", p.name.c_str(), p.pfad.c_str());

    std::map<std::string, TStart> st;
    starts(x, pr, runden, st);
    std::map<std::string, TLeerlauf> leer;
    std::map<std::string, double> zug;
    std::map<std::string, TSchluss> still, klang;
    if (!nurStart) {
        for (const TProgramm& p : pr) leer[p.name] = leerlauf(x, p);
        for (const TProgramm& p : pr) zug[p.name] = median(ziehen(x, p));
        for (int r = 0; r < 5; ++r)
            for (const TProgramm& p : pr) schliessen(x, p, {}, still[p.name]);
        TKlangDienst dienst;
        if (!dienst.adresse().empty())
            for (int r = 0; r < 5; ++r)
                for (const TProgramm& p : pr)
                    if (!p.bar)
                        schliessen(x, p, {"PULSE_SERVER=" + dienst.adresse()}, klang[p.name]);
    }

    std::printf("\n%d paired starts; medians; ratios to the bare window (the close: to what it "
                "must take)\n",
                runden);
    const std::string bar = pr[0].name;
    for (const TProgramm& p : pr) {
        const bool b = p.bar;
        zeile("first frame on the screen", p.name, median(st[p.name].ms),
              b ? -1 : median(st[bar].ms), "ms");
        zeile("memory at the first frame (RSS)", p.name, median(st[p.name].mb),
              b ? -1 : median(st[bar].mb), "MB");
        zeile("shared libraries loaded", p.name, st[p.name].bibliotheken, -1, "");
        if (nurStart) {
            std::printf("\n");
            continue;
        }
        zeile("CPU while idle, per 10 s", p.name, leer[p.name].warten, b ? -1 : leer[bar].warten,
              "ms");
        if (!b)
            zeile("  a game started, nothing moving", p.name, leer[p.name].spielen,
                  leer[bar].warten, "ms");
        zeile("drag: motion to frame", p.name, zug[p.name], b ? -1 : zug[bar], "ms");
        const double barEnde = median(still[bar].gesamt);
        zeile("close, no sound server", p.name, median(still[p.name].gesamt),
              b ? -1 : schlussSoll(still[p.name].ruheY, false) + barEnde, "ms");
        zeile("  last frame to process end", p.name, median(still[p.name].nachBild), -1, "ms");
        if (!b && !klang[p.name].gesamt.empty()) {
            zeile("close, with sound server", p.name, median(klang[p.name].gesamt),
                  schlussSoll(klang[p.name].ruheY, true) + barEnde, "ms");
            zeile("  last frame to process end", p.name, median(klang[p.name].nachBild), -1, "ms");
        }
        std::printf("\n");
    }
    return 0;
}
