// A lost level end to end: "Nichts geht mehr", the marked pieces and the red dialog, then the
// repeat in the easier mode or the blinking start button in the other.
#include "PartieFixture.h"
#include "storage/Bestzeiten.h"
#include "support/Taste.h"
#include "windows/Unit4.h"

namespace {

class Verlieren : public Partie {
protected:
    // Game 12345 played by the first free place: level 1 is lost after some thirty drops.
    void verlieren(bool leichter) {
        TWahl w;
        w.leichter = leichter;
        starten(w);
        TSpieler sp(hand, dialoge, false);
        dialoge.beimLevelende = [this] { imDialog(); };
        klang->beimSpielen = [this](const QString& n) {
            if (n == QStringLiteral("error")) textBeimFehler = f3->Label1->Caption();
        };
        sp.spielen();
        ASSERT_TRUE(f1->spiel().endeda());
        ASSERT_EQ(dialoge.levelenden, 1);
    }

    void imDialog() {
        EXPECT_EQ(f3->Label1->Caption(), QStringLiteral("Nichts geht mehr"));
        EXPECT_EQ(f3->Label1->FontColor(), clWhite);
        EXPECT_EQ(f3->Label2->Caption(), QStringLiteral("     Zelvor "));
        for (TGraphicControl* c :
             {static_cast<TGraphicControl*>(f3->hig), static_cast<TGraphicControl*>(f3->Label1),
              static_cast<TGraphicControl*>(f3->Label2)})
            EXPECT_EQ(c->Cursor(), 98);
        const QImage bild = f3->grab().toImage();
        EXPECT_EQ(bild.pixel(5, 20), qRgb(0x80, 0x00, 0x20));
        const QImage kachel = ressourcen::bitmap(QStringLiteral("higr"));
        EXPECT_EQ(bild.pixel(10, 130), kachel.pixel(10, 130 % kachel.height()));
        EXPECT_EQ(f3->Label1->x(), (341 - f3->Label1->width()) / 2);
        EXPECT_EQ(f3->pos(), QPoint(448 + (1024 - 341) / 2, 230 + (580 - 140) / 2));
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_FALSE(f1->best->isVisible());
        EXPECT_FALSE(f1->start->isVisible());
        EXPECT_FALSE(f1->spiel().durch());
        EXPECT_EQ(f4->ak, Bestzeiten::verloren);
        EXPECT_FALSE(system->zeigerVerborgen);
        // The pieces left in the dispenser are grey under the snapshot.
        for (int k = 0; k < 3; ++k) {
            teile* p = stein(k);
            if (!p->Visible()) continue;
            ++markiert;
            EXPECT_EQ(p->Cursor(), 99);
            const QPoint mitte = p->pos() + THand::griff(p) - QPoint(0, 40);
            EXPECT_EQ(f1->alles->Picture.Bild.pixel(mitte),
                      getoent(block(1).pixel(24, 24), 0x00CFCFCF));
        }
        brettImDialog = f1->spiel().gitter();
        klang->leeren();
    }

    QString textBeimFehler;
    int markiert = 0;
    gtt brettImDialog;
};

TEST_F(Verlieren, nichtsGehtMehrZeigtDenRotenDialogUndMarkierteSteine) {
    verlieren(true);
    EXPECT_EQ(textBeimFehler, QStringLiteral("Nichts geht mehr"));
    EXPECT_TRUE(folgen({schlaf(150), ton("error"), runde("holen")}));
    EXPECT_GT(markiert, 0);
    // Its close picture stops what plays, then clicks.
    ASSERT_GE(klang->aufrufe.size(), 2u);
    EXPECT_TRUE(klang->aufrufe[0].stopp);
    EXPECT_EQ(klang->aufrufe[1].name, QStringLiteral("tst"));
    // The level stays lost: the board as it was, the start button says "Neu".
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_EQ(f1->spiel().gitter(), brettImDialog);
    EXPECT_NE(f1->spiel().gitter(), neuesGitter(8));
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Neu")});
    EXPECT_TRUE(f1->start->isVisible());
    EXPECT_TRUE(f1->best->isVisible());
    EXPECT_FALSE(f1->alles->isVisible());
    EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software"));
    EXPECT_EQ(f1->spiel().weg(), 3);
    EXPECT_FALSE(f1->spiel().akt());
    EXPECT_FALSE(f1->spiel().isdown());
}

TEST_F(Verlieren, leichterBietetDieWiederholungMitDemselbenErstenSatz) {
    verlieren(true);
    EXPECT_TRUE(f1->wiederholen->isVisible());
    EXPECT_FALSE(f1->Timer1->laeuft());
    // The repeat deals from the level's seed again; the colours go on from the last deal's.
    modell::TZufall z{12348};
    int merk = -1;
    std::array<int, 3> ix = f1->spiel().ix();
    const modell::TGabe g = modell::geben(z, merk, ix);
    klang->leeren();
    leiste.eintraege.clear();
    hand.klicken(f1->wiederholen);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("tst"), QStringLiteral("joker")}));
    EXPECT_TRUE(folgen({ereignis, schlaf(150), ton("joker")}));
    EXPECT_TRUE(folgen({ereignis, schlaf(200)}));
    EXPECT_EQ(f1->spiel().merk(), g.satz);
    EXPECT_EQ(t.umg().zufall.RandSeed, z.seed);
    EXPECT_EQ(f1->spiel().ix(), g.farbe);
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_FALSE(f1->spiel().endeda());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_EQ(f1->spiel().punkte(), 0);
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
    EXPECT_FALSE(f1->wiederholen->isVisible());
    for (int k = 0; k < 3; ++k) {
        teile* p = stein(k);
        EXPECT_TRUE(p->Visible());
        EXPECT_TRUE(p->Enabled());
        EXPECT_EQ(
            pixel(p->pos() + THand::griff(p)),
            getoent(block(1).pixel(24, 24), modell::farben[std::size_t(g.farbe[std::size_t(k)])]));
    }
    // And the repeated level plays as the first did.
    TSpieler sp(hand, dialoge, false);
    ASSERT_TRUE(sp.zug());
    EXPECT_FALSE(sp.abweichung);
}

TEST_F(Verlieren, anstrengendLaesstDenStartknopfBlinken) {
    verlieren(false);
    EXPECT_FALSE(f1->wiederholen->isVisible());
    EXPECT_EQ(f1->Timer1->Interval(), 300);
    const bool an = f1->Image2->isVisible();
    f1->Timer1->OnTimer();
    EXPECT_NE(f1->Image2->isVisible(), an);
    f1->Timer1->OnTimer();
    EXPECT_EQ(f1->Image2->isVisible(), an);
}

// Game 12342 deals set 2 and then set 1, which has no single cell. With every cell filled but
// the diagonal and the places of the first three pieces, their drops leave holes no piece of
// the next deal fits: that deal ends the level before anything can be pressed.
TEST_F(Verlieren, einSatzOhnePlatzBeendetDenLevelSofort) {
    starten({}, QStringLiteral("12342"));
    modell::TZufall z{12342 + 3};
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    ASSERT_EQ(f1->spiel().merk(), modell::geben(z, merk, ix).satz);
    const modell::TGabe naechste = modell::geben(z, merk, ix);
    for (const char* n : modell::satz(naechste.satz))
        ASSERT_GT(modell::form(QLatin1String(n)).zellen.size(), 1u) << n;
    // The diagonal stays open, so no line is ever complete; each piece gets a place of its own.
    modell::TBrett frei(8);
    for (int i = 0; i < 8; ++i) frei.z[std::size_t(i)][std::size_t(i)] = 1;
    std::array<QPoint, 3> platz;
    int zellen = 0;
    gtt brett = neuesGitter(8);
    for (auto& spalte : brett) std::fill(spalte.begin(), spalte.end(), zelleBelegt);
    for (int k = 0; k < 3; ++k) {
        const modell::TForm fm = modell::form(formen()[std::size_t(k)]);
        const auto p = frei.plaetze(fm);
        ASSERT_FALSE(p.empty()) << fm.name;
        platz[std::size_t(k)] = p.front();
        zellen += int(fm.zellen.size());
        frei.legen(fm, p.front().x(), p.front().y());
        for (const QPoint c : fm.zellen)
            brett[p.front().x() + c.x()][p.front().y() + c.y()] = zelleLeer;
    }
    for (int i = 0; i < 8; ++i) brett[i][i] = zelleLeer;
    f1->spiel().setBrett(brett);
    dialoge.beimLevelende = [this] { imDialog(); };
    hand.legen(stein(0), platz[0]);
    hand.legen(stein(1), platz[1]);
    ASSERT_EQ(dialoge.levelenden, 0);
    leiste.eintraege.clear();
    hand.legen(stein(2), platz[2]);
    EXPECT_EQ(dialoge.levelenden, 1);
    EXPECT_EQ(f1->spiel().merk(), naechste.satz);
    EXPECT_EQ(f1->spiel().ix(), naechste.farbe);
    EXPECT_TRUE(folgen({schlaf(200), schlaf(150), ton("error"), runde("holen")}));
    // The whole new deal lies greyed in the dispenser.
    EXPECT_EQ(markiert, 3);
    EXPECT_TRUE(f1->spiel().endeda());
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().punkte(), zellen);
}

// Muted, the level-end dialog's close picture still cuts off what plays, and only that.
TEST_F(Verlieren, stummHaeltDasSchliessbildDenKlangNurAn) {
    TWahl w;
    waehlen(w);
    f1->ton = false;
    hand.klicken(f1->start);
    TSpieler sp(hand, dialoge, false);
    dialoge.beimLevelende = [this] { klang->leeren(); };
    sp.spielen();
    ASSERT_TRUE(f1->spiel().endeda());
    EXPECT_EQ(klang->aufrufe, (std::vector<TAufnahmeKlang::TAufruf>{{QString(), false, true}}));
    EXPECT_TRUE(f1->wiederholen->isVisible());
}

// After "Nichts geht mehr" nothing is lost by stopping: no question, back to level 1.
TEST_F(Verlieren, neuNachDemVerlorenenLevelFragtNicht) {
    verlieren(true);
    dialoge.antwort = [] { return false; };
    klang->leeren();
    hand.klicken(f1->start);
    EXPECT_EQ(dialoge.fragen, 0);
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("tst")});
    EXPECT_FALSE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
    EXPECT_FALSE(f1->wiederholen->isVisible());
    EXPECT_FALSE(f1->Label7->Visible());
    EXPECT_TRUE(f1->Radio1->Enabled());
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Start")});
}

// Escape on the dialog goes the main window's way: a level still runs, so it asks first.
TEST_F(Verlieren, escapeImDialogFragtObDasSpielEndet) {
    TWahl w;
    starten(w);
    TSpieler sp(hand, dialoge, false);
    bool gefragt = false;
    dialoge.antwort = [&] {
        gefragt = f2->Label1->Caption().contains(QStringLiteral("beendet"));
        return false;
    };
    dialoge.beimLevelende = [&] { taste(f3, Qt::Key_Escape); };
    sp.spielen();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_TRUE(f1->isVisible());
    EXPECT_FALSE(f3->isVisible());
    EXPECT_TRUE(f1->spiel().lauf());
}

} // namespace
