// The questions before a running game is abandoned or ended, asked from the real buttons.
#include "PartieFixture.h"
#include "support/Taste.h"
#include "windows/Unit4.h"

namespace {

class Fragen : public Partie {
protected:
    // Looks at the question and answers it.
    std::function<bool()> antworten(bool ja, QString& text, TColor& farbe) {
        return [this, ja, &text, &farbe] {
            text = f2->Label1->Caption();
            farbe = f2->Label2->Color();
            EXPECT_FALSE(f1->Timer2->laeuft());
            EXPECT_EQ(f2->pos(), QPoint(448 + (1024 - 364) / 2, 230 + (580 - 228) / 2));
            EXPECT_TRUE(f2->OK->isVisible());
            EXPECT_TRUE(f2->nein->isVisible());
            EXPECT_EQ(f2->nein->Colour(), f2->OK->Colour());
            okFarbe = f2->OK->Colour();
            return ja;
        };
    }
    TColor okFarbe = 0;
};

const QString abgebrochen = QStringLiteral("Soll das laufende Spiel wirklich\rabgebrochen werden?");
const QString beendet = QStringLiteral("Soll das laufende Spiel wirklich\rbeendet werden?");

TEST_F(Fragen, neuVorDemErstenAblegenHaeltOhneFrage) {
    starten();
    QString text;
    TColor farbe = 0;
    dialoge.antwort = antworten(true, text, farbe);
    hand.klicken(f1->start);
    EXPECT_EQ(dialoge.fragen, 0);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("joker"), QStringLiteral("tst")}));
    EXPECT_FALSE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_FALSE(f1->Label7->Visible());
    EXPECT_FALSE(f1->ellg->Visible());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(stein(k)->Visible());
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Start")});
    EXPECT_EQ(f1->start->Colour(), TColor(0x00CE8880));
    EXPECT_TRUE(f1->Edit1->isEnabled());
    EXPECT_EQ(f1->Edit1->Color(), TColor(0x00FFE6E6));
    EXPECT_TRUE(f1->fbz->Visible());
    EXPECT_EQ(f1->LabelR1->FontColor(), TColor(0x0000FFFF));
    EXPECT_EQ(f1->LabelR2->FontColor(), clWhite);
    EXPECT_EQ(f1->LabelR2->Cursor(), 100);
}

struct TAntwort {
    const char* name;
    bool ja;
};
class FragenAbbruch : public Fragen, public ::testing::WithParamInterface<TAntwort> {};

// After a drop "Neu" asks in navy whether to abandon the game; yes stops it, no plays on
// with the clock running again and, in the easier mode, the repeat button.
TEST_P(FragenAbbruch, nachEinemAblegenFragtNeuAbgebrochen) {
    t.umg().uhr.festsetzen(45000.5);
    starten();
    TSpieler sp(hand, dialoge, false);
    ASSERT_TRUE(sp.zug());
    const int punkte = f1->spiel().punkte();
    QString text;
    TColor farbe = 0;
    dialoge.antwort = antworten(GetParam().ja, text, farbe);
    klang->leeren();
    hand.klicken(f1->start);
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_EQ(text, abgebrochen);
    EXPECT_EQ(farbe, clNavy);
    EXPECT_EQ(okFarbe, TColor(0x00FF8080));
    EXPECT_EQ(klaenge().front(), QStringLiteral("tst"));
    EXPECT_FALSE(f1->alles->isVisible());
    EXPECT_TRUE(f1->start->isVisible());
    if (GetParam().ja) {
        EXPECT_TRUE(klaenge().contains(QStringLiteral("endex")));
        EXPECT_FALSE(f1->spiel().lauf());
        EXPECT_EQ(f1->spiel().level(), 1);
        EXPECT_EQ(f1->spiel().punkte(), 0);
        EXPECT_EQ(f1->pkt->Caption(), QStringLiteral("0"));
        EXPECT_EQ(f1->spiel().tdtm(), 0.0);
        EXPECT_EQ(f4->ak, -1);
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software"));
        EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
        EXPECT_FALSE(f1->wiederholen->isVisible());
    } else {
        EXPECT_TRUE(f1->spiel().lauf());
        EXPECT_EQ(f1->spiel().punkte(), punkte);
        EXPECT_EQ(f1->Timer2->Interval(), 1000);
        EXPECT_TRUE(f1->wiederholen->isVisible());
        EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Neu")});
        // The level goes on.
        ASSERT_TRUE(sp.zug());
        EXPECT_FALSE(sp.abweichung);
    }
}

INSTANTIATE_TEST_SUITE_P(Antworten, FragenAbbruch,
                         ::testing::Values(TAntwort{"ja", true}, TAntwort{"nein", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the easier mode a question answered no brings the repeat button while the level goes on;
// pressing it starts that level again from an empty board with its first set.
TEST_F(Fragen, wiederholenNachEinemNeinBeginntDenLevelNeu) {
    starten();
    const int ersterSatz = f1->spiel().merk();
    TSpieler sp(hand, dialoge, false);
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(sp.zug());
    ASSERT_NE(f1->spiel().gitter(), neuesGitter(8));
    QString text;
    TColor farbe = 0;
    dialoge.antwort = antworten(false, text, farbe);
    hand.klicken(f1->start);
    ASSERT_TRUE(f1->wiederholen->isVisible());
    modell::TZufall z{12348};
    int merk = -1;
    std::array<int, 3> ix = f1->spiel().ix();
    const modell::TGabe g = modell::geben(z, merk, ix);
    EXPECT_EQ(g.satz, ersterSatz);
    klang->leeren();
    hand.klicken(f1->wiederholen);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("tst"), QStringLiteral("joker")}));
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_EQ(f1->spiel().punkte(), 0);
    EXPECT_EQ(f1->pkt->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
    EXPECT_EQ(f1->spiel().merk(), ersterSatz);
    EXPECT_EQ(f1->spiel().ix(), g.farbe);
    EXPECT_EQ(t.umg().zufall.RandSeed, z.seed);
    EXPECT_FALSE(f1->wiederholen->isVisible());
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Neu")});
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stein(k)->Visible());
}

// The winning drop leaves durch set, so "Neu" asks at the very start of level 2.
TEST_F(Fragen, amAnfangVonLevel2FragtNeuAuch) {
    starten();
    TSpieler sp(hand, dialoge, true);
    while (dialoge.levelenden == 0) ASSERT_TRUE(sp.zug());
    ASSERT_EQ(f1->spiel().level(), 2);
    EXPECT_TRUE(f1->spiel().durch());
    QString text;
    TColor farbe = 0;
    dialoge.antwort = antworten(false, text, farbe);
    hand.klicken(f1->start);
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_EQ(text, abgebrochen);
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 2);
}

// Closing during a level asks whether to end the game; no leaves it running.
TEST_F(Fragen, schliessenWaehrendDesLevelsFragtBeendet) {
    starten();
    QString text;
    TColor farbe = 0;
    dialoge.antwort = antworten(false, text, farbe);
    klang->leeren();
    taste(f1, Qt::Key_Escape);
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_EQ(text, beendet);
    EXPECT_EQ(farbe, TColor(0x006E00AF));
    EXPECT_EQ(okFarbe, TColor(0x006E00AF));
    EXPECT_EQ(klaenge().front(), QStringLiteral("tst"));
    EXPECT_TRUE(f1->isVisible());
    EXPECT_TRUE(f1->spiel().lauf());
    TSpieler sp(hand, dialoge, false);
    EXPECT_TRUE(sp.zug());
}

// The close picture turns the abandon question into the end question; yes then ends the
// program.
TEST_F(Fragen, dasSchliessbildMachtAusDerAbbruchfrageDieEndfrage) {
    starten();
    TSpieler sp(hand, dialoge, false);
    ASSERT_TRUE(sp.zug());
    QString vorher, nachher;
    TColor farbe = 0;
    dialoge.antwort = [&] {
        vorher = f2->Label1->Caption();
        hand.klicken(f1->aus);
        nachher = f2->Label1->Caption();
        farbe = f2->Label2->Color();
        return true;
    };
    // The slide out ticks once a round.
    dialoge.jederEintrag = [this](const TZeitEintrag& e) {
        if (e == runde("raus") && f1->Timer1->laeuft()) f1->Timer1->OnTimer();
    };
    hand.klicken(f1->start);
    EXPECT_EQ(vorher, abgebrochen);
    EXPECT_EQ(nachher, beendet);
    EXPECT_EQ(farbe, TColor(0x006E00AF));
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
}

} // namespace
