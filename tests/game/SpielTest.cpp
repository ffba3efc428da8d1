// The game object without any window: drops and their points, clearing, the deal, the
// seeds, the clock, the hand's flags, and whole levels won, lost, repeated and a complete
// game, each checked against the tests' own model of the rules.
#include "game/Spiel.h"
#include "support/Modell.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A shape of the model as the game takes it: w x s, 1 where occupied.
zwt matrix(const modell::TForm& f) {
    zwt m(std::size_t(f.w), std::vector<std::uint8_t>(std::size_t(f.s), 0));
    for (const QPoint c : f.zellen) m[std::size_t(c.x())][std::size_t(c.y())] = 1;
    return m;
}

struct THoerer : TSpielHoerer {
    std::vector<int> ziele;
    int uhrStarts = 0;
    void zielGesetzt(int ziel) override { ziele.push_back(ziel); }
    void uhrGestartet() override { ++uhrStarts; }
};

class SpielRegeln : public ::testing::Test {
protected:
    TRandom zufall;
    THoerer hoerer;
    TSpiel spiel{zufall, hoerer};

    void ablegen(const char* form, int x, int y) {
        const modell::TForm f = modell::form(QLatin1String(form));
        spiel.ablegen(matrix(f), f.w, f.s, x, y);
    }
};

TEST_F(SpielRegeln, einNeuesSpielStehtAufLevel1OhnePunkte) {
    EXPECT_EQ(spiel.anzahl(), 8);
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    EXPECT_EQ(spiel.level(), 1);
    EXPECT_EQ(spiel.punkte(), 0);
    EXPECT_FALSE(spiel.lauf());
    EXPECT_FALSE(spiel.komplett());
    EXPECT_TRUE(spiel.oben());
    EXPECT_EQ(spiel.merk(), -1);
    EXPECT_EQ(spiel.ix(), (std::array<int, 3>{255, 255, 255}));
    EXPECT_TRUE(spiel.cuda());
    EXPECT_TRUE(spiel.nur());
}

// Each placed cell scores one point and is taken; the cells around it stay empty.
TEST_F(SpielRegeln, derAbwurfBelegtDieZellenUndZaehltSie) {
    ablegen("w3s2mu", 2, 5);
    EXPECT_EQ(spiel.punkte(), 4);
    gtt erwartet = neuesGitter(8);
    for (const QPoint c : {QPoint(2, 5), QPoint(3, 5), QPoint(4, 5), QPoint(3, 6)})
        erwartet[std::size_t(c.x())][std::size_t(c.y())] = zelleBelegt;
    EXPECT_EQ(spiel.gitter(), erwartet);
    const modell::TForm quadrat = modell::form(QStringLiteral("w2s2"));
    EXPECT_FALSE(spiel.einzel(matrix(quadrat), 2, 2, 3, 4));
    EXPECT_TRUE(spiel.einzel(matrix(quadrat), 2, 2, 0, 0));
}

struct TLinien {
    int seite;
    int spalten, zeilen;
};

// A full column and a full row score twice the side each; the crossing cell counts for
// both, and clearing empties exactly the lines.
TEST_F(SpielRegeln, volleLinienZaehlenUndWerdenGeleert) {
    for (const TLinien f : {TLinien{8, 1, 0}, TLinien{9, 0, 1}, TLinien{10, 1, 1}, TLinien{8, 2, 1},
                            TLinien{10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << f.seite << " " << f.spalten << " " << f.zeilen);
        spiel.brett(f.seite);
        spiel.aufstellen({.punkte = 3});
        modell::TBrett b(f.seite);
        for (int x = 0; x < f.seite; ++x)
            for (int y = 0; y < f.seite; ++y)
                if ((x < f.spalten || y >= f.seite - f.zeilen) && (x != f.seite - 1 || y != 0)) {
                    spiel.setzeZelle(x, y, zelleBelegt);
                    b.z[std::size_t(x)][std::size_t(y)] = 1;
                }
        // The last cell comes by a drop, on both boards.
        ablegen("w1s1", f.seite - 1, 0);
        const int linien = b.legen(modell::form(QStringLiteral("w1s1")), f.seite - 1, 0).second;
        EXPECT_EQ(spiel.linienMarkieren(), 2 * f.seite * linien);
        EXPECT_EQ(spiel.punkte(), 3 + 1 + 2 * f.seite * linien);
        spiel.linienLeeren();
        for (int x = 0; x < f.seite; ++x)
            for (int y = 0; y < f.seite; ++y)
                EXPECT_EQ(int(spiel.gitter()[std::size_t(x)][std::size_t(y)]),
                          b.z[std::size_t(x)][std::size_t(y)])
                    << x << "," << y;
    }
}

TEST_F(SpielRegeln, zellenAusserhalbDesBrettsBleibenUnberuehrt) {
    for (const QPoint z : {QPoint(-1, 0), QPoint(0, -1), QPoint(8, 0), QPoint(0, 8)})
        spiel.setzeZelle(z.x(), z.y(), zelleBelegt);
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    spiel.setzeZelle(7, 7, zelleBelegt);
    EXPECT_EQ(spiel.gitter()[7][7], zelleBelegt);
}

TEST_F(SpielRegeln, setBrettNimmtNurEinBrettDerselbenGroesse) {
    gtt voll(8, std::vector<std::uint8_t>(8, zelleBelegt));
    spiel.setBrett(neuesGitter(9));
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    gtt schief = voll;
    schief[3].pop_back();
    spiel.setBrett(schief);
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    spiel.setBrett(voll);
    EXPECT_EQ(spiel.gitter(), voll);
}

struct TZielFall {
    int level, seite;
    bool leichter;
    int levelmax;
};

TEST_F(SpielRegeln, dasZielFolgtLevelBrettModusUndLevelzahl) {
    for (const TZielFall f : {TZielFall{1, 8, false, 5}, TZielFall{3, 9, true, 5},
                              TZielFall{7, 10, false, 10}, TZielFall{10, 8, true, 10}}) {
        spiel.aufstellen({.level = f.level});
        spiel.setLevelmax(f.levelmax);
        spiel.setziel(f.seite, f.leichter);
        const int erwartet = modell::ziel(f.level, f.seite, f.leichter, f.levelmax);
        EXPECT_EQ(spiel.ziel(), erwartet);
        ASSERT_FALSE(hoerer.ziele.empty());
        EXPECT_EQ(hoerer.ziele.back(), erwartet);
        spiel.aufstellen({.level = f.level, .punkte = erwartet - 1});
        EXPECT_FALSE(spiel.geschafft());
        spiel.aufstellen({.level = f.level, .punkte = erwartet});
        EXPECT_TRUE(spiel.geschafft());
    }
}

// Level l of game g is dealt from l × 3 + g; random mode from the clock's ticks.
TEST_F(SpielRegeln, derLevelSaetAusLevelUndSpielnummer) {
    for (const auto& [level, nummer] : {std::pair{1, 12345}, {4, 0}, {10, 99999}}) {
        spiel.aufstellen({.level = level});
        spiel.setRandi(nummer);
        spiel.danach();
        EXPECT_EQ(zufall.RandSeed, std::uint32_t(level * 3 + nummer));
    }
    spiel.zufallSaeen(4242u);
    EXPECT_EQ(zufall.RandSeed, 4242u);
}

// The deal draws the set, then the colours, as the model does, deal after deal.
TEST_F(SpielRegeln, dieGabenFolgenDemGenerator) {
    spiel.setRandi(12345);
    spiel.danach();
    modell::TZufall z{12348};
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    for (int gabe = 0; gabe < 50; ++gabe) {
        const modell::TGabe g = modell::geben(z, merk, ix);
        EXPECT_EQ(spiel.satzWaehlen(), g.satz) << gabe;
        spiel.vorbereitung();
        EXPECT_EQ(spiel.merk(), g.satz);
        EXPECT_EQ(spiel.ix(), g.farbe) << gabe;
        EXPECT_EQ(spiel.weg(), 3);
        EXPECT_EQ(zufall.RandSeed, z.seed) << gabe;
    }
}

TEST_F(SpielRegeln, dieUhrZaehltAbDemErstenAbwurfUndMachtNachDerPauseWeiter) {
    const TDateTime sekunde = 1.0 / 86400;
    const TDateTime start = 45000.5;
    spiel.uhrStarten(start, false);
    EXPECT_EQ(hoerer.uhrStarts, 1);
    EXPECT_EQ(spiel.tdt(), start);
    EXPECT_EQ(spiel.Lzeit(start + 65 * sekunde), QStringLiteral("Zeit:  00:01:05  (Level 1)"));
    EXPECT_NEAR(spiel.tdtm(), 65 * sekunde, 1e-9);
    // Paused for ten minutes: the clock goes on from 1:05.
    spiel.nachpause(start + 665 * sekunde);
    EXPECT_EQ(spiel.Lzeit(start + 670 * sekunde), QStringLiteral("Zeit:  00:01:10  (Level 1)"));
    // A drop into the paused clock goes on as well.
    spiel.uhrStarten(start + 1000 * sekunde, true);
    EXPECT_EQ(spiel.Lzeit(start + 1001 * sekunde), QStringLiteral("Zeit:  00:01:11  (Level 1)"));
    spiel.uhrNullen();
    EXPECT_EQ(spiel.tdtm(), 0);
}

struct THandFall {
    const char* was;
    bool weiss, laeuft; // the press hit a see-through pixel; a drop was running
    bool trifft, hebt, loslassenZieht;
};

// Which press lifts a piece and which release drops it.
TEST_F(SpielRegeln, druckUndLoslassenDerHand) {
    for (const THandFall f : {THandFall{"aufDenStein", false, false, true, true, true},
                              THandFall{"daneben", true, false, false, false, false},
                              THandFall{"waehrendEinesAbwurfs", false, true, true, false, false}}) {
        SCOPED_TRACE(f.was);
        spiel.bruch();
        if (f.laeuft) {
            ASSERT_TRUE(spiel.loslassen());
            ASSERT_TRUE(spiel.akt());
        }
        EXPECT_EQ(spiel.druecken(f.weiss), f.trifft);
        if (f.trifft) {
            EXPECT_EQ(spiel.heben(), f.hebt);
        }
        if (f.hebt) spiel.festlegen();
        EXPECT_EQ(spiel.isdown(), f.hebt);
        if (f.laeuft) spiel.abgelegt();
        EXPECT_EQ(spiel.loslassen(), f.loslassenZieht);
        EXPECT_FALSE(spiel.isdown());
        EXPECT_FALSE(spiel.nicht());
    }
    EXPECT_TRUE(spiel.zeigerVerbergen());
    EXPECT_FALSE(spiel.zeigerVerbergen());
    EXPECT_TRUE(spiel.zeigerZeigen());
    EXPECT_FALSE(spiel.zeigerZeigen());
}

// ---- Whole levels, the steps in the order the main window takes them ----

// Which waiting piece fits: the board's side, the empty cells (all of them when frei is
// empty and voll false), the three slots' shapes with nullopt for a used slot.
struct TPasstFall {
    const char* name;
    int seite;
    bool voll;
    std::vector<QPoint> frei;
    std::array<std::optional<art>, 3> geber;
    int erwartet;
};

TEST_F(SpielRegeln, passtNenntDenErstenWartendenSteinDerIrgendwoPasst) {
    const auto a = [](art x) { return std::optional<art>(x); };
    const std::optional<art> leer;
    const std::vector<QPoint> loch{QPoint(3, 4)};
    const std::vector<QPoint> unten4{QPoint(2, 7), QPoint(3, 7), QPoint(4, 7), QPoint(5, 7)};
    const std::vector<QPoint> spalte10{QPoint(9, 6), QPoint(9, 7), QPoint(9, 8), QPoint(9, 9)};
    const std::vector<QPoint> quadrat{QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)};
    const TPasstFall faelle[] = {
        {"leeres Brett", 8, false, {}, {a(art::w2s2), a(art::w4s1), a(art::w1s1)}, 0},
        {"leeres Brett, Slot 0 benutzt", 8, false, {}, {leer, a(art::w4s1), a(art::w1s1)}, 1},
        {"leeres Brett, nur Slot 2", 8, false, {}, {leer, leer, a(art::w3s2mu)}, 2},
        {"kein Slot wartet", 8, false, {}, {leer, leer, leer}, -1},
        {"volles Brett", 8, true, {}, {a(art::w1s1), a(art::w1s1), a(art::w1s1)}, -1},
        {"ein Loch", 8, true, loch, {a(art::w2s2), a(art::w2s1), a(art::w1s1)}, 2},
        {"ein Loch, sein Stein benutzt", 8, true, loch, {a(art::w2s2), a(art::w1s2), leer}, -1},
        {"ein Loch, der Einer in Slot 0", 8, true, loch, {a(art::w1s1), a(art::w1s1), leer}, 0},
        {"vier unten", 8, true, unten4, {a(art::w1s4), a(art::w4s2lo), a(art::w4s1)}, 2},
        {"vier unten, drei passen", 8, true, unten4, {a(art::w2s2), a(art::w3s1), leer}, 1},
        {"10 x 10, Spalte rechts unten",
         10,
         true,
         spalte10,
         {a(art::w4s1), a(art::w1s4), a(art::w1s1)},
         1},
        {"10 x 10, Spalte zu kurz",
         10,
         true,
         spalte10,
         {a(art::w4s1), a(art::w2s2), a(art::w1s3)},
         2},
        {"10 x 10 leer, der breiteste", 10, false, {}, {leer, a(art::w4s2ro), leer}, 1},
        {"Quadrat oben links", 9, true, quadrat, {a(art::w3s1), a(art::w1s3), a(art::w2s2)}, 2},
    };
    for (const TPasstFall& f : faelle) {
        SCOPED_TRACE(f.name);
        spiel.brett(f.seite);
        if (f.voll)
            for (int x = 0; x < f.seite; ++x)
                for (int y = 0; y < f.seite; ++y) spiel.setzeZelle(x, y, zelleBelegt);
        for (const QPoint c : f.frei) spiel.setzeZelle(c.x(), c.y(), zelleLeer);
        spiel.keinerWartet();
        for (int k = 0; k < 3; ++k) {
            const auto& slot = f.geber[std::size_t(k)];
            if (!slot) continue;
            spiel.warten(k, *slot);
            EXPECT_TRUE(spiel.wartet(k)) << k;
        }
        EXPECT_EQ(spiel.passt(), f.erwartet);
    }
}

// A piece that went down no longer counts, nor does any after the dispenser is cleared; a
// slot dealt anew waits with its new shape.
TEST_F(SpielRegeln, passtFolgtDenGenommenenUndNeuGegebenenSlots) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) spiel.setzeZelle(x, y, zelleBelegt);
    spiel.setzeZelle(7, 0, zelleLeer);
    EXPECT_EQ(spiel.passt(), -1); // no piece dealt yet
    spiel.warten(0, art::w2s1);
    spiel.warten(1, art::w1s1);
    spiel.warten(2, art::w1s1);
    EXPECT_EQ(spiel.passt(), 1);
    spiel.genommen(1);
    EXPECT_FALSE(spiel.wartet(1));
    EXPECT_EQ(spiel.passt(), 2);
    spiel.genommen(2);
    EXPECT_EQ(spiel.passt(), -1);
    spiel.warten(0, art::w1s1);
    EXPECT_EQ(spiel.passt(), 0);
    spiel.keinerWartet();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(spiel.wartet(k)) << k;
    EXPECT_EQ(spiel.passt(), -1);
    // A slot number off the dispenser is no slot.
    spiel.warten(3, art::w1s1);
    spiel.warten(-1, art::w1s1);
    spiel.genommen(3);
    EXPECT_FALSE(spiel.wartet(3));
    EXPECT_EQ(spiel.passt(), -1);
}

struct TWahl {
    int seite = 8;
    bool leichter = true;
    int levelmax = 5;
    int nummer = 12345;
};

// Plays the game object as the main window does, without pictures and waits; the model
// chooses the moves and says what must come of them.
class SpielLevel : public SpielRegeln {
protected:
    TWahl wahl;
    modell::TBrett brett{8};
    modell::TZufall z;
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    std::array<bool, 3> wartet{};
    int erwartetePunkte = 0;
    bool abweichung = false;
    int gewonnen = 0, verloren = 0;
    TDateTime jetzt = 45000.0;
    bool uhrLaeuft = false;

    void waehlen(const TWahl& w) {
        wahl = w;
        spiel.brett(w.seite);
        spiel.setLevelmax(w.levelmax);
    }
    // The start button, or the game going on by itself (istaste false).
    void startClick(bool istaste) {
        if (spiel.oben()) {
            spiel.setRandi(wahl.nummer);
            spiel.danach();
        }
        spiel.startKlick(istaste);
        if (spiel.umschalten()) {
            spiel.levelBeginnen();
            if (!istaste) spiel.leeren();
            spiel.setziel(wahl.seite, wahl.leichter);
            brett = modell::TBrett(wahl.seite);
            erwartetePunkte = 0;
            z = modell::TZufall{std::uint32_t(spiel.level() * 3 + wahl.nummer)};
            merk = -1;
            uhrLaeuft = false;
            neu();
        } else if (!spiel.fertig()) {
            spiel.aufhoeren();
            spiel.setziel(wahl.seite, wahl.leichter);
        }
    }
    void neu() {
        const modell::TGabe g = modell::geben(z, merk, ix);
        const int n = spiel.satzWaehlen();
        spiel.vorbereitung();
        abweichung = abweichung || n != g.satz || spiel.ix() != g.farbe;
        wartet = {true, true, true};
        if (!passt()) ende();
    }
    std::array<QString, 3> formen() const {
        const auto s = modell::satz(spiel.merk());
        return {QLatin1String(s[0]), QLatin1String(s[1]), QLatin1String(s[2])};
    }
    bool passt() const {
        const auto f = formen();
        for (std::size_t k = 0; k < 3; ++k) {
            if (!wartet[k]) continue;
            const modell::TForm fm = modell::form(f[k]);
            if (spiel.irgendwo(matrix(fm), fm.w, fm.s)) return true;
        }
        return false;
    }
    void ende() {
        if (spiel.ende()) ++verloren;
    }
    // One move of the model's choice: false when none is left or the level is over.
    bool zug(bool gut) {
        if (!spiel.lauf() || spiel.endeda()) return false;
        const auto f = formen();
        const auto zug =
            gut ? modell::guterZug(brett, f, wartet) : modell::ersterZug(brett, f, wartet);
        if (!zug) return false;
        const modell::TForm fm = modell::form(f[std::size_t(zug->slot)]);
        const auto [zellen, linien] = brett.legen(fm, zug->zelle.x(), zug->zelle.y());
        erwartetePunkte += zellen + 2 * brett.n * linien;
        // myMouseDown, myMouseUp
        if (!spiel.druecken(false) || !spiel.heben()) return false;
        spiel.festlegen();
        spiel.setOk(true);
        if (!spiel.loslassen()) return false;
        if (!spiel.einzel(matrix(fm), fm.w, fm.s, zug->zelle.x(), zug->zelle.y())) {
            abweichung = true;
            return false;
        }
        spiel.ablegen(matrix(fm), fm.w, fm.s, zug->zelle.x(), zug->zelle.y());
        wartet[std::size_t(zug->slot)] = false;
        // testen
        if (spiel.linienMarkieren() != 0) spiel.linienLeeren();
        for (int x = 0; x < brett.n; ++x)
            for (int y = 0; y < brett.n; ++y)
                abweichung = abweichung || int(spiel.gitter()[std::size_t(x)][std::size_t(y)]) !=
                                               brett.z[std::size_t(x)][std::size_t(y)];
        abweichung = abweichung || spiel.punkte() != erwartetePunkte;
        jetzt += 3.0 / 86400;
        if (!uhrLaeuft) {
            spiel.uhrStarten(jetzt, false);
            uhrLaeuft = true;
        }
        makepunkte();
        spiel.gezogen();
        if (!spiel.fertig() && spiel.nur() && spiel.einerWeniger() == 0) neu();
        if (!spiel.fertig() && spiel.nur() && spiel.weg() > 0 && !passt()) ende();
        spiel.abgelegt();
        return true;
    }
    void makepunkte() {
        if (!spiel.geschafft()) return;
        (void)spiel.Lzeit(jetzt);
        uhrLaeuft = false;
        if (spiel.letzterLevel()) spiel.spielKomplett();
        spiel.levelGeschafft();
        ++gewonnen;
        spiel.nachLevelende();
        startClick(false);
    }
    // Plays until the level has ended, won or lost.
    void levelSpielen(bool gut) {
        const int vorher = gewonnen + verloren;
        for (int n = 0; n < 500 && gewonnen + verloren == vorher && zug(gut); ++n) {}
    }
    // The repeat button after a lost level.
    void wiederholen() {
        spiel.wiederholen();
        makepunkte();
        startClick(false);
    }
};

TEST_F(SpielLevel, einGewonnenerLevelFuehrtZumNaechsten) {
    waehlen({});
    startClick(true);
    ASSERT_TRUE(spiel.lauf());
    EXPECT_EQ(spiel.ziel(), modell::ziel(1, 8, true, 5));
    levelSpielen(true);
    ASSERT_EQ(gewonnen, 1);
    EXPECT_EQ(verloren, 0);
    EXPECT_FALSE(abweichung);
    // Level 2 runs from its own seed, at 0 points on an empty board.
    EXPECT_TRUE(spiel.lauf());
    EXPECT_EQ(spiel.level(), 2);
    EXPECT_EQ(spiel.punkte(), 0);
    EXPECT_FALSE(spiel.fertig());
    EXPECT_FALSE(spiel.komplett());
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    EXPECT_EQ(spiel.ziel(), modell::ziel(2, 8, true, 5));
    EXPECT_GT(spiel.tdtm(), 0);
}

TEST_F(SpielLevel, nichtsGehtMehrVerliertDenLevel) {
    waehlen({.leichter = false});
    startClick(true);
    levelSpielen(false);
    ASSERT_EQ(verloren, 1);
    EXPECT_EQ(gewonnen, 0);
    EXPECT_FALSE(abweichung);
    EXPECT_TRUE(spiel.endeda());
    EXPECT_FALSE(spiel.durch());
    EXPECT_EQ(spiel.level(), 1);
    EXPECT_LT(spiel.punkte(), spiel.ziel());
    // No piece that still waits has a place, by the model.
    const auto f = formen();
    for (std::size_t k = 0; k < 3; ++k)
        if (wartet[k]) {
            EXPECT_TRUE(brett.plaetze(modell::form(f[k])).empty()) << k;
        }
    // A second loss of the same level is not another end.
    EXPECT_FALSE(spiel.ende());
}

// The repeat starts the same level over: same seed, same first set, 0 points, empty board.
TEST_F(SpielLevel, dieWiederholungBeginntDenLevelVonVorn) {
    waehlen({});
    startClick(true);
    const int ersterSatz = spiel.merk();
    const std::array<int, 3> ersteFarben = spiel.ix();
    levelSpielen(false);
    ASSERT_EQ(verloren, 1);
    wiederholen();
    EXPECT_TRUE(spiel.lauf());
    EXPECT_FALSE(spiel.endeda());
    EXPECT_EQ(spiel.level(), 1);
    EXPECT_EQ(spiel.punkte(), 0);
    EXPECT_EQ(spiel.gitter(), neuesGitter(8));
    EXPECT_EQ(spiel.merk(), ersterSatz);
    EXPECT_EQ(spiel.ix(), ersteFarben);
    levelSpielen(true);
    EXPECT_EQ(gewonnen, 1);
    EXPECT_FALSE(abweichung);
}

struct TGanzesSpiel {
    const char* name;
    TWahl wahl;
};
void PrintTo(const TGanzesSpiel& g, std::ostream* os) {
    *os << g.name;
}
class SpielGanz : public SpielLevel, public ::testing::WithParamInterface<TGanzesSpiel> {};

// Every level won: the game is complete, back at level 1, and stands idle.
TEST_P(SpielGanz, jederLevelGewonnenMachtDasSpielKomplett) {
    const TGanzesSpiel& g = GetParam();
    waehlen(g.wahl);
    startClick(true);
    for (int l = 1; l <= g.wahl.levelmax; ++l) {
        ASSERT_EQ(spiel.level(), l);
        ASSERT_EQ(spiel.ziel(), modell::ziel(l, g.wahl.seite, g.wahl.leichter, g.wahl.levelmax));
        levelSpielen(true);
        ASSERT_EQ(verloren, 0) << "level " << l;
        ASSERT_EQ(gewonnen, l);
    }
    EXPECT_FALSE(abweichung);
    EXPECT_TRUE(spiel.komplett());
    EXPECT_FALSE(spiel.lauf());
    EXPECT_TRUE(spiel.fertig());
    EXPECT_EQ(spiel.level(), 1);
    EXPECT_EQ(spiel.punkte(), 0);
    // The next game by the button is no longer complete.
    startClick(true);
    EXPECT_TRUE(spiel.lauf());
    EXPECT_FALSE(spiel.komplett());
}

INSTANTIATE_TEST_SUITE_P(Faelle, SpielGanz,
                         ::testing::Values(TGanzesSpiel{"fuenfLevelLeichter", {}},
                                           TGanzesSpiel{"zehnLevelAnstrengend9",
                                                        {9, false, 10, 777}},
                                           TGanzesSpiel{"fuenfLevel10", {10, true, 5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's stop in a level: back to level 1 at 0 points, the time forgotten.
TEST_F(SpielLevel, neuImLevelSetztAufLevel1Zurueck) {
    waehlen({});
    startClick(true);
    levelSpielen(true);
    ASSERT_EQ(spiel.level(), 2);
    zug(true);
    ASSERT_GT(spiel.punkte(), 0);
    startClick(true);
    EXPECT_FALSE(spiel.lauf());
    EXPECT_FALSE(spiel.durch());
    EXPECT_EQ(spiel.level(), 1);
    EXPECT_EQ(spiel.punkte(), 0);
    EXPECT_EQ(spiel.tdtm(), 0);
    EXPECT_EQ(spiel.ziel(), modell::ziel(1, 8, true, 5));
}

} // namespace
