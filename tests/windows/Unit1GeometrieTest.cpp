// The main window as laid out after it is made, for each board size: every control's place
// and size, the frames on the background and the padding strips, against the layout's own
// figures.
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "support/Programm.h"
#include "windows/Unit1.h"

#include <gtest/gtest.h>

namespace {

// Place and size; a size of 0 is not checked; a left of -1 means centred over Edit1
// (876 + (121 - own width) div 2), -2 centred in the window, -3 centred over the dispenser.
struct TPlatz {
    const char* name;
    int left, top, breite, hoehe;
    bool sichtbar;
};

// clang-format off
const TPlatz fest[] = {
    {"hig", 0, 0, 1024, 580, true},      {"Label1", 0, 0, 1024, 40, true},
    {"aus", 992, 7, 25, 25, true},       {"min", 967, 7, 25, 25, true},
    {"laut", 942, 7, 25, 25, true},      {"best", 917, 7, 25, 25, true},
    {"Label2", -2, 12, 0, 0, true},      {"Image1", 5, 5, 30, 30, true},
    {"Image3", 5, 5, 30, 30, false},
    {"Radio1", 861, 55, 12, 12, true},   {"Radio2", 861, 75, 12, 12, true},
    {"Radio3", 861, 95, 12, 12, true},   {"Radio6", 861, 125, 12, 12, true},
    {"Radio7", 861, 145, 12, 12, true},  {"Radio5", 861, 180, 12, 12, true},
    {"Radio4", 861, 200, 12, 12, true},  {"Radio8", 861, 235, 12, 12, true},
    {"LabelR1", 873, 52, 0, 0, true},    {"LabelR2", 873, 72, 0, 0, true},
    {"LabelR3", 873, 92, 0, 0, true},    {"LabelR6", 873, 122, 0, 0, true},
    {"LabelR7", 873, 142, 0, 0, true},   {"LabelR5", 873, 177, 0, 0, true},
    {"LabelR4", 873, 197, 0, 0, true},   {"LabelR8", 873, 232, 0, 0, true},
    {"wiederholen", 876, 264, 124, 32, false},
    {"start", 915, 55, 89, 30, true},    {"Image2", 906, 46, 107, 48, false},
    {"Edit1", 876, 325, 121, 20, true},  {"Label4", -1, 303, 0, 0, true},
    {"fbz", 898, 351, 76, 22, true},     {"Label5", -1, 398, 0, 0, true},
    {"pkt", 876, 422, 121, 20, true},    {"Label7", -1, 447, 0, 0, false},
    {"Label6", -1, 478, 0, 0, true},
    {"i1", 861, 500, 28, 42, true},      {"i2", 891, 500, 28, 42, true},
    {"i3", 921, 500, 28, 42, true},      {"i4", 951, 500, 28, 42, true},
    {"i5", 981, 500, 28, 42, true},      {"ellg", 861, 500, 30, 43, false},
    {"alles", 0, 40, 1024, 540, false},  {"stern", 0, 0, 60, 57, false},
};
// clang-format on

struct TBrett {
    int seite;
    TRadio* TForm1::*radio;
    QRect feld, geber;
};

void PrintTo(const TBrett& b, std::ostream* os) {
    *os << b.seite;
}

class Unit1Geometrie : public ::testing::TestWithParam<TBrett> {
protected:
    TTestProgramm t;
    TForm1& f = *t.anwendung->Form1();
    QWidget* control(const char* name) {
        return f.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
};

TEST_P(Unit1Geometrie, jedesControlAnSeinemPlatz) {
    const TBrett b = GetParam();
    (f.*(b.radio))->setcheck(true);
    EXPECT_EQ(f.size(), QSize(1024, 580));
    EXPECT_EQ(f.spiel().anzahl(), b.seite);
    EXPECT_EQ(f.feld->geometry(), b.feld);
    EXPECT_EQ(f.geber->geometry(), b.geber);
    QWidget* label3 = control("Label3");
    EXPECT_EQ(label3->pos(),
              QPoint(b.geber.x() + (312 - label3->width()) / 2 - 1, b.geber.y() - 25));
    EXPECT_TRUE(label3->isHidden());
    for (const TPlatz& p : fest) {
        SCOPED_TRACE(p.name);
        QWidget* w = control(p.name);
        ASSERT_TRUE(w);
        int left = p.left;
        if (left == -1) left = 876 + (121 - w->width()) / 2;
        if (left == -2) left = (1024 - w->width()) / 2;
        EXPECT_EQ(w->pos(), QPoint(left, p.top));
        if (p.breite) {
            EXPECT_EQ(w->size(), QSize(p.breite, p.hoehe));
        }
        EXPECT_EQ(!w->isHidden(), p.sichtbar);
    }
}

// The background: a three-pixel frame in the title colour, a two-pixel frame just outside
// the board and the dispenser, and a strip left of the number box and the score box.
TEST_P(Unit1Geometrie, rahmenUndStreifenAufDemHintergrund) {
    const TBrett b = GetParam();
    f.show();
    (f.*(b.radio))->setcheck(true);
    const QImage bild = f.grab().toImage();
    const QRgb violett = qRgb(96, 72, 172), rahmen = qRgb(204, 160, 255);
    const QRgb blass = qRgb(230, 230, 255);
    for (int d : {0, 2}) {
        EXPECT_EQ(bild.pixel(d, 300), violett) << d;
        EXPECT_EQ(bild.pixel(1023 - d, 300), violett) << d;
        EXPECT_EQ(bild.pixel(500, 579 - d), violett) << d;
    }
    EXPECT_NE(bild.pixel(3, 300), violett);
    for (const QRect& r : {b.feld, b.geber}) {
        for (int d : {1, 2}) {
            EXPECT_EQ(bild.pixel(r.left() - d, r.center().y()), rahmen) << d;
            EXPECT_EQ(bild.pixel(r.right() + d, r.center().y()), rahmen) << d;
            EXPECT_EQ(bild.pixel(r.center().x(), r.top() - d), rahmen) << d;
            EXPECT_EQ(bild.pixel(r.center().x(), r.bottom() + d), rahmen) << d;
        }
        EXPECT_NE(bild.pixel(r.left() - 3, r.center().y()), rahmen);
    }
    // The frames of the 8 x 8 board went with the background they were drawn on.
    if (b.seite != 8) {
        EXPECT_NE(bild.pixel(76, 200), rahmen);
    }
    for (int y : {325, 344}) {
        EXPECT_EQ(bild.pixel(874, y), blass);
        EXPECT_EQ(bild.pixel(875, y), blass);
    }
    EXPECT_EQ(bild.pixel(874, 430), blass);
    EXPECT_EQ(bild.pixel(875, 441), blass);
    EXPECT_NE(bild.pixel(873, 430), blass);
}

INSTANTIATE_TEST_SUITE_P(Bretter, Unit1Geometrie,
                         ::testing::Values(TBrett{8, &TForm1::Radio1, QRect(78, 118, 384, 384),
                                                  QRect(487, 118, 312, 384)},
                                           TBrett{9, &TForm1::Radio2, QRect(54, 94, 432, 432),
                                                  QRect(511, 94, 312, 432)},
                                           TBrett{10, &TForm1::Radio3, QRect(30, 70, 480, 480),
                                                  QRect(535, 70, 312, 480)}),
                         [](const auto& info) { return std::to_string(info.param.seite); });

// Centred in a 1920 x 1040 work area and waiting above it, out of sight.
TEST(Unit1Geometrie1920, platzUndEndeDesEinfahrens) {
    TTestProgramm t(QRect(0, 0, 1920, 1040));
    TForm1& f = *t.anwendung->Form1();
    EXPECT_EQ(f.pos(), QPoint(448, -580));
    EXPECT_EQ(f.bis, 230);
    EXPECT_EQ(f.hoehe, 540);
    EXPECT_EQ(f.wo, 915);
}

TEST(Unit1Geometrie1920, derStandDerTitelUndAuswahlTexte) {
    TTestProgramm t;
    TForm1& f = *t.anwendung->Form1();
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("           Zelvor"));
    EXPECT_EQ(f.Label2->Caption(), QStringLiteral("QMZ-Software Version 1.6.7"));
    EXPECT_EQ(f.LabelR8->Caption(), QStringLiteral(" Levelzahl (5)"));
    EXPECT_EQ(f.Label7->Caption(), QStringLiteral("Mindestziel: 350"));
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("99999"));
    EXPECT_EQ(f.spiel().levelmax(), 5);
    EXPECT_EQ(f.pkt->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.pkt->FontColor(), TColor(0x00FB3B6B));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("\u00a0Zelvor \u00a0\u00a0"));
    // The first picture shows the level marker's "1"; all are the plain ellipse.
    EXPECT_EQ(f.i1->Picture.Bild.size(), QSize(28, 42));
}

} // namespace
