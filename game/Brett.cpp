// The board: the fit test and building the board picture.
#include "game/Saetze.h"
#include "game/Teile.h"
#include "windows/Unit1.h"

namespace {
constexpr int titelHoehe = 40;
constexpr int clientHoehe = 580;
constexpr TColor titelFarbe = 0x00AC4860;
} // namespace

bool TForm1::einzel(teile* img, int X, int Y) {
    return ::einzel(gitter, img->zw, img->w, img->s, X, Y);
}

// Leaves its answer in img->pst: true as soon as one free position turns up, false if the scan
// finds none. A piece wider or taller than the board never enters the loops and stays false.
void TForm1::dieses(teile* img) {
    img->pst = false;
    auto look = [this](teile* p, int X, int Y) { return einzel(p, X, Y); };
    for (int X = 0; X <= anzahl - img->w; ++X)
        for (int Y = 0; Y <= anzahl - img->s; ++Y)
            if (look(img, X, Y)) {
                img->pst = true;
                return;
            }
}

// Hidden pieces are skipped with their pst untouched. The first fit ends the search, so pieces
// later in aoi keep the pst of an earlier test; call dieses for a current answer on one piece.
bool TForm1::passt() {
    for (teile* p : aoi) {
        if (!p->Visible()) continue;
        p->pst = false;
        if (irgendwo(gitter, anzahl, p->zw, p->w, p->s)) {
            p->pst = true;
            return true;
        }
    }
    return false;
}

void TForm1::anfang() {
    for (auto& spalte : gitter) std::fill(spalte.begin(), spalte.end(), zelleLeer);
    feld->Picture.Bild.fill(Qt::black);
    feld->geaendert();
}

// The new grid must exist before anfang, which empties whatever gitter holds. makegeber comes last
// because it takes its place and height from feld.
void TForm1::makefeld(int z) {
    gitter = neuesGitter(z);
    anzahl = z;
    anfang();
    m3 = 21;
    feld->Picture.neu(z * zellGroesse, z * zellGroesse, qRgb(0, 0, 0));
    feld->geaendert();
    // Centred in the area below the title strip: a feld 480 high gets (580 - 40 - 480) / 2 + 40 =
    // 70 as its top.
    feld->move((hoehe - feld->width()) / 2,
               (clientHoehe - titelHoehe - feld->height()) / 2 + titelHoehe);
    makegeber();
}

void TForm1::makegeber() {
    geber->move(feld->x() + feld->width() + 25, feld->y());
    geber->Picture.neu(geberBreite, feld->height(), alsQRgb(titelFarbe));
    geber->geaendert();
}
