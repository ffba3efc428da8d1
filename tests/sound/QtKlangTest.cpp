// The real sound output, here without an audio device: every sound preloaded, nothing
// hangs, nothing throws, a synchronous play returns.
#include "platform/QtKlang.h"
#include "platform/Takt.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs fn until it returns true, handling events meanwhile; a guard timer ends a wait that
// would hang.
template <class F> void bisAbwarten(F fertig) {
    bool waechter = false;
    const QObject bereich; // ends the guard with this wait
    QTimer::singleShot(5000, &bereich, [&] { waechter = true; });
    while (!fertig() && !waechter)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

class QtKlang : public ::testing::Test {
protected:
    // Qt's sample cache loses the samples of a sound effect destroyed while they still load
    // (the leak checker of the checked build reports them), so the output goes only once
    // everything is loaded.
    void TearDown() override {
        if (!FKlang) return;
        bisAbwarten([this] { return FKlang->bereit() == FKlang->namen().size(); });
        FKlang.reset();
    }
    TQtKlang& klang() {
        if (!FKlang) FKlang.emplace(takt);
        return *FKlang;
    }

    TTakt takt; // real pacing unless a test sets it
    std::optional<TQtKlang> FKlang;
};

TEST_F(QtKlang, PreloadsEverySoundWithItsLength) {
    TQtKlang& k = klang();
    const QStringList soll{"a1",    "aus",   "bump", "down", "ende", "endex",
                           "error", "joker", "ok",   "pow",  "tst"};
    EXPECT_EQ(k.namen(), soll);
    EXPECT_EQ(k.laenge(QStringLiteral("AUS")), 293);
    EXPECT_EQ(k.laenge(QStringLiteral("tst")), 37);
    EXPECT_EQ(k.laenge(QStringLiteral("Ende")), 1783);
    EXPECT_EQ(k.laenge(QStringLiteral("nix")), -1);
    // Loading runs in the background; every sound gets ready (or the guard gives up).
    bisAbwarten([&] { return k.bereit() == soll.size(); });
    EXPECT_EQ(k.bereit(), soll.size());
}

// Ordering by Qt's own timers, not by a stopwatch: a guard timer far beyond the sound's
// length must not have fired when the synchronous play returns; it would stop the wait if
// it ever hung.
TEST_F(QtKlang, SynchronousPlayReturnsAndLetsEventsRun) {
    const QObject bereich; // ends the timers below with the test
    TQtKlang& k = klang();
    bool unterwegs = false, waechter = false;
    QTimer::singleShot(0, &bereich, [&] { unterwegs = true; });
    QTimer waechterUhr;
    waechterUhr.setSingleShot(true);
    QObject::connect(&waechterUhr, &QTimer::timeout, [&] {
        waechter = true;
        k.stoppen();
    });
    waechterUhr.start(5000);
    EXPECT_NO_THROW(k.spielen(QStringLiteral("DOWN"), true));
    EXPECT_FALSE(waechter);
    EXPECT_TRUE(unterwegs) << "events did not run during the wait";
    EXPECT_EQ(k.geraetGefunden(), !QMediaDevices::audioOutputs().isEmpty());
}

TEST_F(QtKlang, ANewSoundOrAStopEndsASynchronousWait) {
    const QObject bereich; // ends the timers below with the test
    TQtKlang& k = klang();
    // While "ENDE" (1.8 s) is waited for, "TST" replaces it; the wait ends before a timer
    // at one second fires.
    bool eineSekunde = false;
    QTimer::singleShot(10, &bereich, [&] { k.spielen(QStringLiteral("tst"), false); });
    QTimer spaeter;
    spaeter.setSingleShot(true);
    QObject::connect(&spaeter, &QTimer::timeout, [&] { eineSekunde = true; });
    spaeter.start(1000);
    k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde);
    QTimer::singleShot(10, &bereich, [&] { k.stoppen(); });
    k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde);
}

TEST_F(QtKlang, PacedToZeroNothingWaits) {
    const QObject bereich; // ends the timers below with the test
    takt.faktor = 0;
    TQtKlang& k = klang();
    bool spaeter = false;
    QTimer::singleShot(1000, &bereich, [&] { spaeter = true; });
    k.spielen(QStringLiteral("ENDE"), true);
    EXPECT_FALSE(spaeter);
}

// An unknown name returns at once, without even handling events; stops while nothing plays
// leave the output as it was, so a known sound still waits its length afterwards.
TEST_F(QtKlang, UnknownNamesAndIdleStopsChangeNothing) {
    const QObject bereich; // ends the timers below with the test
    TQtKlang& k = klang();
    bool ereignisse = false;
    QTimer::singleShot(0, &bereich, [&] { ereignisse = true; });
    k.stoppen();
    k.spielen(QStringLiteral("gibtsnicht"), true);
    EXPECT_FALSE(ereignisse) << "an unknown sound was waited for";
    k.stoppen();
    k.stoppen();
    bool waechter = false;
    QTimer::singleShot(5000, &bereich, [&] { waechter = true; });
    k.spielen(QStringLiteral("TST"), true);
    EXPECT_TRUE(ereignisse) << "the known sound after the stops was not waited for";
    EXPECT_FALSE(waechter);
}

} // namespace
