// Dealing through the main window: order of draws, pieces, places.
#include "SpielFixture.h"
#include "platform/Label.h"
#include "support/ZiehungsModell.h"
#include "windows/Unit3.h"

// The deals the rules predict, from the model of the generator and the draw order rather
// than the game's own drawing code; the first ones also written out, worked by hand.
TEST_F(Spiel, neuGibtDenVorhergesagtenSatz) {
    const struct {
        int satz;
        std::array<int, 3> ix;
    } ersteGaben[] = {{5, {0, 4, 1}}, {10, {5, 0, 3}}, {2, {1, 2, 5}}, {10, {0, 4, 1}}};
    einfarbig(false);
    umg.zufall.RandSeed = 12348;
    TZiehungsModell modell{12348};
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    for (int deal = 0; deal < 30; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        merk = modell.satz(merk);
        modell.farben(ix);
        if (deal < int(std::size(ersteGaben))) {
            ASSERT_EQ(merk, ersteGaben[deal].satz);
            ASSERT_EQ(ix, ersteGaben[deal].ix);
        }
        form1->neu(nullptr);
        ASSERT_EQ(form1->spiel().merk(), merk);
        ASSERT_EQ(form1->spiel().ix(), ix);
        ASSERT_EQ(umg.zufall.RandSeed, std::uint32_t(modell.seed)); // nothing else draws
        EXPECT_EQ(form1->spiel().weg(), 3);
        const TSatz& st = satz(merk);
        for (int k = 0; k < 3; ++k) {
            teile* p = stein(k);
            EXPECT_TRUE(p->Visible());
            EXPECT_EQ(p->rt, st[std::size_t(k)].form);
            EXPECT_EQ(TColor(p->Tag), TForm1::f1[std::size_t(ix[std::size_t(k)])]);
            EXPECT_EQ(p->Cursor(), 100);
            EXPECT_TRUE(p->pst);
            EXPECT_TRUE(zeigtSeinBild(p));
        }
        // Empty the board picture of last deal's pieces: nothing was placed.
        for (int k = 0; k < 3; ++k) stein(k)->hide();
    }
}

TEST_F(Spiel, stelleLegtDieSteineInDenGeber) {
    for (int z : {8, 9, 10}) {
        form1->makefeld(z);
        const QPoint g = form1->geber->pos();
        EXPECT_EQ(form1->geber->size(), QSize(312, z * 48));
        for (int n = 1; n <= anzahlSaetze; ++n) {
            form1->ExecuteMethod(nullptr, QStringLiteral("part%1").arg(n, 3, 10, QLatin1Char('0')));
            for (int k = 0; k < 3; ++k) {
                const TSlot& sl = satz(n)[std::size_t(k)];
                const QRect erwartet =
                    slotRechteck(k, sl.lt, sl.tp, stein(k)->width(), stein(k)->height(), z * 48)
                        .translated(g);
                EXPECT_EQ(stein(k)->geometry(), erwartet) << z << " part" << n << " " << k;
                EXPECT_EQ(stein(k)->lt, sl.lt);
                EXPECT_EQ(stein(k)->tp, sl.tp);
            }
        }
    }
    // The 10 x 10 dispenser at (535, 70): part001's long piece lies at (60, 384) inside it.
    form1->ExecuteMethod(nullptr, QStringLiteral("part001"));
    EXPECT_EQ(stein(2)->geometry(), QRect(535 + 60, 70 + 384, 192, 48));
}

TEST_F(Spiel, unbekannterNameTutNichts) {
    const std::uint32_t seed = umg.zufall.RandSeed;
    form1->ExecuteMethod(nullptr, QStringLiteral("part012"));
    form1->ExecuteMethod(nullptr, QStringLiteral("Part001"));
    form1->ExecuteMethod(nullptr, QString());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(stein(k)->Visible());
    EXPECT_EQ(umg.zufall.RandSeed, seed);
    EXPECT_EQ(form1->spiel().weg(), 0);
}

TEST_F(Spiel, brettGeometrieFuerJedeGroesse) {
    const struct {
        int z, left, top, geberLeft;
    } faelle[] = {{8, 78, 118, 487}, {9, 54, 94, 511}, {10, 30, 70, 535}};
    for (const auto& f : faelle) {
        form1->spiel().setzeZelle(0, 0, zelleBelegt);
        form1->m3 = 0;
        form1->makefeld(f.z);
        EXPECT_EQ(form1->spiel().anzahl(), f.z);
        EXPECT_EQ(form1->m3, 21);
        EXPECT_EQ(form1->spiel().gitter(), neuesGitter(f.z));
        EXPECT_EQ(form1->feld->geometry(), QRect(f.left, f.top, f.z * 48, f.z * 48));
        EXPECT_EQ(form1->geber->geometry(), QRect(f.geberLeft, f.top, 312, f.z * 48));
        EXPECT_EQ(gezeigt(form1->feld), form1->feld->Picture.Bild);
        EXPECT_EQ(gezeigt(form1->feld).pixel(5, 5), qRgb(0, 0, 0));
        EXPECT_TRUE(zeigtSeinBild(form1->geber));
    }
}

TEST_F(Spiel, satzOhnePlatzBeendetDenLevelSofort) {
    fuellen();
    // The level-end dialog shows "Nichts geht mehr" and is closed from inside its wait.
    TForm3* form3 = programm.anwendung->Form3();
    QString gezeigt;
    umg.zeitleiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art != TZeitEintrag::TArt::schleife || !form3->isVisible()) return;
        gezeigt = form3->Label1->Caption();
        form3->Close();
    };
    form1->neu(nullptr);
    umg.zeitleiste.imWarten = nullptr;
    EXPECT_EQ(gezeigt, QStringLiteral("Nichts geht mehr"));
    EXPECT_TRUE(form1->spiel().endeda());
    EXPECT_FALSE(form1->spiel().durch());
    EXPECT_TRUE(klang->gespielt().contains(QStringLiteral("error")));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(stein(k)->Visible());
        EXPECT_FALSE(stein(k)->pst);
        EXPECT_EQ(stein(k)->Cursor(), 99); // greyed
    }
    // It runs once per level.
    klang->leeren();
    form1->ende();
    EXPECT_TRUE(klang->gespielt().isEmpty());
}
