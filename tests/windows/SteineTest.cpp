// The main window's game operations on pieces and board, with real pictures.
#include "SpielFixture.h"

// Builds pieces in the dispenser slots, runs the main window's fitting, tinting and greying on
// them, and compares flags and pixels with what the rules demand. The window, sounds and slots
// come from the fixture, made new for each test. A piece links the parts: pst says whether it
// still fits, while rt and Tag keep its shape and colour for a rebuild. Tinting leaves its tile in
// the second window's bm, where the tests read it.
class Steine : public Spiel {};

TEST_F(Steine, passtAufLeeremBrettBeimErstenSichtbarenSlot) {
    baue(0, art::w1s1);
    nimm(0);
    // Building a piece leaves pst true, so it is set false by hand here; only then does a later
    // true prove that passt wrote it.
    baue(1, art::w2s2)->pst = false;
    baue(2, art::w4s1)->pst = false;
    EXPECT_TRUE(form1->passt());
    EXPECT_TRUE(stein(1)->pst);
    EXPECT_FALSE(stein(2)->pst); // not examined
}

TEST_F(Steine, passtAufVollemBrett) {
    for (int k = 0; k < 3; ++k) baue(k, art::w1s1);
    nimm(1);
    // The board is filled with the line mark instead of the ordinary occupied value: a cell blocks
    // a piece unless it is empty. As nothing fits, the search goes on past slot 0 and reaches slot
    // 2.
    fuellen(zelleInLinie);
    EXPECT_FALSE(form1->passt());
    EXPECT_FALSE(stein(0)->pst);
    EXPECT_TRUE(stein(1)->pst); // hidden: untouched
    EXPECT_FALSE(stein(2)->pst);
}

TEST_F(Steine, passtOhneSichtbarenSteinAendertNichts) {
    for (int k = 0; k < 3; ++k) {
        baue(k, art::w1s1);
        nimm(k);
    }
    // A false result therefore does not imply that a pst was cleared; with no visible piece the
    // flags keep their old values.
    EXPECT_FALSE(form1->passt());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stein(k)->pst);
}

TEST_F(Steine, diesesSuchtNurFuerDenEinenStein) {
    teile* p = baue(0, art::w4s1);
    fuellen();
    // Opens x = 4 to 7 in row 7, exactly the room for a piece four cells wide. Closing x = 4 again
    // leaves 5 to 7: too short for this piece, but enough for w3s1 placed at (5, 7).
    for (int x = 4; x < 8; ++x) form1->spiel().setzeZelle(x, 7, zelleLeer);
    form1->dieses(p);
    EXPECT_TRUE(p->pst);
    form1->spiel().setzeZelle(4, 7, zelleBelegt);
    form1->dieses(p);
    EXPECT_FALSE(p->pst);
    EXPECT_TRUE(form1->einzel(baue(1, art::w3s1), 5, 7));
}

TEST_F(Steine, steinW4s2loHatLeereZellenWeiss) {
    teile* p = baue(0, art::w4s2lo);
    EXPECT_EQ(p->Picture.Bild.size(), QSize(192, 96));
    EXPECT_EQ(p->size(), QSize(192, 96));
    EXPECT_TRUE(p->Transparent());
    // Coordinates are pixels of the piece: x = 60 lies in cell 60 / 48 = 1, which is empty, and x
    // = 20 in cell 0, which is filled. x = 500 is past the 192 pixel width and must answer false.
    EXPECT_TRUE(form1->isweiss(p, 60, 20));
    EXPECT_FALSE(form1->isweiss(p, 20, 20));
    EXPECT_FALSE(form1->isweiss(p, 500, 20));
    EXPECT_EQ(p->w, 4);
    EXPECT_EQ(p->s, 2);
    EXPECT_TRUE(p->pst);
    EXPECT_TRUE(zeigtSeinBild(p));
    EXPECT_NE(gezeigt(p).pixel(60, 20), qRgb(255, 255, 255)); // the window shows through
}

// Each channel of the level's block tile times the colour's channel, divided by 255; only
// the lower three bytes of a colour count; single-coloured pieces are lavender, except for
// the grey of a piece that fits nowhere.
TEST_F(Steine, faerbenToentDieBlockgruppeDesLevels) {
    // The five block groups repeat with the level: level 7 uses group (7 - 1) % 5 + 1 = 2, level
    // 10 group 5. With n false the given colour is kept even when single-coloured pieces are
    // chosen.
    const struct {
        bool einfarbig;
        int level;
        TColor farbe;
        bool n;
        int gruppe;
        TColor toenung;
    } faelle[] = {
        {false, 1, 0x000000FF, true, 1, 0x000000FF},
        {false, 1, 0x00EE0060, true, 1, 0x00EE0060},
        {false, 1, 0x0000DDDD, true, 1, 0x0000DDDD},
        {false, 1, 0x030099FF, true, 1, 0x000099FF}, // orange carries a stray high byte
        {true, 1, 0x000000FF, true, 1, 0x00FF99BB},
        {true, 1, 0x000000FF, false, 1, 0x000000FF},
        {true, 1, 0x00CFCFCF, false, 1, 0x00CFCFCF},
        {false, 5, 0x00FEFEFE, true, 5, 0x00FEFEFE},
        {false, 6, 0x00FEFEFE, true, 1, 0x00FEFEFE},
        {false, 7, 0x00FEFEFE, true, 2, 0x00FEFEFE},
        {false, 10, 0x00FEFEFE, true, 5, 0x00FEFEFE},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "einfarbig " << f.einfarbig << " level " << f.level
                                        << " farbe " << std::hex << f.farbe << " n " << f.n);
        einfarbig(f.einfarbig);
        form1->spiel().aufstellen({.level = f.level});
        form1->faerben(f.farbe, f.n);
        QImage erwartet = block(f.gruppe);
        ASSERT_EQ(erwartet.size(), QSize(48, 48));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                erwartet.setPixel(x, y, getoent(erwartet.pixel(x, y), f.toenung));
        EXPECT_EQ(form2->bm.Bild, erwartet);
    }
    // If these two tiles were alike, the cases above could not tell group 1 from group 2.
    EXPECT_NE(block(1), block(2));
}

// White marks the empty cells of a piece, so a pure white pixel in a tinted block would turn
// see-through and count as empty to isweiss. Hence each palette colour is tried on all five block
// groups.
TEST_F(Steine, getoenteBloeckeSindNieReinWeiss) {
    einfarbig(false);
    for (int g = 1; g <= 5; ++g) {
        form1->spiel().aufstellen({.level = g});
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

// Greyed even among single-coloured pieces, and coloured again by rebuilding; both shown.
TEST_F(Steine, markierenUndWiederherstellen) {
    for (bool ein : {false, true}) {
        SCOPED_TRACE(testing::Message() << "einfarbig " << ein);
        einfarbig(ein);
        teile* p = baue(0, art::w3s2mo, 0x0000D800);
        const QImage farbig = p->Picture.Bild;
        const QImage farbigGezeigt = gezeigt(p);
        p->pst = false;
        form1->markieren(p);
        EXPECT_EQ(p->Cursor(), 99);
        // The grey tints like any other colour: 0xCF is 207, so a channel of 200 becomes 200 * 207
        // / 255 = 162. Cell (1, 1) is a filled one of this shape.
        EXPECT_EQ(zelle(p, 1, 1).pixel(24, 24) | 0xFF000000u,
                  getoent(block(1).pixel(24, 24), 0x00CFCFCF));
        EXPECT_TRUE(zeigtSeinBild(p));
        EXPECT_NE(gezeigt(p), farbigGezeigt);
        EXPECT_TRUE(form1->isweiss(p, 10, 10)); // empty cell stays white
        EXPECT_FALSE(p->pst);
        EXPECT_EQ(p->rt, art::w3s2mo);
        // Works only because greying leaves rt and Tag alone; they are the sole record of how the
        // piece looked. The rebuild also sets pst back to true.
        form1->makeEins(p, p->rt, TColor(p->Tag));
        EXPECT_EQ(p->Picture.Bild, farbig);
        EXPECT_EQ(gezeigt(p), farbigGezeigt);
        EXPECT_TRUE(p->pst);
    }
}
