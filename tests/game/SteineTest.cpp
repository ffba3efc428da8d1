// The main window's game operations on pieces and board, with real pictures.
#include "SpielFixture.h"

// The search ends at the first visible slot whose piece has room. Slot 0 is hidden and skipped,
// slot 1 fits and gets pst set, and slot 2 keeps the false it was given here.
TEST_F(Spiel, passtAufLeeremBrettBeimErstenSichtbarenSlot) {
    baue(0, art::w1s1)->hide();
    baue(1, art::w2s2)->pst = false;
    baue(2, art::w4s1)->pst = false;
    EXPECT_TRUE(form1->passt());
    EXPECT_TRUE(stein(1)->pst);
    EXPECT_FALSE(stein(2)->pst); // not examined
}

TEST_F(Spiel, passtAufVollemBrett) {
    for (int k = 0; k < 3; ++k) baue(k, art::w1s1);
    stein(1)->hide();
    // The cells hold zelleInLinie instead of zelleBelegt, so the search must count this value as
    // occupied too.
    fuellen(zelleInLinie);
    EXPECT_FALSE(form1->passt());
    EXPECT_FALSE(stein(0)->pst);
    EXPECT_TRUE(stein(1)->pst); // hidden: untouched
    EXPECT_FALSE(stein(2)->pst);
}

TEST_F(Spiel, passtOhneSichtbarenSteinAendertNichts) {
    for (int k = 0; k < 3; ++k) baue(k, art::w1s1)->hide();
    EXPECT_FALSE(form1->passt());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stein(k)->pst);
}

TEST_F(Spiel, diesesSuchtNurFuerDenEinenStein) {
    teile* p = baue(0, art::w4s1);
    fuellen();
    // The first index is the column, so this frees columns 4 to 7 of row 7, a gap exactly as wide
    // as the four-cell piece. Filling column 4 again leaves three cells, too few for it, and
    // dieses must then turn pst back to false.
    form1->gitter[4][7] = form1->gitter[5][7] = form1->gitter[6][7] = form1->gitter[7][7] =
        zelleLeer;
    form1->dieses(p);
    EXPECT_TRUE(p->pst);
    form1->gitter[4][7] = zelleBelegt;
    form1->dieses(p);
    EXPECT_FALSE(p->pst);
    // einzel tests one given position: the three-cell piece starting at column 5 covers columns 5,
    // 6 and 7 of row 7, which are still free.
    EXPECT_TRUE(form1->einzel(baue(1, art::w3s1), 5, 7));
}

// isweiss takes pixels of the piece's picture, with 48 pixels to a cell. x = 60 lies in column 1,
// an empty cell, x = 20 lies in the filled column 0, and x = 500 is outside the 192-pixel picture
// and must give false.
TEST_F(Spiel, steinW4s2loHatLeereZellenWeiss) {
    teile* p = baue(0, art::w4s2lo);
    EXPECT_EQ(p->Picture.Bild.size(), QSize(192, 96));
    EXPECT_EQ(p->size(), QSize(192, 96));
    EXPECT_TRUE(p->Transparent());
    EXPECT_TRUE(form1->isweiss(p, 60, 20));
    EXPECT_FALSE(form1->isweiss(p, 20, 20));
    EXPECT_FALSE(form1->isweiss(p, 500, 20));
    EXPECT_EQ(p->w, 4);
    EXPECT_EQ(p->s, 2);
    EXPECT_TRUE(p->pst);
}

TEST_F(Spiel, faerbenRechnetJedenKanalGanzzahlig) {
    const QImage b = block(1);
    ASSERT_EQ(b.size(), QSize(48, 48));
    einfarbig(false);
    for (TColor f : {TColor(0x000000FF), TColor(0x00EE0060), TColor(0x0000DDDD)}) {
        form1->faerben(f, true);
        const QImage& t = form2->bm.Bild;
        ASSERT_EQ(t.size(), b.size());
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(t.pixel(x, y) | 0xFF000000u, getoent(b.pixel(x, y), f))
                    << std::hex << f << " at " << x << "," << y;
    }
}

TEST_F(Spiel, orangeNimmtNurDieUnterenDreiBytes) {
    einfarbig(false);
    // The two colours differ only in their highest byte. The first result is held in its own
    // image, because the second call puts its result in the same bitmap.
    form1->faerben(0x030099FF, true);
    const QImage oben = form2->bm.Bild;
    form1->faerben(0x000099FF, true);
    EXPECT_EQ(oben, form2->bm.Bild);
}

// With single-colour mode on, the second argument decides: true replaces the requested colour with
// lavender, false keeps it. Marking must still come out grey in this mode.
TEST_F(Spiel, einfarbigWirdLavendelAusserBeimMarkieren) {
    einfarbig(true);
    const QImage b = block(1);
    form1->faerben(0x000000FF, true);
    EXPECT_EQ(form2->bm.Bild.pixel(24, 24) | 0xFF000000u, getoent(b.pixel(24, 24), 0x00FF99BB));
    form1->faerben(0x000000FF, false);
    EXPECT_EQ(form2->bm.Bild.pixel(24, 24) | 0xFF000000u, getoent(b.pixel(24, 24), 0x000000FF));
    teile* p = baue(0, art::w2s2, 0x000000FF);
    form1->markieren(p);
    EXPECT_EQ(zelle(p, 1, 1).pixel(24, 24) | 0xFF000000u, getoent(b.pixel(24, 24), 0x00CFCFCF));
}

TEST_F(Spiel, levelWaehltDieBlockgruppe) {
    einfarbig(false);
    // Block groups repeat every five levels, as (level - 1) % 5 + 1: level 6 gives group 1, level
    // 7 gives 2 and level 10 gives 5.
    const struct { int level, gruppe; } faelle[] = {{1, 1}, {5, 5}, {6, 1}, {7, 2}, {10, 5}};
    for (const auto& f : faelle) {
        form1->level = f.level;
        form1->faerben(0x00FEFEFE, true);
        QImage erwartet = block(f.gruppe);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                erwartet.setPixel(x, y, getoent(erwartet.pixel(x, y), 0x00FEFEFE));
        EXPECT_EQ(form2->bm.Bild, erwartet) << "level " << f.level;
    }
    // If the groups looked alike, the comparisons above would pass even with the wrong group
    // chosen.
    EXPECT_NE(block(1), block(2));
}

// White is how a piece's picture shows its empty cells, so a pure white pixel in a tinted block
// would be taken for a hole.
TEST_F(Spiel, getoenteBloeckeSindNieReinWeiss) {
    einfarbig(false);
    for (int g = 1; g <= 5; ++g) {
        form1->level = g;
        for (TColor f : TForm1::f1) {
            form1->faerben(f, true);
            const QImage& t = form2->bm.Bild;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    ASSERT_NE(t.pixel(x, y) | 0xFF000000u, 0xFFFFFFFFu)
                        << g << " " << std::hex << f;
        }
    }
}

TEST_F(Spiel, markierenUndWiederherstellen) {
    einfarbig(false);
    teile* p = baue(0, art::w3s2mo, 0x0000D800);
    const QImage farbig = p->Picture.Bild;
    // Starting from false makes both effects on pst visible: markieren leaves it alone, makeEins
    // sets it to true.
    p->pst = false;
    form1->markieren(p);
    EXPECT_EQ(p->Cursor(), 99);
    EXPECT_NE(p->Picture.Bild, farbig);
    EXPECT_TRUE(form1->isweiss(p, 10, 10)); // empty cell stays white
    EXPECT_FALSE(p->pst);
    EXPECT_EQ(p->rt, art::w3s2mo);
    // The coloured picture is not stored anywhere by marking; it is rebuilt from the shape in rt
    // and the colour in Tag, so both must survive markieren.
    form1->makeEins(p, p->rt, TColor(p->Tag));
    EXPECT_EQ(p->Picture.Bild, farbig);
    EXPECT_TRUE(p->pst);
}
