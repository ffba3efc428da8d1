// Listening to recordings, on recordings put together here from made-up sounds at known
// places, so every expected start and length is known beforehand.
#include "support/Hoeren.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using hoeren::TGehoert;
using hoeren::TSpur;
using hoeren::TVorlage;

constexpr int aufnahmeRate = 44100;

// A sound of `ms` milliseconds at `rate`, faded in and out over 3 ms.
TSpur klang(int rate, double ms, auto welle) {
    TSpur s{rate, std::vector<float>(size_t(rate * ms / 1000))};
    const double n = double(s.proben.size()), rampe = rate * 0.003;
    for (size_t i = 0; i < s.proben.size(); ++i) {
        const double t = double(i) / rate;
        const double huelle = std::min({1.0, double(i) / rampe, (n - double(i)) / rampe});
        s.proben[i] = float(0.5 * huelle * welle(t));
    }
    return s;
}

const double pi2 = 2 * std::numbers::pi;

// Three sounds that differ as the game's do: in pitch, in kind, and in rate.
std::vector<TVorlage> vorlagen() {
    return {
        {"sweep", klang(11025, 150, [](double t) { return std::sin(pi2 * (500 + 3000 * t) * t); })},
        {"akkord", klang(44100, 250,
                         [](double t) {
                             return 0.5 * std::sin(pi2 * 300 * t) + 0.5 * std::sin(pi2 * 450 * t);
                         })},
        {"pieps", klang(22050, 40, [](double t) { return std::sin(pi2 * 1200 * t); })},
        // Two tones with 40 ms of silence between: to the energy, two stretches.
        {"doppel", klang(44100, 140,
                         [](double t) {
                             return t < 0.05   ? std::sin(pi2 * 700 * t)
                                    : t < 0.09 ? 0.0
                                               : std::sin(pi2 * 900 * t);
                         })},
    };
}

const TSpur& von(const std::vector<TVorlage>& v, const char* name) {
    for (const TVorlage& x : v)
        if (x.name == QLatin1String(name)) return x.spur;
    throw std::out_of_range(name);
}

// A recording: silence with sounds laid in at their places, each cut after `ms` if given.
struct TStueck {
    const char* name;
    double beiMs;
    double bisMs = 1e9; // cut this long after its start
};

TSpur aufnahme(double laengeMs, const std::vector<TStueck>& stuecke) {
    const auto v = vorlagen();
    TSpur a{aufnahmeRate, std::vector<float>(size_t(aufnahmeRate * laengeMs / 1000))};
    for (const TStueck& s : stuecke) {
        const TSpur k = hoeren::umrechnen(von(v, s.name), aufnahmeRate);
        const size_t beginn = size_t(s.beiMs * aufnahmeRate / 1000);
        const size_t n = std::min(k.proben.size(), size_t(s.bisMs * aufnahmeRate / 1000));
        for (size_t i = 0; i < n && beginn + i < a.proben.size(); ++i)
            a.proben[beginn + i] = k.proben[i];
    }
    return a;
}

struct TErwartet {
    const char* name;
    double beginnMs, dauerMs;
};

struct TFall {
    const char* was;
    double laengeMs;
    std::vector<TStueck> stuecke;
    std::vector<TErwartet> soll;
};

void PrintTo(const TFall& f, std::ostream* os) {
    *os << f.was;
}

class Hoeren : public ::testing::TestWithParam<TFall> {};

TEST_P(Hoeren, nenntJedenKlangMitSeinemBeginnUndWieLangerZuHoerenWar) {
    const TFall& f = GetParam();
    const auto g = hoeren::hoeren(aufnahme(f.laengeMs, f.stuecke), vorlagen());
    ASSERT_EQ(g.size(), f.soll.size()) << hoeren::beschreiben(g).toStdString();
    for (size_t i = 0; i < g.size(); ++i) {
        SCOPED_TRACE(hoeren::beschreiben(g).toStdString());
        EXPECT_EQ(g[i].name, QLatin1String(f.soll[i].name));
        EXPECT_NEAR(g[i].beginnMs, f.soll[i].beginnMs, 2);
        EXPECT_NEAR(g[i].dauerMs, f.soll[i].dauerMs, 8);
        EXPECT_GT(g[i].guete, 0.9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Hoeren,
    ::testing::Values(
        TFall{"stille", 500, {}, {}},
        TFall{"ganzeKlaengeMitPausen",
              1000,
              {{"pieps", 100}, {"sweep", 300}, {"akkord", 600}},
              {{"pieps", 100, 40}, {"sweep", 300, 150}, {"akkord", 600, 250}}},
        TFall{"abgeschnitten", 600, {{"akkord", 100, 90}}, {{"akkord", 100, 90}}},
        // The second begins exactly where the first breaks off, with no pause between.
        TFall{"ersetzt",
              800,
              {{"akkord", 100, 120}, {"sweep", 220}, {"pieps", 370}},
              {{"akkord", 100, 120}, {"sweep", 220, 150}, {"pieps", 370, 40}}},
        // Its second part is a stretch of its own, and still the same sound.
        TFall{"stilleImKlang", 600, {{"doppel", 100}}, {{"doppel", 100, 140}}},
        TFall{"zweimalDasselbe",
              800,
              {{"sweep", 100, 60}, {"sweep", 160}},
              {{"sweep", 100, 60}, {"sweep", 160, 150}}}),
    [](const auto& info) { return std::string(info.param.was); });

TEST(HoerenUnbekannt, einKlangDerKeinerVonIhnenIstWirdMarkiert) {
    TSpur a{aufnahmeRate, std::vector<float>(aufnahmeRate / 2)};
    // A deterministic rustle from 100 to 200 ms, like nothing of the sounds given.
    std::uint32_t saat = 1;
    for (size_t i = aufnahmeRate / 10; i < aufnahmeRate / 5; ++i) {
        saat = saat * 1664525u + 1013904223u;
        a.proben[i] = float(int(saat >> 16) - 32768) / 65536.0f;
    }
    const auto g = hoeren::hoeren(a, vorlagen());
    ASSERT_EQ(g.size(), 1u) << hoeren::beschreiben(g).toStdString();
    EXPECT_EQ(g[0].name, QStringLiteral("?"));
    EXPECT_NEAR(g[0].beginnMs, 100, 2);
    EXPECT_NEAR(g[0].dauerMs, 100, 8);
}

TEST(HoerenEinsaetze, klangstreckenNachDerEnergieUeberbrueckenKurzeLuecken) {
    const TSpur a =
        aufnahme(1000, {{"akkord", 100}, {"pieps", 400}, {"pieps", 500}, {"pieps", 550}});
    const auto e = hoeren::einsaetze(a);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e[0].beginnMs, 100, 2);
    EXPECT_NEAR(e[0].endeMs, 350, 3);
    EXPECT_NEAR(e[1].beginnMs, 400, 2) << "50 ms of silence part two stretches";
    EXPECT_NEAR(e[1].endeMs, 440, 3);
    EXPECT_NEAR(e[2].beginnMs, 500, 2);
    EXPECT_NEAR(e[2].endeMs, 590, 3) << "a gap of 10 ms is bridged";
}

TEST(HoerenSpur, abtastwerteAusBytesUndDateien) {
    QByteArray roh;
    for (const qint16 v : {qint16(0), qint16(16384), qint16(-32768), qint16(32767)}) {
        char b[2];
        qToLittleEndian(v, b);
        roh.append(b, 2);
    }
    const TSpur s = hoeren::ausRoh(roh, 8000);
    EXPECT_EQ(s.rate, 8000);
    EXPECT_EQ(s.proben, (std::vector<float>{0.0f, 0.5f, -1.0f, 32767 / 32768.0f}));
    EXPECT_DOUBLE_EQ(s.dauerMs(), 0.5);
    EXPECT_TRUE(hoeren::ausWave("RIFF....WAVEjunk").proben.empty());
}

TEST(HoerenSpur, eineAndereRateBehaeltLaengeUndWellenform) {
    const TSpur t = klang(11025, 100, [](double x) { return std::sin(pi2 * 250 * x); });
    for (const int rate : {44100, 22050, 8000}) {
        const TSpur u = hoeren::umrechnen(t, rate);
        EXPECT_NEAR(u.dauerMs(), 100, 0.2) << rate;
        // Away from the fades the samples still follow the sine.
        const size_t mitte = size_t(rate * 0.051);
        EXPECT_NEAR(u.proben[mitte], 0.5 * std::sin(pi2 * 250 * 0.051), 0.03) << rate;
    }
}

} // namespace
