// The frame of the secondary windows, on a window of its own: the title strip drags with the
// left button only, the close picture sinks on the press and closes on the release, and the
// window's own steps come in between.
#include "FensterFixture.h"
#include "Zeiger.h"
#include "windows/Beschreibung.h"

namespace {

using A = TKontrollArt;
using N = TNebenfenster;
// clang-format off
const TKontrolle zeilen[] = {
    {.Glied = glied<&N::hig>, .Art = A::Image, .Width = 300, .Height = 120},
    {.Glied = glied<&N::Label2>, .Art = A::Label, .Width = 300, .Height = 40, .Farbe = clNavy,
     .AutoSize = false},
    {.Glied = glied<&N::aus>, .Art = A::Image, .Left = 270, .Top = 8, .Bild = "dlgaus",
     .Transparent = true, .Cursor = 100},
};
// clang-format on

// Notes what the window sees of its close picture in its own steps.
class TProbe : public TNebenfenster {
public:
    TProbe(TUmgebung& umgebung, TFenster& fenster) : TNebenfenster(umgebung, fenster, zeilen) {
        setFixedSize(300, 120);
        setCursor(cursorNr(99));
    }
    struct TSchritt {
        const char* was;
        QPoint aus;
        bool sichtbar;
        std::vector<TZeitEintrag> pausen;
    };
    std::vector<TSchritt> schritte;

protected:
    void ausGedrueckt() override { notieren("gedrueckt"); }
    void ausLosgelassen() override { notieren("losgelassen"); }

private:
    void notieren(const char* was) {
        schritte.push_back({was, aus->pos(), isVisible(), umg.zeitleiste.eintraege});
        umg.zeitleiste.eintraege.clear();
    }
};

class Nebenfenster : public Fenster {
protected:
    TProbe probe{t.umg(), t.anwendung->fenster};
    void SetUp() override {
        probe.show();
        t.umg().zeitleiste.eintraege.clear();
    }
};

// A window not yet needed has no controls. Its first show makes all of them, as does the
// first reach for any one of them; once.
TEST_F(Nebenfenster, dieKontrollenKommenMitDemZeigenOderDemErstenGriff) {
    const QStringList alle{"hig", "Label2", "aus"};
    TProbe gezeigt(t.umg(), t.anwendung->fenster);
    EXPECT_TRUE(kontrollen(&gezeigt).isEmpty());
    gezeigt.show();
    EXPECT_EQ(kontrollen(&gezeigt), alle);
    TProbe gegriffen(t.umg(), t.anwendung->fenster);
    EXPECT_TRUE(kontrollen(&gegriffen).isEmpty());
    EXPECT_EQ(gegriffen.aus->pos(), QPoint(270, 8));
    EXPECT_EQ(kontrollen(&gegriffen), alle);
    EXPECT_EQ(gegriffen.Label2->geometry(), QRect(0, 0, 300, 40));
    EXPECT_EQ(kontrollen(&gegriffen), alle);
}

TEST_F(Nebenfenster, derGrundUndDerTitelFuellenDasFenster) {
    EXPECT_EQ(probe.hig->geometry(), QRect(0, 0, 300, 120));
    EXPECT_EQ(probe.hig->Picture.Bild.size(), QSize(300, 120));
    EXPECT_EQ(probe.Label2->geometry(), QRect(0, 0, 300, 40));
    EXPECT_EQ(probe.windowTitle(), QStringLiteral("Zelvor"));
    EXPECT_TRUE(gleicherZeiger(probe.cursor(), t.umg().cursors.cursor(99)));
}

// Sunk by a pixel for the window's press step; back, with the wait of a picture button,
// for its release step; closed after it.
TEST_F(Nebenfenster, dasKreuzSinktKommtZurueckUndSchliesst) {
    const QPoint wo(12, 12);
    QTest::mousePress(probe.aus, Qt::LeftButton, {}, wo);
    ASSERT_EQ(probe.schritte.size(), 1u);
    EXPECT_STREQ(probe.schritte[0].was, "gedrueckt");
    EXPECT_EQ(probe.schritte[0].aus, QPoint(271, 9));
    EXPECT_TRUE(probe.schritte[0].pausen.empty());
    EXPECT_TRUE(probe.isVisible());
    QTest::mouseRelease(probe.aus, Qt::LeftButton, {}, wo);
    ASSERT_EQ(probe.schritte.size(), 2u);
    const TProbe::TSchritt& los = probe.schritte[1];
    EXPECT_STREQ(los.was, "losgelassen");
    EXPECT_EQ(los.aus, QPoint(270, 8));
    EXPECT_TRUE(los.sichtbar);
    using A = TZeitEintrag::TArt;
    EXPECT_EQ(los.pausen,
              (std::vector<TZeitEintrag>{{A::ereignisse, 0, {}}, {A::schlafen, 120, {}}}));
    EXPECT_FALSE(probe.isVisible());
    EXPECT_TRUE(klang->gespielt().isEmpty());
}

// Only the left button drags, and the window follows the pointer by as much as it moved.
TEST_F(Nebenfenster, derTitelZiehtMitDerLinkenTaste) {
    const QPoint vorher = probe.pos();
    const QPoint griff(100, 20), weiter = griff + QPoint(-40, 25);
    QCursor::setPos(probe.mapToGlobal(griff));
    QTest::mousePress(probe.Label2, Qt::RightButton, {}, griff);
    QTest::mouseMove(probe.Label2, weiter);
    QTest::mouseRelease(probe.Label2, Qt::RightButton, {}, weiter);
    EXPECT_EQ(probe.pos(), vorher);
    QTest::mousePress(probe.Label2, Qt::LeftButton, {}, griff);
    QTest::mouseMove(probe.Label2, weiter);
    QTest::mouseRelease(probe.Label2, Qt::LeftButton, {}, weiter);
    EXPECT_EQ(probe.pos(), vorher + QPoint(-40, 25));
    EXPECT_TRUE(probe.schritte.empty());
}

} // namespace
