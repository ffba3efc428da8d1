// The message dialog: its answers, what it does to the best-times window and the start
// highlight, and the start-up message on a screen too small.
#include "FensterFixture.h"
#include "Zeiger.h"
#include "controls/FarbButton.h"
#include "support/Taste.h"

namespace {

enum class TAntwortWeg { enter, ja, escape, kreuz, nein };
struct TAntwortFall {
    const char* was;
    TAntwortWeg weg;
    int mresult;
    const char* klang;
};
void PrintTo(const TAntwortFall& f, std::ostream* os) {
    *os << f.was;
}

class Unit2Antwort : public Fenster, public ::testing::WithParamInterface<TAntwortFall> {
protected:
    void antworten(TAntwortWeg w) {
        switch (w) {
        case TAntwortWeg::enter: taste(f2, Qt::Key_Return); break;
        case TAntwortWeg::ja: f2->OK->Click(); break;
        case TAntwortWeg::escape: taste(f2, Qt::Key_Escape); break;
        case TAntwortWeg::kreuz: klicken(f2->aus); break;
        case TAntwortWeg::nein: f2->nein->Click(); break;
        }
    }
};

// The abandon question: only Enter and "Ja" agree; "Ja" also clears the fresh best-times
// mark, Enter leaves it; neither ends the program.
TEST_P(Unit2Antwort, mresultKlangUndMarke) {
    const TAntwortFall& f = GetParam();
    einfahren();
    f4->ak = 7;
    imWarten(QStringLiteral("holen"), [&] {
        EXPECT_EQ(f2->mresult, 0);
        EXPECT_EQ(f2->Label2->Color(), clNavy);
        EXPECT_TRUE(f2->OK->isVisible());
        antworten(f.weg);
    });
    const bool abgelehnt = f1->abbrechen(false);
    EXPECT_FALSE(f2->isVisible());
    EXPECT_EQ(f2->mresult, f.mresult);
    EXPECT_EQ(abgelehnt, f.mresult == 0);
    EXPECT_EQ(klang->gespielt(), QStringList{QString::fromLatin1(f.klang)});
    EXPECT_EQ(f4->ak, f.weg == TAntwortWeg::ja ? -1 : 7);
    EXPECT_TRUE(f1->isVisible());
    EXPECT_FALSE(t.umg().Terminated);
    EXPECT_FALSE(f1->alles->isVisible());
    // Also where no window manager hands the focus back.
    EXPECT_TRUE(hatFokus(f1));
}

INSTANTIATE_TEST_SUITE_P(Wege, Unit2Antwort,
                         ::testing::Values(TAntwortFall{"enter", TAntwortWeg::enter, 1, "endex"},
                                           TAntwortFall{"ja", TAntwortWeg::ja, 1, "endex"},
                                           TAntwortFall{"escape", TAntwortWeg::escape, 0, "tst"},
                                           TAntwortFall{"kreuz", TAntwortWeg::kreuz, 0, "tst"},
                                           TAntwortFall{"nein", TAntwortWeg::nein, 0, "tst"}),
                         [](const auto& info) { return std::string(info.param.was); });

using Unit2 = Fenster;

// "Ja" to the end question ends the program; Enter only answers.
TEST_F(Unit2, jaZurEndfrageBeendetDasProgrammEnterNicht) {
    einfahren();
    f1->spiel().aufstellen({.lauf = true, .durch = true});
    imWarten(QStringLiteral("holen"), [&] { taste(f2, Qt::Key_Return); });
    EXPECT_FALSE(f1->abbrechen(true));
    EXPECT_TRUE(f1->isVisible());
    EXPECT_TRUE(f1->spiel().lauf());
    imWarten(QStringLiteral("holen"), [&] {
        rausTakten();
        f2->OK->Click();
    });
    EXPECT_FALSE(f1->abbrechen(true));
    EXPECT_FALSE(f1->spiel().lauf());
    EXPECT_FALSE(f1->spiel().durch());
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
}

TEST_F(Unit2, dieFrageSchliesstDieBestenlisteUndVerstecktIhrenKnopf) {
    einfahren();
    f4->show();
    imWarten(QStringLiteral("holen"), [&] {
        EXPECT_FALSE(f4->isVisible());
        EXPECT_FALSE(f1->best->isVisible());
        f2->nein->Click();
    });
    f1->abbrechen(false);
    EXPECT_TRUE(f1->best->isVisible());
}

class Unit2Blinken : public Fenster, public ::testing::WithParamInterface<bool> {};

// The highlight blinks again after the question only when it blinked before.
TEST_P(Unit2Blinken, nachDerFrageNurWennVorher) {
    einfahren();
    if (!GetParam()) f1->Timer1->setInterval(0);
    imWarten(QStringLiteral("holen"), [&] {
        EXPECT_FALSE(f1->Timer1->laeuft());
        EXPECT_FALSE(f1->Image2->isVisible());
        taste(f2, Qt::Key_Escape);
    });
    f1->abbrechen(false);
    EXPECT_EQ(f1->Timer1->Interval(), GetParam() ? 300 : 0);
    EXPECT_FALSE(f2->isan);
}

INSTANTIATE_TEST_SUITE_P(Vorher, Unit2Blinken, ::testing::Bool());

// Where the player points on the dialog, and the screen cursor shown there.
struct TStelle {
    const char* was;
    QPoint wo;
    int zeiger;
};
constexpr TStelle titel{"title strip", {150, 20}, 99};
constexpr TStelle kreuz{"close picture", {343, 20}, 100};
constexpr TStelle grund{"background", {20, 130}, 99};
constexpr TStelle ja{"Ja", {104, 186}, 100};
constexpr TStelle nein{"Nein", {258, 186}, 100};

void zeigerPruefen(TTestProgramm& t, TForm2* f2, std::initializer_list<TStelle> stellen) {
    for (const TStelle& s : stellen) {
        const QCursor ist = zeigerBei(f2, s.wo);
        EXPECT_TRUE(gleicherZeiger(ist, t.umg().cursors.cursor(s.zeiger)))
            << s.was << ": " << zeigerText(ist);
    }
}

// The question shows the program's arrow on its title strip and ground, the hand on its
// close picture and both buttons.
TEST_F(Unit2, dieFrageZeigtIhreEigenenZeiger) {
    einfahren();
    bool gefragt = false;
    imWarten(QStringLiteral("holen"), [&] {
        gefragt = true;
        zeigerPruefen(t, f2, {titel, kreuz, grund, ja, nein});
        f2->nein->Click();
    });
    f1->abbrechen(false);
    EXPECT_TRUE(gefragt);
}

enum class TZu { kreuz, enter, escape };
class Unit2Meldung : public ::testing::TestWithParam<TZu> {};

// On 1000 x 700 only the message dialog exists: centred on the screen, without buttons,
// silent, closed by its close picture, Enter or Escape, and then the start ends. Before any
// other window exists it already shows the program's cursors.
TEST_P(Unit2Meldung, zuKleinerBildschirm) {
    TTestProgramm t(QRect(0, 0, 1000, 700));
    ASSERT_FALSE(t.erzeugt);
    TForm2* f2 = t.anwendung->Form2();
    bool gezeigt = false;
    t.umg().zeitleiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art != TZeitEintrag::TArt::schleife || gezeigt) return;
        gezeigt = true;
        EXPECT_TRUE(f2->isVisible());
        EXPECT_EQ(f2->pos(), QPoint((1000 - 364) / 2, (700 - 228) / 2));
        EXPECT_FALSE(f2->OK->isVisible());
        EXPECT_FALSE(f2->nein->isVisible());
        EXPECT_EQ(f2->Label1->Caption(),
                  QStringLiteral("Die Bildschirmaufl\u00f6sung ist\r\nleider zu klein f\u00fcr "
                                 "dieses Spiel.\r\nDas Programm wird abgebrochen."));
        zeigerPruefen(t, f2, {titel, kreuz, grund});
        switch (GetParam()) {
        case TZu::kreuz:
            QTest::mousePress(f2->aus, Qt::LeftButton);
            QTest::mouseRelease(f2->aus, Qt::LeftButton);
            break;
        case TZu::enter: taste(f2, Qt::Key_Return); break;
        case TZu::escape: taste(f2, Qt::Key_Escape); break;
        }
    };
    t.anwendung->zuKleinMelden();
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(f2->isVisible());
    EXPECT_TRUE(t.klang->aufrufe.empty());
    EXPECT_EQ(t.anwendung->ausfuehren(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wege, Unit2Meldung,
                         ::testing::Values(TZu::kreuz, TZu::enter, TZu::escape));

} // namespace
