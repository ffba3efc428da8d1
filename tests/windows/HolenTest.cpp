// A secondary window over the frozen game area: the snapshot takes the clicks, the title
// strip still works, and the wait ends when the window goes or the program ends.
#include "FensterFixture.h"
#include "control/Schieben.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"

namespace {

using Holen = Fenster;

TEST_F(Holen, klicksAufsSpielfeldTreffenDasStandbild) {
    einfahren();
    f1->Timer1->setInterval(0);
    // The start button goes before the picture is taken.
    f1->start->hide();
    const QImage vorher = f1->grab(QRect(0, 40, 1024, 540)).toImage();
    bool drin = false;
    imWarten(QStringLiteral("holen"), [&] {
        drin = true;
        EXPECT_TRUE(f4->isVisible());
        EXPECT_FALSE(f1->start->isVisible());
        EXPECT_EQ(f1->alles->Picture.Bild, vorher.convertToFormat(QImage::Format_RGB32));
        const QPoint radio = f1->Radio2->geometry().center();
        EXPECT_EQ(f1->childAt(radio), f1->alles);
        EXPECT_EQ(f1->childAt(f1->Edit1->geometry().center()), f1->alles);
        system->zeigerPos = f1->mapToGlobal(radio);
        QTest::mouseClick(f1->windowHandle(), Qt::LeftButton, {}, radio);
        EXPECT_FALSE(f1->Radio2->Checked());
        f4->hide();
    });
    f1->holen(f4);
    EXPECT_TRUE(drin);
    // Whoever closes the window removes the snapshot.
    EXPECT_TRUE(f1->alles->isVisible());
}

TEST_F(Holen, derTitelZiehtAuchWaehrendDesWartensUndDasFensterBleibtMittig) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] {
        const QPoint griff(300, 20);
        system->zeigerPos = f1->pos() + griff;
        QTest::mousePress(f1->Label1, Qt::LeftButton, {}, griff);
        system->zeigerPos += QPoint(-70, 45);
        QTest::mouseMove(f1->Label1, griff + QPoint(-70, 45));
        QTest::mouseRelease(f1->Label1, Qt::LeftButton, {}, griff + QPoint(-70, 45));
        EXPECT_EQ(f1->pos(), QPoint(448 - 70, 230 + 45));
        EXPECT_EQ(f4->pos(), mitte(f1->geometry(), f4->size()));
        f4->hide();
    });
    f1->holen(f4);
}

TEST_F(Holen, dasEndeDesProgrammsBeendetDasWarten) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] { t.umg().Terminated = true; });
    f1->holen(f4);
    EXPECT_TRUE(f4->isVisible());
}

struct TKomplett {
    bool komplett, form3;
    bool laeuftWeiter;
};
class HolenAnimation : public Fenster, public ::testing::WithParamInterface<TKomplett> {};

// After a complete game, with the level-end dialog gone, the celebration keeps its timer.
TEST_P(HolenAnimation, komplettRegel) {
    const TKomplett k = GetParam();
    einfahren();
    f1->spiel().aufstellen({.komplett = k.komplett});
    if (k.form3) f3->show();
    imWarten(QStringLiteral("holen"), [&] {
        EXPECT_EQ(f1->Timer1->laeuft(), k.laeuftWeiter);
        f4->hide();
    });
    f1->holen(f4);
    EXPECT_EQ(f2->isan, !k.laeuftWeiter);
}

INSTANTIATE_TEST_SUITE_P(Faelle, HolenAnimation,
                         ::testing::Values(TKomplett{false, false, false},
                                           TKomplett{true, false, true},
                                           TKomplett{true, true, false}));

} // namespace
