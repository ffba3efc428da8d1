// The record of waits and the hook inside them.
#include "platform/dienste/Takt.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
using TArt = TZeitEintrag::TArt;

TEST(Takt, jedesWartenStehtInDerReihenfolgeImProtokoll) {
    TZeitleiste leiste;
    leiste.aufzeichnen = true;
    TTakt takt(leiste);
    // Even at 0 the entries below hold the full 150 and 15: the record keeps the time asked for.
    takt.faktor = 0;
    takt.schlafen(150);
    takt.ereignisse();
    takt.warten(15);
    const std::vector<TZeitEintrag> soll{
        {TArt::schlafen, 150, {}}, {TArt::ereignisse, 0, {}}, {TArt::warten, 15, {}}};
    EXPECT_EQ(leiste.eintraege, soll);
    EXPECT_EQ(leiste.nur(TArt::warten), (std::vector<TZeitEintrag>{{TArt::warten, 15, {}}}));
}

TEST(Takt, ohneAufzeichnungBleibtDasProtokollLeerDerHakenLaeuftDoch) {
    TZeitleiste leiste;
    TTakt takt(leiste);
    takt.faktor = 0;
    int gesehen = 0;
    // aufzeichnen is left unset here, so the hook must not depend on the record: two waits give
    // gesehen 2 and an empty list.
    leiste.imWarten = [&](const TZeitEintrag&) { ++gesehen; };
    takt.schlafen(200);
    takt.warten(333);
    EXPECT_TRUE(leiste.eintraege.empty());
    EXPECT_EQ(gesehen, 2);
}

TEST(Takt, derHakenDarfSichSelbstErsetzen) {
    TZeitleiste leiste;
    TTakt takt(leiste);
    takt.faktor = 0;
    QStringList spur;
    // The hook overwrites itself while it is still running, so the wait must keep the running
    // callable alive until it returns; the new one is first heard at the next wait.
    leiste.imWarten = [&](const TZeitEintrag&) {
        spur << "erster";
        leiste.imWarten = [&](const TZeitEintrag&) { spur << "zweiter"; };
    };
    takt.schlafen(1);
    takt.schlafen(1);
    EXPECT_EQ(spur, (QStringList{"erster", "zweiter"}));
}

// A test acts from inside a wait for a condition: the hook ends it.
TEST(Takt, warteBisLaeuftBisDerHakenDieBedingungErfuellt) {
    TZeitleiste leiste;
    leiste.aufzeichnen = true;
    TTakt takt(leiste);
    takt.faktor = 0;
    int runden = 0;
    bool fertig = false;
    // Only loop entries count. Rounds 1 and 2 leave fertig false, round 3 sets it and no fourth
    // follows, hence exactly three entries.
    leiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art == TArt::schleife && ++runden == 3) fertig = true;
    };
    takt.warteBis(QStringLiteral("Form3"), [&] { return fertig; });
    EXPECT_EQ(runden, 3);
    EXPECT_EQ(leiste.eintraege.size(), 3u);
    EXPECT_EQ(leiste.eintraege.front().was, QStringLiteral("Form3"));
}

TEST(Takt, warteBisGibtGepacedNachVielenRundenAuf) {
    TZeitleiste leiste;
    TTakt takt(leiste);
    takt.faktor = 0;
    int runden = 0;
    leiste.imWarten = [&](const TZeitEintrag&) { ++runden; };
    // A condition that stays false does not hang the caller: warteBis returns after hoechstRunden
    // + 1 calls of the hook.
    takt.warteBis(QStringLiteral("nie"), [] { return false; });
    EXPECT_EQ(runden, TTakt::hoechstRunden + 1);
}

// In real time the wait sleeps until an event arrives and ends with the event that fulfils
// the condition.
TEST(Takt, warteBisInEchtzeitEndetMitDemEreignis) {
    TZeitleiste leiste;
    TTakt takt(leiste);
    bool fertig = false;
    // faktor keeps its default here. The timer can only fire if warteBis itself runs the event
    // loop.
    QTimer::singleShot(20, [&] { fertig = true; });
    takt.warteBis(QStringLiteral("Zeitgeber"), [&] { return fertig; });
    EXPECT_TRUE(fertig);
}
} // namespace
