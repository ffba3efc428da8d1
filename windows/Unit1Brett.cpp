// The board: the fit test, and building the board and the dispenser with their frames.
#include "game/Saetze.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Malen.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QPainter>

bool TForm1::einzel(teile* img, int X, int Y) {
    return FSpiel.einzel(img->zw, img->w, img->s, X, Y);
}

void TForm1::dieses(teile* img) {
    img->pst = FSpiel.irgendwo(img->zw, img->w, img->s);
}

bool TForm1::passt() {
    const int k = FSpiel.passt();
    // The waiting pieces before the one that fits were found to fit nowhere.
    const int vor = k < 0 ? 3 : k;
    for (int i = 0; i < vor; ++i)
        if (FSpiel.wartet(i)) aoi[std::size_t(i)]->pst = false;
    if (k < 0) return false;
    aoi[std::size_t(k)]->pst = true;
    return true;
}

void TForm1::anfang() {
    FSpiel.leeren();
    feld->Picture.fuellen(qRgb(0, 0, 0));
    feld->geaendert();
}

void TForm1::makefeld(int z) {
    FSpiel.brett(z);
    feld->Picture.neu(z * zellGroesse, z * zellGroesse, qRgb(0, 0, 0));
    anfang();
    // A fresh background: the frames of an earlier board size go with it.
    Form2->makehig(hig, violett, QStringLiteral("HIG"));
    Label1->setColor(violett);
    m3 = 21;
    feld->move((hoehe - feld->width()) / 2,
               (height() - Label1->height() - feld->height()) / 2 + Label1->height());
    rahmen(feld);
    makegeber();
    zusatz();
}

// A two-pixel frame just outside img, drawn on the background.
void TForm1::rahmen(TImage* img) {
    rahmenMalen(hig->Picture, img->geometry().adjusted(-2, -2, 2, 2), 2, alsQRgb(hellviolett));
    hig->geaendert();
}

void TForm1::makegeber() {
    geber->move(feld->x() + feld->width() + 25, feld->y());
    geber->Picture.neu(geberBreite, feld->height(), alsQRgb(Label1->Color()));
    geber->geaendert();
    rahmen(geber);
    l3();
}

void TForm1::l3() {
    Label3->move(geber->x() + (geber->width() - Label3->width()) / 2 - 1, geber->y() - 25);
}

void TForm1::zusatz() {
    hig->Picture.malen([&](QPainter& p) {
        p.fillRect(QRect(Edit1->x() - 2, Edit1->y(), 2, Edit1->height()),
                   alsQColor(Edit1->Color()));
        p.fillRect(QRect(pkt->x() - 2, pkt->y(), 2, pkt->height()), alsQColor(blassblau));
    });
    hig->geaendert();
}

void TForm1::standard() {
    const QRect& rct = Form2->rct;
    setLeft((Form2->abreit - width()) / 2 + rct.left());
}
