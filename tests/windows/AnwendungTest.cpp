// The application object: which windows it makes, in which order, and how they know each
// other.
#include "Zeiger.h"
#include "platform/bausteine/GrafikControl.h"
#include "support/Programm.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <gtest/gtest.h>

namespace {

struct TBereich {
    int breite, hoehe;
    bool startet;
};
// Printed by its size: the bytes of a struct hold padding, which changes from build to build,
// and with it the names ctest gives the cases.
void PrintTo(const TBereich& b, std::ostream* os) {
    *os << b.breite << "x" << b.hoehe;
}

class AnwendungArbeitsbereich : public ::testing::TestWithParam<TBereich> {};

// The smallest work area the window fits into starts the game; a pixel less either way
// leaves only the message dialog.
TEST_P(AnwendungArbeitsbereich, kleinerAls1024x580WirdAbgewiesen) {
    const TBereich b = GetParam();
    TTestProgramm t(QRect(0, 0, b.breite, b.hoehe));
    EXPECT_EQ(t.erzeugt, b.startet);
    ASSERT_TRUE(t.anwendung->Form2());
    EXPECT_EQ(t.anwendung->Form2()->abreit, b.breite);
    EXPECT_EQ(t.anwendung->Form2()->ahoch, b.hoehe);
    EXPECT_EQ(t.anwendung->Form1() != nullptr, b.startet);
    EXPECT_EQ(t.anwendung->Form3() != nullptr, b.startet);
    EXPECT_EQ(t.anwendung->Form4() != nullptr, b.startet);
}

INSTANTIATE_TEST_SUITE_P(Groessen, AnwendungArbeitsbereich,
                         ::testing::Values(TBereich{1024, 580, true}, TBereich{1023, 580, false},
                                           TBereich{1024, 579, false}, TBereich{1920, 1040, true},
                                           TBereich{1000, 700, false}),
                         [](const ::testing::TestParamInfo<TBereich>& i) {
                             return std::to_string(i.param.breite) + "x" +
                                    std::to_string(i.param.hoehe);
                         });

TEST(Anwendung, jedesFensterKenntDieAnderen) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    TAnwendung& a = *t.anwendung;
    const TFensterBezug* alle[] = {a.Form1(), a.Form2(), a.Form3(), a.Form4()};
    for (const TFensterBezug* f : alle) {
        EXPECT_EQ(f->Form1, a.Form1());
        EXPECT_EQ(f->Form2, a.Form2());
        EXPECT_EQ(f->Form3, a.Form3());
        EXPECT_EQ(f->Form4, a.Form4());
    }
}

// The message dialog registers the cursors before any other window is made.
TEST(Anwendung, dieMeldungKommtZuerstMitDenZeigern) {
    TTestProgramm t(QRect(0, 0, 800, 600));
    for (int nr : {100, 99, 98, 97}) EXPECT_TRUE(t.umg().cursors.hat(nr)) << nr;
}

// Every window and every control with a cursor number of its own shows that cursor of the
// table, though the controls were made from their descriptions before it was filled.
TEST(Anwendung, jedesFensterZeigtDieZeigerDerTabelle) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    TAnwendung& a = *t.anwendung;
    int gesehen = 0;
    for (TForm* f : std::initializer_list<TForm*>{a.Form1(), a.Form2(), a.Form3(), a.Form4()}) {
        EXPECT_TRUE(gleicherZeiger(f->cursor(), t.umg().cursors.cursor(99)))
            << f->objectName().toStdString();
        for (TGraphicControl* g : f->findChildren<TGraphicControl*>()) {
            if (g->Cursor() == 0) continue;
            ++gesehen;
            EXPECT_TRUE(gleicherZeiger(g->cursor(), t.umg().cursors.cursor(g->Cursor())))
                << g->objectName().toStdString() << " " << g->Cursor() << ": "
                << zeigerText(g->cursor());
        }
    }
    EXPECT_GT(gesehen, 0);
}

TEST(Anwendung, dieFensterGreifenNurAufDieEigenenOrdnerZu) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    EXPECT_TRUE(t.anwendung->Form1()->doku.startsWith(t.ordner.path()));
    EXPECT_EQ(t.anwendung->bestzeiten.oeff,
              t.ordner.path() + QStringLiteral("/oeffentlich/zelvor_.blt"));
}

// The main window's close ends the run: waits give up, the loop ends.
TEST(Anwendung, dasSchliessenDesHauptfenstersBeendetDenLauf) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    t.anwendung->Form1()->show();
    EXPECT_TRUE(t.anwendung->Form1()->Close());
    EXPECT_TRUE(t.umg().Terminated);
}

} // namespace
