// A drag step, the move with the repaint it causes, and a whole seeded game of ten levels
// played by the scripted player, waits paced to zero.
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/dienste/Timer.h"
#include "support/Hand.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program on a desktop of its own, slid in, a game of ten levels started.
struct TLauf {
    TTestProgramm t;
    THand hand{t};
    TForm1* f1 = t.anwendung->Form1();

    explicit TLauf(int levelzahl = 5) {
        f1->show();
        for (int i = 0; i < 100 && f1->Top() != f1->bis; ++i) f1->Timer1->OnTimer();
        f1->Radio8->setcheck(levelzahl == 10);
        f1->Edit1->setText(QStringLiteral("12345"));
        t.umg().zeitleiste.aufzeichnen = false;
        hand.klicken(f1->start);
    }
};

// Counts the paint events of one widget.
struct TMaler : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

void BM_ziehschritt(benchmark::State& state) {
    TLauf l;
    teile* p = l.f1->aoi[1];
    l.hand.aufnehmen(p, p->pos() + QPoint(-200, 0));
    QCoreApplication::processEvents();
    const QPoint mitte = p->pos() + THand::griff(p);
    TMaler maler;
    p->installEventFilter(&maler);
    int i = 0;
    for (auto _ : state) {
        // To and fro by one pixel, diagonally: every step moves the piece.
        const int d = (i++ & 1) ? 1 : 0;
        l.hand.bewegen(l.f1, mitte + QPoint(d, d));
        QCoreApplication::processEvents();
    }
    p->removeEventFilter(&maler);
    state.counters["paints/step"] =
        benchmark::Counter(double(maler.n) / double(state.iterations()));
    l.hand.loslassen(l.f1);
}
BENCHMARK(BM_ziehschritt)->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_ganzesSpiel(benchmark::State& state) {
    int zuege = 0, levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<TLauf>(10);
        TDialoge dialoge(l->hand);
        TSpieler spieler(l->hand, dialoge, true);
        state.ResumeTiming();
        zuege = spieler.spielen();
        state.PauseTiming();
        levels = dialoge.levelenden;
        if (l->f1->spiel().lauf() || levels != 10) state.SkipWithError("the game did not complete");
        l.reset();
        state.ResumeTiming();
    }
    state.counters["drops"] = zuege;
    state.counters["levels"] = levels;
}
BENCHMARK(BM_ganzesSpiel)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
