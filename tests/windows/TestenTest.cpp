// Clearing lines through the main window: points, pictures, sound, pieces.
#include "SpielFixture.h"

#include <algorithm>
#include <vector>

// Sets up boards with complete and incomplete lines, lets the main window clear them, and checks
// score, grid, sound and painted pixels. The hearts are on the screen only while testen runs, so a
// hook on the sound takes a picture in the middle of the call, and the final state is read after
// it returns. The last test follows what clearing means for the dispenser: fresh looks again at
// which visible pieces fit and recolours those that do.
class Testen : public Spiel {};

namespace {
// Black here means each of the cell's 48 x 48 pixels; the mask drops the alpha byte, so only the
// colour is compared.
bool zelleSchwarz(const QImage& b, int x, int y) {
    for (int j = 0; j < zellGroesse; ++j)
        for (int i = 0; i < zellGroesse; ++i)
            if ((b.pixel(x * zellGroesse + i, y * zellGroesse + j) & 0xFFFFFF) != 0) return false;
    return true;
}
} // namespace

TEST_F(Testen, ohneVolleLinieKeinePauseKeinBildKeinTon) {
    // Seven cells are one short of a full row on the board of eight.
    for (int x = 0; x < 7; ++x) form1->spiel().setzeZelle(x, 0, zelleBelegt);
    const QImage vorher = form1->feld->Picture.Bild;
    const QImage vorherGezeigt = gezeigt(form1->feld);
    form1->testen();
    EXPECT_EQ(form1->spiel().punkte(), 0);
    EXPECT_TRUE(klang->gespielt().isEmpty());
    EXPECT_EQ(form1->feld->Picture.Bild, vorher);
    EXPECT_EQ(gezeigt(form1->feld), vorherGezeigt);
}

// While "pow" plays, every cell of the complete lines shows the heart at +1,+1, its green
// ground see-through; afterwards those cells are empty and black, the rest as it was. All
// read from the screen.
TEST_F(Testen, volleLinienZeigenHerzenUndWerdenGeleert) {
    // A line brings two points per cell, and a cell where two lines cross counts in both: column
    // and row on 8 x 8 give 2 * 8 * 2 = 32, although they cover only 15 cells. The heart's picture
    // follows the choice of single-coloured or multicoloured pieces.
    const struct {
        const char* was;
        bool einfarbig;
        int anzahl;
        std::vector<int> spalten, zeilen;
        int punkte;
        const char* herz;
    } faelle[] = {
        {"column and row", false, 8, {3}, {5}, 32, "sb"},
        {"one column, single-coloured", true, 8, {0}, {}, 16, "se"},
        {"two rows on 10 x 10", false, 10, {}, {2, 7}, 40, "sb"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        einfarbig(f.einfarbig);
        form1->makefeld(f.anzahl);
        const int seite = f.anzahl * zellGroesse;
        const QRgb grund = qRgb(200, 10, 10);
        // The ground must be neither black nor the heart's green, or cleared cells and see-through
        // pixels could not be told from it. The painter writes straight into the bitmap and ends
        // with this statement; geaendert then lets the control show the change.
        QPainter(&form1->feld->Picture.Bild).fillRect(0, 0, seite, seite, grund);
        form1->feld->geaendert();
        const auto inLinie = [&](int x, int y) {
            return std::count(f.spalten.begin(), f.spalten.end(), x) ||
                   std::count(f.zeilen.begin(), f.zeilen.end(), y);
        };
        for (int x = 0; x < f.anzahl; ++x)
            for (int y = 0; y < f.anzahl; ++y)
                if (inLinie(x, y)) form1->spiel().setzeZelle(x, y, zelleBelegt);
        form1->spiel().setzeZelle(f.anzahl - 1, f.anzahl - 2, zelleBelegt); // in no complete line
        ASSERT_FALSE(inLinie(f.anzahl - 1, f.anzahl - 2));
        // Starting from 7 shows that the points are added to the score, not put in its place: the
        // first case ends at 7 + 32 = 39.
        form1->spiel().aufstellen({.punkte = 7});
        klang->leeren();
        QImage beimPow;
        // Grabs the board at the moment the sound is played, when the hearts must already be
        // painted. Once testen has returned they are gone.
        klang->beimSpielen = [&](const QString&) { beimPow = gezeigt(form1->feld); };
        form1->testen();
        klang->beimSpielen = nullptr; // beimPow ends with this case
        EXPECT_EQ(form1->spiel().punkte(), 7 + f.punkte);
        EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("pow")});

        const QImage herz =
            ressourcen::bitmap(QString::fromLatin1(f.herz)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(herz.size(), QSize(44, 44));
        // The see-through green is taken from the picture's own bottom left pixel, so no colour
        // value is fixed here.
        const QRgb gruen = herz.pixel(0, 43);
        ASSERT_EQ(beimPow.size(), QSize(seite, seite));
        const QImage danach = gezeigt(form1->feld);
        for (int x = 0; x < f.anzahl; ++x)
            for (int y = 0; y < f.anzahl; ++y) {
                SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
                const QImage vorher = beimPow.copy(x * 48, y * 48, 48, 48);
                if (inLinie(x, y)) {
                    for (int j = 0; j < 44; ++j)
                        for (int i = 0; i < 44; ++i) {
                            const QRgb h = herz.pixel(i, j);
                            // The heart is 44 pixels wide in a cell of 48 and starts at 1, so it
                            // covers 1 to 44; pixel (0, 0) keeps the ground.
                            ASSERT_EQ(vorher.pixel(1 + i, 1 + j), h == gruen ? grund : h);
                        }
                    ASSERT_EQ(vorher.pixel(0, 0), grund);
                    EXPECT_EQ(form1->spiel().gitter()[x][y], zelleLeer);
                } else {
                    ASSERT_EQ(vorher.pixel(24, 24), grund);
                    // The line mark is for the cells being cleared; it must not stay behind on a
                    // cell outside the lines.
                    EXPECT_NE(form1->spiel().gitter()[x][y], zelleInLinie);
                }
                EXPECT_EQ(zelleSchwarz(danach, x, y), bool(inLinie(x, y)));
                if (!inLinie(x, y)) {
                    EXPECT_EQ(danach.pixel(x * 48 + 24, y * 48 + 24), grund);
                }
            }
        EXPECT_EQ(form1->spiel().gitter()[f.anzahl - 1][f.anzahl - 2], zelleBelegt);
    }
}

TEST_F(Testen, vollesBrettWirdGanzGeleert) {
    form1->makefeld(10);
    fuellen();
    form1->testen();
    // Ten columns and ten rows are complete at once: 20 lines of 10 cells at two points each make
    // 400.
    EXPECT_EQ(form1->spiel().punkte(), 400);
    EXPECT_EQ(form1->spiel().gitter(), neuesGitter(10));
}

TEST_F(Testen, freshGibtPassendenSteinenDieFarbeZurueck) {
    einfarbig(false);
    teile* gross = baue(0, art::w2s2, 0x0000D800);
    teile* klein = baue(1, art::w1s1, 0x00EE0060);
    teile* weg = baue(2, art::w4s1, 0x000000FF);
    // Taken before the greying, as the reference for the colours that fresh has to bring back.
    const QImage grossFarbig = gezeigt(gross), kleinFarbig = gezeigt(klein);
    for (teile* p : {gross, klein, weg}) {
        form1->markieren(p);
        p->pst = false;
    }
    nimm(2);
    // Only single cells are free: the small piece fits again, the square does not.
    fuellen();
    form1->spiel().setzeZelle(2, 2, zelleLeer);
    form1->spiel().setzeZelle(6, 1, zelleLeer);
    form1->fresh();
    EXPECT_EQ(gezeigt(klein), kleinFarbig);
    EXPECT_TRUE(klein->pst);
    EXPECT_NE(gezeigt(gross), grossFarbig);
    EXPECT_FALSE(gross->pst);
    EXPECT_FALSE(weg->pst); // hidden pieces are left alone
    // Together with (2, 2), already free, these three cells open a 2 x 2 square, just enough for
    // the larger piece.
    for (const QPoint z : {QPoint(3, 2), QPoint(2, 3), QPoint(3, 3)})
        form1->spiel().setzeZelle(z.x(), z.y(), zelleLeer);
    form1->fresh();
    EXPECT_EQ(gezeigt(gross), grossFarbig);
    EXPECT_TRUE(gross->pst);
}
