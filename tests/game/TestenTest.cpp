// Clearing lines through the main window: points, pictures, sound, pieces.
#include "SpielFixture.h"

namespace {
// x and y count cells, not pixels. The mask drops the alpha byte, so only red, green and blue must
// be zero, and a single other pixel makes the answer false.
bool zelleSchwarz(const QImage& b, int x, int y) {
    for (int j = 0; j < zellGroesse; ++j)
        for (int i = 0; i < zellGroesse; ++i)
            if ((b.pixel(x * zellGroesse + i, y * zellGroesse + j) & 0xFFFFFF) != 0) return false;
    return true;
}
} // namespace

TEST_F(Spiel, ohneVolleLinieKeinePauseKeinBildKeinTon) {
    // Columns 0 to 6 of row 0 are taken and column 7 stays free, one cell short of a full line.
    for (int x = 0; x < 7; ++x) form1->gitter[x][0] = zelleBelegt;
    const QImage vorher = form1->feld->Picture.Bild;
    form1->testen();
    EXPECT_EQ(form1->punkte, 0);
    EXPECT_TRUE(klang->gespielt().isEmpty());
    EXPECT_EQ(form1->feld->Picture.Bild, vorher);
}

TEST_F(Spiel, volleSpalteUndZeileMitHerzenUndPow) {
    einfarbig(false);
    form1->punkte = 7;
    // A colour that is not black lets cleared cells stand out from untouched ones and shows
    // through the transparent parts of the hearts. The temporary painter is gone at the end of the
    // statement, before testen draws on the same image.
    QPainter(&form1->feld->Picture.Bild).fillRect(0, 0, 384, 384, QColor(200, 10, 10));
    // Column 3 and row 5 cross at one cell, so 15 cells are cleared, yet each line scores its full
    // 8 cells at 2 points: 16 + 16 = 32, added to the 7 already there.
    for (int i = 0; i < 8; ++i) form1->gitter[3][i] = form1->gitter[i][5] = zelleBelegt;
    form1->gitter[0][0] = zelleBelegt;
    QImage beimPow;
    // The hearts can only be seen while the sound plays, since the cells are already black when
    // testen returns; the callback therefore copies the picture at that moment.
    klang->beimSpielen = [&](const QString&) { beimPow = form1->feld->Picture.Bild; };
    form1->testen();
    EXPECT_EQ(form1->punkte, 7 + 32);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("pow")});
    // While "pow" plays every cell of the two lines shows the red heart at +1,+1.
    const QImage herz =
        ressourcen::bitmap(QStringLiteral("sb")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(herz.size(), QSize(44, 44));
    // The bottom left pixel gives the transparent colour; wherever the heart has it, the board's
    // background must remain.
    const QRgb gruen = herz.pixel(0, 43);
    for (int j = 0; j < 44; ++j)
        for (int i = 0; i < 44; ++i) {
            const QRgb h = herz.pixel(i, j);
            const QRgb b = beimPow.pixel(3 * 48 + 1 + i, 5 * 48 + 1 + j) | 0xFF000000u;
            ASSERT_EQ(b, h == gruen ? qRgb(200, 10, 10) : h) << i << "," << j;
        }
    // Afterwards the 15 cells are empty and black; the rest stays.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const bool inLinie = x == 3 || y == 5;
            EXPECT_EQ(form1->gitter[x][y],
                      inLinie ? zelleLeer : (x == 0 && y == 0 ? zelleBelegt : zelleLeer));
            EXPECT_EQ(zelleSchwarz(form1->feld->Picture.Bild, x, y), inLinie) << x << "," << y;
        }
}

TEST_F(Spiel, einfarbigZeigtLilaHerzen) {
    einfarbig(true);
    for (int y = 0; y < 8; ++y) form1->gitter[0][y] = zelleBelegt;
    QImage beimPow;
    klang->beimSpielen = [&](const QString&) { beimPow = form1->feld->Picture.Bild; };
    form1->testen();
    const QImage herz =
        ressourcen::bitmap(QStringLiteral("se")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(herz.isNull());
    // The hearts sit one pixel inside the cell, so heart pixel 22 is found at board pixel 23.
    EXPECT_EQ(beimPow.pixel(1 + 22, 1 + 22), herz.pixel(22, 22));
    EXPECT_EQ(form1->punkte, 16);
}

// All 10 columns and 10 rows are full: 20 lines of 10 cells at 2 points make 400. Emptying the
// rows before the columns were examined would lose the column points.
TEST_F(Spiel, vollesBrettWirdGanzGeleert) {
    form1->makefeld(10);
    fuellen();
    form1->testen();
    EXPECT_EQ(form1->punkte, 400);
    EXPECT_EQ(form1->gitter, neuesGitter(10));
}

TEST_F(Spiel, freshGibtPassendenSteinenDieFarbeZurueck) {
    einfarbig(false);
    teile* gross = baue(0, art::w2s2, 0x0000D800);
    teile* klein = baue(1, art::w1s1, 0x00EE0060);
    teile* weg = baue(2, art::w4s1, 0x000000FF);
    const QImage grossFarbig = gross->Picture.Bild, kleinFarbig = klein->Picture.Bild;
    for (teile* p : {gross, klein, weg}) {
        form1->markieren(p);
        p->pst = false;
    }
    weg->hide();
    // Only single cells are free: the small piece fits again, the square does not.
    fuellen();
    // The two free cells do not touch, so only the one-cell piece has a place.
    form1->gitter[2][2] = form1->gitter[6][1] = zelleLeer;
    form1->fresh();
    EXPECT_EQ(klein->Picture.Bild, kleinFarbig);
    EXPECT_TRUE(klein->pst);
    EXPECT_NE(gross->Picture.Bild, grossFarbig);
    EXPECT_FALSE(gross->pst);
    EXPECT_FALSE(weg->pst); // hidden pieces are left alone
    // Together with (2,2) these cells form a free 2 by 2 area, enough for the square.
    form1->gitter[3][2] = form1->gitter[2][3] = form1->gitter[3][3] = zelleLeer;
    form1->fresh();
    EXPECT_EQ(gross->Picture.Bild, grossFarbig);
    EXPECT_TRUE(gross->pst);
}
