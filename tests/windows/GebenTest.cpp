// Dealing through the main window: order of draws, pieces, places.
#include "SpielFixture.h"
#include "platform/bausteine/Label.h"
#include "support/Modell.h"
#include "support/ZiehungsModell.h"
#include "windows/Unit3.h"

class Geben : public Spiel {};

// The deals the rules predict, from the model of the generator and the draw order rather
// than the game's own drawing code; the first ones also written out, worked by hand.
TEST_F(Geben, neuGibtDenVorhergesagtenSatz) {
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
        const auto formen = modell::satz(merk);
        for (int k = 0; k < 3; ++k) {
            teile* p = stein(k);
            const modell::TForm fm = modell::form(QLatin1String(formen[std::size_t(k)]));
            EXPECT_TRUE(p->Visible());
            EXPECT_STREQ(forminfo(p->rt).name, fm.name);
            EXPECT_EQ(p->size(), QSize(fm.w * 48, fm.s * 48));
            EXPECT_EQ(std::uint32_t(p->Tag), modell::farben[std::size_t(ix[std::size_t(k)])]);
            EXPECT_EQ(p->Cursor(), 100);
            EXPECT_TRUE(p->pst);
            EXPECT_TRUE(zeigtSeinBild(p));
        }
        // Empty the board picture of last deal's pieces: nothing was placed.
        for (int k = 0; k < 3; ++k) nimm(k);
    }
}

// Where each set lays its pieces, as rectangles inside the dispenser on the 8 x 8 board;
// on the larger boards the dispenser is taller and slot 2 keeps its distance to its bottom.
TEST_F(Geben, stelleLegtDieSteineInDenGeber) {
    struct TEcken {
        int l, t, r, b;
    };
    const std::array<TEcken, 3> saetze[] = {
        {{{24, 48, 72, 240}, {144, 48, 288, 144}, {60, 288, 252, 336}}},
        {{{24, 144, 120, 192}, {96, 48, 288, 96}, {60, 240, 252, 336}}},
        {{{24, 192, 120, 288}, {144, 48, 288, 144}, {180, 288, 228, 336}}},
        {{{24, 168, 120, 264}, {96, 48, 288, 144}, {156, 240, 252, 336}}},
        {{{24, 168, 72, 312}, {96, 48, 288, 144}, {132, 288, 276, 336}}},
        {{{120, 168, 264, 264}, {129, 48, 225, 144}, {48, 288, 192, 336}}},
        {{{144, 168, 240, 216}, {72, 24, 264, 120}, {48, 264, 240, 360}}},
        {{{72, 48, 264, 96}, {96, 158, 240, 254}, {72, 288, 264, 336}}},
        {{{144, 24, 240, 168}, {48, 216, 144, 360}, {192, 288, 288, 336}}},
        {{{144, 24, 288, 120}, {48, 168, 144, 312}, {192, 288, 240, 336}}},
        {{{96, 48, 240, 144}, {144, 206, 192, 254}, {72, 288, 264, 336}}},
    };
    // The dispenser 25 pixels right of the centred board, level with its top.
    const struct {
        int seite;
        QPoint geber;
    } bretter[] = {{8, {487, 118}}, {9, {511, 94}}, {10, {535, 70}}};
    for (const auto& b : bretter) {
        form1->makefeld(b.seite);
        EXPECT_EQ(form1->geber->geometry(), QRect(b.geber, QSize(312, b.seite * 48)));
        for (int n = 1; n <= 11; ++n) {
            form1->ExecuteMethod(nullptr, QStringLiteral("part%1").arg(n, 3, 10, QLatin1Char('0')));
            for (int k = 0; k < 3; ++k) {
                const TEcken e = saetze[n - 1][std::size_t(k)];
                const int tiefer = k == 2 ? (b.seite - 8) * 48 : 0;
                EXPECT_EQ(stein(k)->geometry(),
                          QRect(b.geber + QPoint(e.l, e.t + tiefer), QSize(e.r - e.l, e.b - e.t)))
                    << b.seite << " part" << n << " " << k;
            }
        }
    }
}

TEST_F(Geben, unbekannterNameTutNichts) {
    const std::uint32_t seed = umg.zufall.RandSeed;
    form1->ExecuteMethod(nullptr, QStringLiteral("part012"));
    form1->ExecuteMethod(nullptr, QStringLiteral("Part001"));
    form1->ExecuteMethod(nullptr, QString());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(stein(k)->Visible());
    EXPECT_EQ(umg.zufall.RandSeed, seed);
    EXPECT_EQ(form1->spiel().weg(), 0);
}

TEST_F(Geben, brettGeometrieFuerJedeGroesse) {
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

TEST_F(Geben, satzOhnePlatzBeendetDenLevelSofort) {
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
