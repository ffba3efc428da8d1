#include "game/Spiel.h"

#include "control/Ziele.h"
#include "game/Linien.h"
#include "game/Ziehung.h"

#include <algorithm>

TSpiel::TSpiel(TRandom& z, TSpielHoerer& h) : zufall(z), hoerer(h) {
    brett(FAnzahl);
}

void TSpiel::brett(int z) {
    FGitter = neuesGitter(z);
    FAnzahl = z;
}

void TSpiel::leeren() {
    for (auto& spalte : FGitter) std::fill(spalte.begin(), spalte.end(), zelleLeer);
}

bool TSpiel::einzel(const zwt& zw, int w, int s, int X, int Y) const {
    return ::einzel(FGitter, zw, w, s, X, Y);
}

bool TSpiel::irgendwo(const zwt& zw, int w, int s) const {
    return ::irgendwo(FGitter, FAnzahl, zw, w, s);
}

void TSpiel::ablegen(const zwt& zw, int w, int s, int X, int Y) {
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < s; ++j)
            if (zw[i][j] != 0) {
                ++FPunkte;
                FGitter[X + i][Y + j] = zelleBelegt;
            }
}

int TSpiel::linienMarkieren() {
    const int dazu = markiereLinien(FGitter, FAnzahl);
    FPunkte += dazu;
    return dazu;
}

void TSpiel::linienLeeren() {
    for (auto& spalte : FGitter)
        std::replace(spalte.begin(), spalte.end(), std::uint8_t(zelleInLinie),
                     std::uint8_t(zelleLeer));
}

void TSpiel::setzeZelle(int x, int y, std::uint8_t z) {
    if (x < 0 || y < 0 || x >= FAnzahl || y >= FAnzahl) return;
    FGitter[std::size_t(x)][std::size_t(y)] = z;
}

void TSpiel::setziel(int seite, bool leichter) {
    FZiel = zielFuer(FLevel, seite, leichter, FLevelmax);
    hoerer.zielGesetzt(FZiel);
}

void TSpiel::levelGeschafft() {
    FNur = false;
    ++FLevel;
    FPunkte = 0;
    FFertig = true;
}

void TSpiel::nachLevelende() {
    if (FLevel > FLevelmax) {
        FLevel = 1;
        FLauf = true;
    } else {
        FLauf = false;
    }
}

void TSpiel::startKlick(bool istaste) {
    FEndeda = false;
    FIstaste = istaste;
}

bool TSpiel::umschalten() {
    FLauf = !FLauf;
    return FLauf;
}

void TSpiel::levelBeginnen() {
    // Closing a new game asks again, whatever the game before it reached.
    if (FIstaste) FKomplett = false;
    FMerk = -1;
    FFertig = false;
}

void TSpiel::aufhoeren() {
    FDurch = false;
    FPunkte = 0;
    FLevel = 1;
    if (FIstaste) {
        FTdtm = 0;
        FKomplett = false;
    }
}

void TSpiel::aufgegeben() {
    FLauf = false;
    FDurch = false;
}

bool TSpiel::ende() {
    if (FEndeda) return false;
    FEndeda = true;
    FDurch = false;
    return true;
}

void TSpiel::wiederholen() {
    FLauf = false;
    FPunkte = 0;
}

int TSpiel::satzWaehlen() {
    FMerk = waehleSatz(zufall, FMerk);
    return FMerk;
}

void TSpiel::vorbereitung() {
    FWeg = 3;
    fll();
}

void TSpiel::fll() {
    ::fll(zufall, FIx, FAx);
}

void TSpiel::warten(int k, art a) {
    if (k < 0 || k >= 3) return;
    FForm[std::size_t(k)] = a;
    FWartet[std::size_t(k)] = true;
}

void TSpiel::genommen(int k) {
    if (k >= 0 && k < 3) FWartet[std::size_t(k)] = false;
}

void TSpiel::keinerWartet() {
    FWartet = {};
}

bool TSpiel::wartet(int k) const {
    return k >= 0 && k < 3 && FWartet[std::size_t(k)];
}

int TSpiel::passt() const {
    for (int k = 0; k < 3; ++k) {
        if (!FWartet[std::size_t(k)]) continue;
        const art a = FForm[std::size_t(k)];
        const TForminfo& fi = forminfo(a);
        if (irgendwo(matrix(a), fi.w, fi.s)) return k;
    }
    return -1;
}

void TSpiel::danach() {
    zufall.RandSeed = std::uint32_t(FLevel * 3 + FRandi);
}

void TSpiel::zufallSaeen(std::uint32_t ticks) {
    zufall.RandSeed = ticks;
}

QString TSpiel::Lzeit(TDateTime jetzt) {
    return ::Lzeit(jetzt, FTdt, FLevel, FTdtm);
}

void TSpiel::uhrStarten(TDateTime jetzt, bool pause) {
    // Restarting a paused clock at 0 would shorten the level's recorded time.
    FTdt = pause ? fortsetzen(jetzt, FTdtm) : jetzt;
    hoerer.uhrGestartet();
}

void TSpiel::nachpause(TDateTime jetzt) {
    FTdt = fortsetzen(jetzt, FTdtm);
}

void TSpiel::setUhr(TDateTime tdt, TDateTime tdtm) {
    FTdt = tdt;
    FTdtm = tdtm;
}

bool TSpiel::druecken(bool weiss) {
    // Every press decides afresh, so a release that went astray (one that came while a drop
    // was still running, or was lost to the desktop) cannot swallow a later press's release.
    FNicht = weiss;
    if (FNicht) return false;
    FNur = true;
    return true;
}

bool TSpiel::heben() {
    // A press while a drop runs neither lifts nor greys the piece. Its release may come after
    // that drop; taken as a drop of its own it would snap a piece that was never lifted, by
    // the board test of the drop before, to cells outside the board.
    if (FAkt) {
        FNicht = true;
        return false;
    }
    return true;
}

bool TSpiel::loslassen() {
    FIsdown = false;
    if (FNicht) {
        FNicht = false;
        return false;
    }
    if (FAkt) return false;
    FAkt = true;
    return true;
}

bool TSpiel::zeigerVerbergen() {
    if (!FCuda) return false;
    FCuda = false;
    return true;
}

bool TSpiel::zeigerZeigen() {
    if (FCuda) return false;
    FCuda = true;
    return true;
}

void TSpiel::bruch() {
    FIsdown = false;
    FAkt = false;
    FNicht = false;
}

void TSpiel::aufstellen(const TStellung& s) {
    FLauf = s.lauf;
    FLevel = s.level;
    FPunkte = s.punkte;
    FDurch = s.durch;
    FKomplett = s.komplett;
}

void TSpiel::setBrett(const gtt& g) {
    if (g.size() != FGitter.size()) return;
    for (std::size_t x = 0; x < g.size(); ++x)
        if (g[x].size() != FGitter[x].size()) return;
    FGitter = g;
}
