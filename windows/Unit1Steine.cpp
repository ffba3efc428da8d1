// Piece pictures: tinting the block tile, building, greying out.
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

// Paints pieces from one tinted tile: laden fetches the level's block or a plain white one,
// faerben tints it into Form2->bm, and makeEins and markieren stamp that tile on each occupied
// cell. The tile is shared, so faerben has to run right before the stamping.
void TForm1::laden(TBitmap& bp, int lv) {
    if (!bp.LoadFromResourceName(QStringLiteral("block%1").arg(lv)))
        bp.neu(zellGroesse, zellGroesse, qRgb(255, 255, 255));
}

void TForm1::faerben(TColor Farbe, bool n) {
    int lv = FSpiel.level();
    // Levels 6 to 10 reuse the tiles of 1 to 5: level 7 loads block2.
    if (lv > 5) lv -= 5;
    if (n && einfarbig()) Farbe = einfarbigeFarbe;
    TBitmap b;
    laden(b, lv);
    const unsigned r = Farbe & 0xFF, g = (Farbe >> 8) & 0xFF, bl = (Farbe >> 16) & 0xFF;
    // Each channel is scaled by the colour: 200 under 128 gives 200 * 128 / 255 = 100. White takes
    // on the colour itself, black stays black.
    b.umfaerben([&](QRgb p) {
        return qRgb(int(unsigned(qRed(p)) * r / 255), int(unsigned(qGreen(p)) * g / 255),
                    int(unsigned(qBlue(p)) * bl / 255));
    });
    Form2->bm.uebernehmen(b);
}

void TForm1::makeEins(teile* img, art a, TColor f) {
    faerben(f, true);
    img->Picture.Transparent = false;
    img->Picture.setTransparentColor(qRgb(255, 255, 255));
    img->pst = true;
    const TForminfo& fi = forminfo(a);
    img->w = fi.w;
    img->s = fi.s;
    img->zw = matrix(a);
    img->Picture.neu(img->w * zellGroesse, img->s * zellGroesse, qRgb(255, 255, 255));
    for (int x = 0; x < img->w; ++x)
        for (int y = 0; y < img->s; ++y)
            if (img->zw[x][y] == 1)
                Form2->bm.zeichneAuf(img->Picture, x * zellGroesse, y * zellGroesse);
    img->Picture.Transparent = fi.transparent;
    img->geaendert();
}

bool TForm1::isweiss(teile* img, int X, int Y) {
    const QImage& b = img->Picture.Bild;
    if (!b.valid(X, Y)) return false;
    return (b.pixel(X, Y) & 0xFFFFFFu) == 0xFFFFFFu;
}

void TForm1::markieren(teile* img) {
    // false keeps the grey even in single-colour mode.
    faerben(markierGrau, false);
    img->setCursorNr(99);
    for (int x = 0; x < img->w; ++x)
        for (int y = 0; y < img->s; ++y)
            if (img->zw[x][y] == 1)
                Form2->bm.zeichneAuf(img->Picture, x * zellGroesse, y * zellGroesse);
    img->geaendert();
}
