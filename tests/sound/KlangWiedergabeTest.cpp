// The sound output's rules, against an audio side that plays nothing: when players are
// made, which sound plays, what ends a synchronous wait. Waits are ordered by Qt's own
// timers, not measured by a stopwatch.
#include "platform/dienste/KlangWiedergabe.h"
#include "platform/dienste/Takt.h"
#include "platform/dienste/Umgebung.h"
#include "support/Programm.h"
#include "support/ScheinGeraet.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QStringList alleKlaenge{"a1",    "aus",   "bump", "down", "ende", "endex",
                              "error", "joker", "ok",   "pow",  "tst"};

// A timer that only records that it has fired.
struct TMarke {
    explicit TMarke(int ms) {
        uhr.setSingleShot(true);
        uhr.setTimerType(Qt::PreciseTimer);
        QObject::connect(&uhr, &QTimer::timeout, [this] { abgelaufen = true; });
        uhr.start(ms);
    }
    QTimer uhr;
    bool abgelaufen = false;
};

// Lets events run until `ms` have passed.
void ruhen(int ms) {
    TZeitleiste leiste;
    TTakt(leiste).warten(ms);
}

// The output over an audio side that says "an output" or not; waits take no time unless a
// test paces them for real.
struct TAufbau {
    explicit TAufbau(bool da, double faktor = 0) : geraet(da) {
        takt.faktor = faktor;
        leiste.aufzeichnen = true;
    }
    TZeitleiste leiste;
    TTakt takt{leiste};
    TScheinGeraet geraet;
    TKlangWiedergabe k{takt, geraet};
};

TEST(KlangWiedergabe, kenntJedenKlangUndSeineLaengeAusDenWaveKoepfen) {
    TAufbau a(false, 1);
    EXPECT_EQ(a.k.namen(), alleKlaenge);
    EXPECT_EQ(a.k.laenge(QStringLiteral("AUS")), 293);
    EXPECT_EQ(a.k.laenge(QStringLiteral("tst")), 37);
    EXPECT_EQ(a.k.laenge(QStringLiteral("Ende")), 1783);
    EXPECT_EQ(a.k.laenge(QStringLiteral("a1")), 31);
    EXPECT_EQ(a.k.laenge(QStringLiteral("nix")), -1);
}

TEST(KlangWiedergabe, ohneAusgabeEntstehtKeinSpielerUndJedesAbspielenFragtNeu) {
    TAufbau a(false);
    for (const QString& n : alleKlaenge) a.k.spielen(n, n.size() % 2);
    EXPECT_EQ(a.geraet.fragen, alleKlaenge.size());
    EXPECT_TRUE(a.geraet.quellen.isEmpty());
    EXPECT_EQ(a.k.spieler(), 0);
    EXPECT_FALSE(a.k.geraetGefunden());
}

TEST(KlangWiedergabe, derErsteKlangFragtNachDerAusgabeUndLaedtAlleKlaengeAufEinmal) {
    TAufbau a(true, 1);
    EXPECT_EQ(a.geraet.fragen, 0) << "the start waits for no sound server";
    EXPECT_EQ(a.k.spieler(), 0);
    a.k.spielen(QStringLiteral("tst"), false);
    QStringList soll;
    for (const QString& n : alleKlaenge) soll << ":/sounds/" + n + ".wav";
    EXPECT_EQ(a.geraet.quellen, soll);
    EXPECT_EQ(a.k.spieler(), alleKlaenge.size());
    EXPECT_EQ(a.k.bereit(), alleKlaenge.size());
    EXPECT_EQ(a.geraet.protokoll, QStringList{"tst spielen"});
}

TEST(KlangWiedergabe, eineSpaeterErscheinendeAusgabeDientAbDemNaechstenKlang) {
    TAufbau a(false);
    a.k.spielen(QStringLiteral("tst"), false);
    a.geraet.da = true;
    a.k.spielen(QStringLiteral("OK"), false);
    EXPECT_TRUE(a.k.geraetGefunden());
    EXPECT_EQ(a.k.spieler(), alleKlaenge.size());
    EXPECT_EQ(a.geraet.protokoll, QStringList{"ok spielen"});
}

TEST(KlangWiedergabe, eineVerschwindendeAusgabeLaesstEsStummWeiterlaufen) {
    TAufbau a(true, 1);
    a.k.spielen(QStringLiteral("joker"), false);
    a.geraet.da = false;
    a.k.spielen(QStringLiteral("ok"), false);
    // Silence is not waited for: the close's synchronous "aus" returns at once.
    TMarke frist(100);
    a.k.spielen(QStringLiteral("aus"), true);
    EXPECT_FALSE(frist.abgelaufen);
    EXPECT_TRUE(a.leiste.nur(TZeitEintrag::TArt::klangWarten).empty());
    EXPECT_EQ(a.geraet.protokoll, (QStringList{"joker spielen", "joker stoppen"}));
    EXPECT_FALSE(a.k.geraetGefunden());
}

TEST(KlangWiedergabe, einNeuerKlangOderEinHaltBeendetDenLaufenden) {
    TAufbau a(true);
    a.k.spielen(QStringLiteral("A1"), false);
    a.k.spielen(QStringLiteral("pow"), false);
    a.k.stoppen();
    a.k.stoppen();
    a.k.spielen(QStringLiteral("pow"), false);
    // An unknown name plays nothing, but as a new request it ends the sound playing.
    a.k.spielen(QStringLiteral("gibtsnicht"), false);
    EXPECT_EQ(a.geraet.protokoll, (QStringList{"a1 spielen", "a1 stoppen", "pow spielen",
                                               "pow stoppen", "pow spielen", "pow stoppen"}));
}

TEST(KlangWiedergabe, nachSeinerLaengeHaeltEinSpielerAnDamitKeinStromOffenBleibt) {
    TAufbau a(true, 1);
    a.k.spielen(QStringLiteral("tst"), true);
    // The synchronous wait is over, the sound's tail may still be on its way.
    EXPECT_EQ(a.geraet.protokoll, QStringList{"tst spielen"});
    ruhen(37 + TKlangWiedergabe::nachlaufMs + 200);
    EXPECT_EQ(a.geraet.protokoll, (QStringList{"tst spielen", "tst stoppen"}));
    a.k.spielen(QStringLiteral("ok"), false);
    EXPECT_EQ(a.geraet.protokoll.last(), QStringLiteral("ok spielen"))
        << "tst is not stopped twice";
}

TEST(KlangWiedergabe, synchronesAbspielenWartetDieLaengeDesKlangsUndLaesstEreignisseLaufen) {
    TZeitleiste leiste;
    leiste.aufzeichnen = true;
    TTakt takt(leiste); // real pacing
    TScheinGeraet geraet(true);
    TKlangWiedergabe k(takt, geraet);
    bool unterwegs = false;
    QTimer::singleShot(0, [&] { unterwegs = true; });
    TMarke vorher(100), nachher(1000);
    k.spielen(QStringLiteral("POW"), true); // 164 ms
    EXPECT_TRUE(unterwegs) << "events did not run during the wait";
    EXPECT_TRUE(vorher.abgelaufen);
    EXPECT_FALSE(nachher.abgelaufen);
    EXPECT_EQ(leiste.eintraege,
              (std::vector<TZeitEintrag>{{TZeitEintrag::TArt::klangWarten, 164, "pow"}}));
}

struct TEndeFall {
    const char* was;
    const char* endet; // the player that signals its end during the wait of "error"
    bool fruehesEnde;
};

void PrintTo(const TEndeFall& f, std::ostream* os) {
    *os << f.was;
}

class KlangWiedergabeEndSignal : public ::testing::TestWithParam<TEndeFall> {};

TEST_P(KlangWiedergabeEndSignal, nurDasEigeneEndeDesErwartetenKlangsBeendetDasWartenFrueher) {
    TAufbau a(true, 1);
    QTimer::singleShot(30, [&] { a.geraet.von(QLatin1String(GetParam().endet))->enden(); });
    TMarke spaeter(300);
    a.k.spielen(QStringLiteral("error"), true); // 451 ms
    EXPECT_EQ(spaeter.abgelaufen, !GetParam().fruehesEnde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KlangWiedergabeEndSignal,
                         ::testing::Values(TEndeFall{"seinEigenes", "error", true},
                                           TEndeFall{"einAnderes", "tst", false}),
                         [](const auto& info) { return std::string(info.param.was); });

TEST(KlangWiedergabe, einNeuerKlangOderEinHaltBeendetEinSynchronesWarten) {
    TAufbau a(true, 1);
    // While "ENDE" (1.8 s) is waited for, "TST" replaces it; the wait ends before a timer
    // at one second fires.
    TMarke eineSekunde(1000);
    QTimer::singleShot(10, [&] { a.k.spielen(QStringLiteral("tst"), false); });
    a.k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde.abgelaufen);
    QTimer::singleShot(10, [&] { a.k.stoppen(); });
    a.k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde.abgelaufen);
    EXPECT_EQ(a.geraet.protokoll, (QStringList{"ende spielen", "ende stoppen", "tst spielen",
                                               "tst stoppen", "ende spielen", "ende stoppen"}));
}

TEST(KlangWiedergabe, aufNullGetaktetWartetNichts) {
    TAufbau a(true);
    TMarke spaeter(1000);
    a.k.spielen(QStringLiteral("ENDE"), true);
    EXPECT_FALSE(spaeter.abgelaufen);
}

// While the audio side is still finding out whether there is an output, a play that is not
// waited for returns at once: its sound alone is loaded and handed over (the audio side lets
// it sound once an output turns out to exist), and the answer decides what stays.
struct TOffenFall {
    const char* was;
    bool da;               // the answer
    QStringList schritte;  // "name": play; "name!": play and wait; "stopp"; "antwort"
    QStringList protokoll; // what the players were told, to the end
    bool gefunden;
};

void PrintTo(const TOffenFall& f, std::ostream* os) {
    *os << f.was;
}

class KlangWiedergabeOffen : public ::testing::TestWithParam<TOffenFall> {};

TEST_P(KlangWiedergabeOffen, einKlangOhneWartenWirdSofortUebergebenUndDieAntwortEntscheidet) {
    const TOffenFall& f = GetParam();
    TAufbau a(f.da);
    a.geraet.offen = true;
    a.k.spielen(QStringLiteral("aus"), false);
    EXPECT_EQ(a.geraet.protokoll, QStringList{"aus spielen"}) << "handed over at once";
    EXPECT_EQ(a.geraet.quellen, QStringList{":/sounds/aus.wav"}) << "only its own sound loaded";
    EXPECT_FALSE(a.k.geraetGefunden()) << "no output known yet";
    for (const QString& s : f.schritte) {
        if (s == QLatin1String("antwort"))
            a.geraet.antworten();
        else if (s == QLatin1String("stopp"))
            a.k.stoppen();
        else
            a.k.spielen(s.endsWith('!') ? s.chopped(1) : s, s.endsWith('!'));
    }
    EXPECT_EQ(a.geraet.protokoll, f.protokoll);
    EXPECT_EQ(a.k.geraetGefunden(), f.gefunden);
    // With an output every sound is loaded; without one, none stays.
    EXPECT_EQ(a.k.spieler(), f.gefunden ? alleKlaenge.size() : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KlangWiedergabeOffen,
    ::testing::Values(
        TOffenFall{"eineAusgabe", true, {"antwort"}, {"aus spielen"}, true},
        TOffenFall{"keineAusgabe", false, {"antwort"}, {"aus spielen", "aus stoppen"}, false},
        // The answer came after a newer request that was handed over too.
        TOffenFall{"einNeuererKlangDavor",
                   true,
                   {"tst", "antwort"},
                   {"aus spielen", "aus stoppen", "tst spielen"},
                   true},
        TOffenFall{
            "einHaltDavor", false, {"stopp", "antwort"}, {"aus spielen", "aus stoppen"}, false},
        // A play that is waited for asks for its own answer: none, so the sound loaded ahead
        // goes at once, and the late answer to the open question changes nothing.
        TOffenFall{"einSynchronerDanach",
                   false,
                   {"tst!", "antwort"},
                   {"aus spielen", "aus stoppen"},
                   false},
        TOffenFall{"einSynchronerMitAusgabe",
                   true,
                   {"tst!", "antwort"},
                   {"aus spielen", "aus stoppen", "tst spielen"},
                   true}),
    [](const auto& info) { return std::string(info.param.was); });

TEST(KlangWiedergabe, einUebergebenerKlangHaeltErstNachSeinerLaengeAbDerAntwortAn) {
    TAufbau a(true, 1);
    a.geraet.offen = true;
    a.k.spielen(QStringLiteral("tst"), false); // 37 ms
    ruhen(200);
    a.geraet.antworten();
    ruhen(100);
    EXPECT_EQ(a.geraet.protokoll, QStringList{"tst spielen"}) << "stopped before it could end";
    ruhen(37 + TKlangWiedergabe::nachlaufMs + 100);
    EXPECT_EQ(a.geraet.protokoll, (QStringList{"tst spielen", "tst stoppen"}));
}

TEST(KlangWiedergabe, dieDiensteKennenKeineAusgabeBisEineEingesetztIst) {
    TTestUmgebung test;
    TUmgebung& umg = test.umg;
    umg.takt.faktor = 0;
    {
        TKlangWiedergabe k(umg);
        k.spielen(QStringLiteral("tst"), false);
        EXPECT_EQ(k.spieler(), 0);
        EXPECT_FALSE(k.geraetGefunden());
    }
    auto geraet = std::make_unique<TScheinGeraet>(true);
    TScheinGeraet& g = *geraet;
    umg.klangGeraet = std::move(geraet);
    TKlangWiedergabe k(umg);
    k.spielen(QStringLiteral("tst"), false);
    EXPECT_EQ(g.protokoll, QStringList{"tst spielen"});
}

} // namespace
