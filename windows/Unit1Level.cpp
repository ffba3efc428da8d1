// Levels, targets and score: the score field, the row of level pictures and the target.
#include "control/Ziele.h"
#include "controls/Radio.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "windows/Unit1.h"

#include <QPainter>

namespace {
constexpr TColor nullFarbe = 0x00FB3B6B;
constexpr TColor zahlFarbe = 0x00800000;
} // namespace

void TForm1::setnull() {
    pkt->setFontColor(punkte == 0 ? nullFarbe : clBlack);
    pkt->setCaption(QString::number(punkte));
}

int TForm1::seto(int lv) {
    return ::seto(lv);
}

// Navy, bold, 12 points, on a clear brush: what makelevel gives every level picture.
void TForm1::levelZahl(TImage* img, int n) {
    {
        QPainter p(&img->Picture.Bild);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(alsQColor(zahlFarbe));
        p.drawText(o, 12 + QFontMetrics(f).ascent(), QString::number(n));
    }
    img->geaendert();
}

void TForm1::makelevel() {
    const int b = levelBasis(level, levelmax);
    ellg->hide();
    for (TImage* img : {i1, i2, i3, i4, i5}) {
        const int n = int(img->Tag) + b;
        o = seto(n);
        img->Picture.LoadFromResourceName(QStringLiteral("ell"));
        levelZahl(img, n);
    }
}

void TForm1::setziel(bool z) {
    const int seite = Radio1->Checked() ? 8 : Radio2->Checked() ? 9 : 10;
    ziel = zielFuer(level, seite, Radio4->Checked(), levelmax);
    ellg->setVisible(z);
    o = seto(level);
    if (const int k = markerIndex(level); k >= 0) {
        TImage* bild = std::array<TImage*, 5>{i1, i2, i3, i4, i5}[std::size_t(k)];
        ellg->move(bild->x(), ellg->y());
        if (z) bild->Picture.LoadFromResourceName(QStringLiteral("ella"));
        levelZahl(bild, level);
    }
    Label7->setCaption(QStringLiteral("Mindestziel: ") + QString::number(ziel));
    ueberEdit1(Label7);
}

// Reaching the target wins the level; that sequence comes with the course of a game.
void TForm1::makepunkte() {
    setnull();
    if (punkte < ziel) {
        setnull();
        return;
    }
}
