// The title strip: dragging, centring, the title pictures, Esc, the secondary windows kept
// centred, and the strip's looks when the program is active or not.
#include "FensterFixture.h"
#include "control/Schieben.h"
#include "platform/bausteine/Edit.h"
#include "platform/dienste/Ressourcen.h"
#include "support/Taste.h"

namespace {

class RahmenGriff : public Fenster, public ::testing::WithParamInterface<const char*> {
protected:
    TGraphicControl* griff() {
        return f1->findChild<TGraphicControl*>(QString::fromLatin1(GetParam()));
    }
};

// Text, version text and both icons drag the same way; the left button only; any release
// ends the drag; a double click puts the window back with the pointer on the same spot.
TEST_P(RahmenGriff, ziehenUndZurueck) {
    einfahren();
    f1->Image3->show();
    TGraphicControl* g = griff();
    ASSERT_TRUE(g);
    const QPoint in(g->width() / 2, g->height() / 2);
    system->zeigerPos = g->mapToGlobal(in);
    QTest::mousePress(g, Qt::RightButton, {}, in);
    EXPECT_FALSE(f1->spiel().isdown());
    QTest::mouseRelease(g, Qt::RightButton, {}, in);

    QTest::mousePress(g, Qt::LeftButton, {}, in);
    EXPECT_TRUE(f1->spiel().isdown());
    const QPoint greif = system->zeigerPos - f1->pos();
    system->zeigerPos += QPoint(-500, -300); // far off the strip, even off the screen
    QTest::mouseMove(g, in);
    EXPECT_EQ(f1->pos(), QPoint(448 - 500, 230 - 300));
    EXPECT_EQ(f3->pos(), mitte(f1->geometry(), f3->size()));
    QTest::mouseRelease(g, Qt::RightButton, {}, in);
    EXPECT_FALSE(f1->spiel().isdown());
    system->zeigerPos += QPoint(10, 10);
    QTest::mouseMove(g, in);
    EXPECT_EQ(f1->pos(), QPoint(448 - 500, 230 - 300));

    f1->Label1DblClick(g);
    EXPECT_EQ(f1->pos(), QPoint(448, 230));
    EXPECT_EQ(system->zeigerPos, f1->pos() + greif);
    EXPECT_EQ(f2->pos(), mitte(f1->geometry(), f2->size()));
    EXPECT_EQ(f4->pos(), mitte(f1->geometry(), f4->size()));
}

INSTANTIATE_TEST_SUITE_P(Titel, RahmenGriff,
                         ::testing::Values("Label1", "Label2", "Image1", "Image3"));

struct TBild {
    const char* name;
    bool klick; // "TST" on the press
};
void PrintTo(const TBild& b, std::ostream* os) {
    *os << b.name;
}
class RahmenTitelbild : public Fenster, public ::testing::WithParamInterface<TBild> {};

// Each picture sinks a pixel on the press and stops the highlight for good; the release
// lifts it again. Pressing it does not drag the window.
TEST_P(RahmenTitelbild, sinktUndStopptDasLeuchten) {
    einfahren();
    TImage* b = f1->findChild<TImage*>(QString::fromLatin1(GetParam().name));
    const QPoint vorher = b->pos();
    system->zeigerPos = b->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b->pos(), vorher + QPoint(1, 1));
    EXPECT_FALSE(f1->Timer1->laeuft());
    EXPECT_FALSE(f1->Image2->isVisible());
    EXPECT_FALSE(f2->isan);
    EXPECT_FALSE(f1->spiel().isdown());
    EXPECT_EQ(klang->gespielt(),
              GetParam().klick ? QStringList{QStringLiteral("tst")} : QStringList{});
    f2->hoch(b);
    EXPECT_EQ(b->pos(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Bilder, RahmenTitelbild,
                         ::testing::Values(TBild{"aus", false}, TBild{"min", true},
                                           TBild{"laut", true}, TBild{"best", true}),
                         [](const auto& info) { return std::string(info.param.name); });

using Rahmen = Fenster;

// Muted, the switch still clicks when pressed; its release turns the sound on and shows it.
TEST_F(Rahmen, einEchterDruckAufLautSchaltetDenTonUm) {
    einfahren();
    f1->ton = false;
    f1->tonbild();
    klicken(f1->laut);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("tst")});
    EXPECT_TRUE(f1->ton);
    EXPECT_EQ(f1->laut->Picture.Bild,
              ressourcen::bitmap(QStringLiteral("ton")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(f1->laut->pos(), QPoint(942, 7));
    klicken(f1->laut);
    EXPECT_FALSE(f1->ton);
}

TEST_F(Rahmen, minStopptDieUhrUndMinimiert) {
    einfahren();
    f1->Timer2->setInterval(1000);
    klicken(f1->min);
    EXPECT_FALSE(f1->Timer2->laeuft());
    EXPECT_EQ(system->minimiert, 1);
    EXPECT_EQ(f1->min->pos(), QPoint(967, 7));
}

// The release arrives at the pressed picture wherever the pointer went.
TEST_F(Rahmen, ausSchliesstAuchWennDerZeigerWegging) {
    einfahren();
    rausTakten();
    system->zeigerPos = f1->aus->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(f1->aus, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(f1->aus, Qt::LeftButton, {}, QPoint(-200, 300));
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
}

// The close picture turns an open abandon question into the end question.
TEST_F(Rahmen, ausMachtAusDerAbbruchfrageDieEndfrage) {
    einfahren();
    f1->spiel().aufstellen({.lauf = true, .durch = true});
    imWarten(QStringLiteral("holen"), [&] {
        klicken(f1->aus);
        EXPECT_TRUE(f2->isVisible());
        EXPECT_EQ(f2->Label2->Color(), TColor(0x006E00AF));
        EXPECT_TRUE(f2->Label1->Caption().contains(QStringLiteral("beendet")));
        EXPECT_TRUE(f2->beiende);
        EXPECT_TRUE(f1->isVisible());
        taste(f2, Qt::Key_Escape);
    });
    EXPECT_TRUE(f1->abbrechen(false));
    EXPECT_EQ(klang->gespielt(), (QStringList{QStringLiteral("tst"), QStringLiteral("tst")}));
}

// Esc closes the main window wherever its focus is: the window sees the key before the
// control. Other keys still reach the control.
class RahmenEscUeberall : public Fenster, public ::testing::WithParamInterface<const char*> {};

TEST_P(RahmenEscUeberall, escSchliesstDasHauptfenster) {
    einfahren();
    ASSERT_TRUE(hatFokus(f1));
    rausTakten();
    const std::string wo = GetParam();
    if (wo == "Label") {
        f1->LabelR1->setFocusPolicy(Qt::StrongFocus);
        f1->LabelR1->setFocus();
    } else if (wo == "nichts") {
        if (QWidget* w = f1->focusWidget()) w->clearFocus();
    }
    ASSERT_EQ(QGuiApplication::focusWindow(), f1->windowHandle());
    ASSERT_EQ(f1->focusWidget(), wo == "Edit1"   ? static_cast<QWidget*>(f1->Edit1)
                                 : wo == "Label" ? static_cast<QWidget*>(f1->LabelR1)
                                                 : nullptr);
    f1->Edit1->setText(QStringLiteral("12"));
    taste(f1, Qt::Key_3);
    taste(f1, Qt::Key_A);
    EXPECT_EQ(f1->Edit1->Text(), wo == "Edit1" ? QStringLiteral("123") : QStringLiteral("12"));
    EXPECT_TRUE(f1->isVisible());
    taste(f1, Qt::Key_Escape);
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
}

INSTANTIATE_TEST_SUITE_P(Fokus, RahmenEscUeberall, ::testing::Values("Edit1", "Label", "nichts"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Rahmen, derTitelZeigtObDasProgrammAktivIst) {
    einfahren();
    system->deaktivieren();
    EXPECT_EQ(f1->Label1->Color(), TColor(0x00B08080));
    EXPECT_EQ(f1->Label1->FontColor(), TColor(0x00C0C0C0));
    EXPECT_EQ(f1->Label2->FontColor(), TColor(0x00C0C0C0));
    EXPECT_TRUE(f1->Image3->isVisible());
    EXPECT_FALSE(f1->Timer1->laeuft());
    system->aktivieren();
    EXPECT_EQ(f1->Label1->Color(), TColor(0x00AC4860));
    EXPECT_EQ(f1->Label1->FontColor(), clWhite);
    EXPECT_EQ(f1->Label2->FontColor(), TColor(0x00FFCECE));
    EXPECT_FALSE(f1->Image3->isVisible());
    EXPECT_EQ(f1->Timer1->Interval(), 300);
}

} // namespace
