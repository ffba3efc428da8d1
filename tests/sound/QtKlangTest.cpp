// The real sound output, here without an audio device: every sound preloaded, nothing
// hangs, nothing throws, a synchronous play returns.
#include "platform/QtKlang.h"
#include "platform/Takt.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtKlang, PreloadsEverySoundWithItsLength) {
    TZeitleiste leiste;
    TTakt takt{leiste};
    TQtKlang k(takt);
    const QStringList soll{"a1",    "aus",   "bump", "down", "ende", "endex",
                           "error", "joker", "ok",   "pow",  "tst"};
    EXPECT_EQ(k.namen(), soll);
    EXPECT_EQ(k.laenge(QStringLiteral("AUS")), 293);
    EXPECT_EQ(k.laenge(QStringLiteral("tst")), 37);
    EXPECT_EQ(k.laenge(QStringLiteral("Ende")), 1783);
    EXPECT_EQ(k.laenge(QStringLiteral("nix")), -1);
    // Loading runs in the background; every sound gets ready (or the guard gives up).
    bool waechter = false;
    QTimer::singleShot(5000, [&] { waechter = true; });
    while (k.bereit() < soll.size() && !waechter)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(k.bereit(), soll.size());
}

// Ordering by Qt's own timers, not by a stopwatch: a guard timer far beyond the sound's
// length must not have fired when the synchronous play returns; it would stop the wait if
// it ever hung.
TEST(QtKlang, SynchronousPlayReturnsAndLetsEventsRun) {
    TZeitleiste leiste;
    TTakt takt{leiste}; // real pacing
    TQtKlang k(takt);
    bool unterwegs = false, waechter = false;
    QTimer::singleShot(0, [&] { unterwegs = true; });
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

TEST(QtKlang, ANewSoundOrAStopEndsASynchronousWait) {
    TZeitleiste leiste;
    TTakt takt{leiste};
    TQtKlang k(takt);
    // While "ENDE" (1.8 s) is waited for, "TST" replaces it; the wait ends before a timer
    // at one second fires.
    bool eineSekunde = false;
    QTimer::singleShot(10, [&] { k.spielen(QStringLiteral("tst"), false); });
    QTimer spaeter;
    spaeter.setSingleShot(true);
    QObject::connect(&spaeter, &QTimer::timeout, [&] { eineSekunde = true; });
    spaeter.start(1000);
    k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde);
    QTimer::singleShot(10, [&] { k.stoppen(); });
    k.spielen(QStringLiteral("ende"), true);
    EXPECT_FALSE(eineSekunde);
}

TEST(QtKlang, PacedToZeroNothingWaits) {
    TZeitleiste leiste;
    TTakt takt{leiste};
    takt.faktor = 0;
    TQtKlang k(takt);
    bool spaeter = false;
    QTimer::singleShot(1000, [&] { spaeter = true; });
    k.spielen(QStringLiteral("ENDE"), true);
    EXPECT_FALSE(spaeter);
}

TEST(QtKlang, UnknownNamesAndStopsAreHarmless) {
    TZeitleiste leiste;
    TTakt takt{leiste};
    TQtKlang k(takt);
    EXPECT_NO_THROW({
        k.stoppen();
        k.spielen(QStringLiteral("gibtsnicht"), true);
        k.spielen(QStringLiteral("pow"), false);
        k.spielen(QStringLiteral("a1"), false);
        k.stoppen();
        k.stoppen();
    });
}

} // namespace
