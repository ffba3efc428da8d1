// The fit test and a whole deal, as a turn needs them.
#include "platform/dienste/Umgebung.h"
#include "support/FestesSystem.h"
#include "windows/Anwendung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The windows on a desktop of the benchmark's own, waits paced to zero.
struct TBankFenster {
    QTemporaryDir ordner;
    TAnwendung anwendung{std::make_unique<TFestesSystem>(ordner.path())};
    TUmgebung& umg = anwendung.umg;
    TForm1& form1 = (anwendung.erzeugen(), *anwendung.Form1());
    TBankFenster() { umg.takt.faktor = 0; }
};

// A 10 x 10 board full but for a diagonal of holes: no piece of more than one cell fits, so
// every piece is scanned to the end.
void fastVoll(TForm1& f) {
    f.makefeld(10);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) f.spiel().setzeZelle(x, y, x == y ? zelleLeer : zelleBelegt);
}

void BM_passtFastVoll(benchmark::State& state) {
    TBankFenster s;
    fastVoll(s.form1);
    const art formen[3] = {art::w2s2, art::w4s2lo, art::w3s2luru};
    for (int k = 0; k < 3; ++k) {
        s.form1.makeEins(s.form1.aoi[std::size_t(k)], formen[k], 0x000000FF);
        s.form1.aoi[std::size_t(k)]->show();
    }
    for (auto _ : state) benchmark::DoNotOptimize(s.form1.passt());
}
BENCHMARK(BM_passtFastVoll);

void BM_neuGanzerSatz(benchmark::State& state) {
    TBankFenster s;
    s.form1.makefeld(10);
    s.umg.zufall.RandSeed = 12348;
    for (auto _ : state) s.form1.neu(nullptr);
}
BENCHMARK(BM_neuGanzerSatz);
} // namespace
