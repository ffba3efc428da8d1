#pragma once
// One game's state and the steps of a turn that need no window: the board and the score,
// the level and its target, the deal, the clock's times, the game number's seed and the
// hand's flags. The main window asks it, draws what it answers and does the waiting; the
// game itself never waits.
#include "control/Uhrzeit.h"
#include "game/Formen.h"
#include "game/Gitter.h"
#include "platform/dienste/Zufall.h"

#include <array>
#include <cstdint>

// What the game tells the window at the moment it changes.
class TSpielHoerer {
public:
    virtual ~TSpielHoerer() = default;
    // The level's target is set: the window shows it.
    virtual void zielGesetzt(int ziel) = 0;
    // The level's clock has started at tdt: the window shows the time and lets it run.
    virtual void uhrGestartet() = 0;
};

class TSpiel {
public:
    // The deal and the seeds draw from zufall, the program's one generator.
    TSpiel(TRandom& zufall, TSpielHoerer& hoerer);

    // ---- The board ----
    const gtt& gitter() const { return FGitter; }
    int anzahl() const { return FAnzahl; }
    // A fresh empty board of z × z cells.
    void brett(int z);
    // Every cell empty again.
    void leeren();
    // Does the shape fit with its top-left cell at (X, Y), or anywhere at all?
    bool einzel(const zwt& zw, int w, int s, int X, int Y) const;
    bool irgendwo(const zwt& zw, int w, int s) const;
    // The drop: the shape's cells at (X, Y) are taken, a point for each.
    void ablegen(const zwt& zw, int w, int s, int X, int Y);
    // Marks the complete lines and scores them; 0 when none is complete.
    int linienMarkieren();
    // The marked lines are emptied.
    void linienLeeren();
    // Lays a position out cell by cell; a cell off the board is left alone.
    void setzeZelle(int x, int y, std::uint8_t z);

    // ---- Score, level, target ----
    int punkte() const { return FPunkte; }
    int ziel() const { return FZiel; }
    int level() const { return FLevel; }
    int levelmax() const { return FLevelmax; }
    bool fertig() const { return FFertig; }
    bool komplett() const { return FKomplett; }
    void setLevelmax(int n) { FLevelmax = n; }
    // The target of the current level on a board of that side in that mode.
    void setziel(int seite, bool leichter);
    bool geschafft() const { return FPunkte >= FZiel; }
    bool letzterLevel() const { return FLevel == FLevelmax; }
    // The last level is won: the game is complete.
    void spielKomplett() { FKomplett = true; }
    // The level is won: no more drops count, the next level begins at 0 points.
    void levelGeschafft();
    // After the level's dialog: past the last level the game starts over at level 1.
    void nachLevelende();

    // ---- The course of a game ----
    bool lauf() const { return FLauf; }
    bool durch() const { return FDurch; }
    bool istaste() const { return FIstaste; }
    bool endeda() const { return FEndeda; }
    // A start, by the player's button (istaste) or by the game going on to the next level.
    void startKlick(bool istaste);
    // Running turns stopped or stopped turns running; the new state.
    bool umschalten();
    // A level begins: no set drawn yet, not yet won; a new game is no longer complete.
    void levelBeginnen();
    // The game is stopped before its level was won: back to level 1 at 0 points; the
    // player's stop also forgets the last time and the complete game.
    void aufhoeren();
    // A piece has gone down in this level.
    void gezogen() { FDurch = true; }
    // The level is over, won or lost: its drops no longer count as a game under way.
    void levelZuEnde() { FDurch = false; }
    // The player gives the game up as the program ends.
    void aufgegeben();
    // Nothing fits any more. False when the level has ended that way already.
    bool ende();
    // The lost level once more, from 0 points.
    void wiederholen();

    // ---- The deal ----
    int weg() const { return FWeg; }
    int merk() const { return FMerk; }
    const std::array<int, 3>& ix() const { return FIx; }
    // The next set, never the one before; merk holds it.
    int satzWaehlen();
    // Three pieces wait, in three new colours.
    void vorbereitung();
    void fll();
    // One piece fewer waits; how many still do.
    int einerWeniger() { return --FWeg; }
    // After the level-end dialog the dispenser counts as full.
    void geberVoll() { FWeg = 3; }
    // The piece of shape a waits in slot k of the dispenser.
    void warten(int k, art a);
    // The piece of slot k has left the dispenser: it went down on the board.
    void genommen(int k);
    // The dispenser is cleared: no piece waits.
    void keinerWartet();
    bool wartet(int k) const;
    // The first waiting slot whose piece fits somewhere on the board; -1 when none does.
    int passt() const;

    // ---- The game number and random mode ----
    int randi() const { return FRandi; }
    bool oben() const { return FOben; }
    void setRandi(int n) { FRandi = n; }
    // oben: the game number deals; else random mode.
    void setOben(bool oben) { FOben = oben; }
    // The level's seed: level × 3 + the game number.
    void danach();
    // Random mode deals from the clock's ticks.
    void zufallSaeen(std::uint32_t ticks);

    // ---- The clock ----
    TDateTime tdt() const { return FTdt; }
    TDateTime tdtm() const { return FTdtm; }
    // The clock's text at jetzt; tdtm follows it.
    QString Lzeit(TDateTime jetzt);
    // The first drop starts the clock; into a paused clock it goes on from the time shown.
    void uhrStarten(TDateTime jetzt, bool pause);
    // A paused clock goes on from the time shown.
    void nachpause(TDateTime jetzt);
    // The player's stop forgets the last shown time.
    void uhrNullen() { FTdtm = 0; }
    // Sets the clock as if it had run from tdt and last shown tdtm.
    void setUhr(TDateTime tdt, TDateTime tdtm);

    // ---- The hand ----
    bool isdown() const { return FIsdown; }
    bool akt() const { return FAkt; }
    bool nicht() const { return FNicht; }
    bool nur() const { return FNur; }
    bool ok() const { return FOk; }
    bool cuda() const { return FCuda; }
    // A press on a piece; weiss when it hit no cell of it. True when it hit one.
    bool druecken(bool weiss);
    // That press lifts the piece, unless a drop runs: then its release must do nothing.
    bool heben();
    // The piece hangs on the pointer.
    void festlegen() { FIsdown = true; }
    // Where the lifted piece is: over the board (ok) or not.
    void setOk(bool ok) { FOk = ok; }
    // A release. True when it starts a drop; the release of a press that did nothing, or
    // one that comes while a drop runs, does nothing.
    bool loslassen();
    // The pointer lets go of what it dragged.
    void losgelassen() { FIsdown = false; }
    // The drop is over.
    void abgelegt() { FAkt = false; }
    // The pointer hidden for a drag (false) or shown again (true); whether that changed it.
    bool zeigerVerbergen();
    bool zeigerZeigen();
    // A failed turn leaves no drag behind.
    void bruch();

    // ---- A position to take up, as a game under way might have left it ----
    struct TStellung {
        bool lauf = false;
        int level = 1;
        int punkte = 0;
        bool durch = false;
        bool komplett = false;
    };
    void aufstellen(const TStellung& s);
    // The board's cells; a board of another size is refused.
    void setBrett(const gtt& g);

private:
    TRandom& zufall;
    TSpielHoerer& hoerer;

    gtt FGitter;
    int FAnzahl = 8;
    int FPunkte = 0;
    int FZiel = 0;
    int FLevel = 1;
    int FLevelmax = 0;
    bool FFertig = false;
    bool FKomplett = false;

    bool FLauf = false;
    bool FDurch = false;
    bool FIstaste = false;
    bool FEndeda = false;

    std::array<int, 3> FIx{255, 255, 255};
    std::uint8_t FAx = 0;
    int FMerk = -1;
    int FWeg = 0;
    std::array<art, 3> FForm{};
    std::array<bool, 3> FWartet{};

    int FRandi = 0;
    bool FOben = true;

    TDateTime FTdt = 0;
    TDateTime FTdtm = 0;

    bool FIsdown = false;
    bool FAkt = false;
    bool FNicht = false;
    bool FNur = true;
    bool FOk = false;
    bool FCuda = true;
};
