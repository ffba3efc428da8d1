// Levels, targets and score: the score field, the row of level pictures, the target, and
// the sequence that ends a won level.
#include "control/Ziele.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Schriften.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "storage/BestzeitenDienst.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QPainter>

// Shows score and level progress, and runs the end of a won level. makelevel redraws the five
// level pictures, setziel marks the current one and hands the target's settings to FSpiel, and
// makepunkte updates the score and, once the target is reached, steps through best times, dialog
// and restart. The member o carries the x offset of the number into levelZahl, so it has to be set
// before each call.
void TForm1::setnull() {
    pkt->setFontColor(FSpiel.punkte() == 0 ? leuchtviolett : clBlack);
    pkt->setCaption(QString::number(FSpiel.punkte()));
}

int TForm1::seto(int lv) {
    return ::seto(lv);
}

// Navy, bold, 12 points, on a clear brush: what makelevel gives every level picture.
void TForm1::levelZahl(TImage* img, int n) {
    img->Picture.malen([&](QPainter& p) {
        QFont f(schriftGesicht(QStringLiteral("Arial")));
        // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(alsQColor(clNavy));
        // drawText expects the baseline, so adding the ascent puts the top of the text line at y =
        // 12.
        p.drawText(o, 12 + QFontMetrics(f).ascent(), QString::number(n));
    });
    img->geaendert();
}

void TForm1::makelevel() {
    const int b = levelBasis(FSpiel.level(), FSpiel.levelmax());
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
    const int level = FSpiel.level();
    FSpiel.setziel(seite, Radio4->Checked());
    ellg->setVisible(z);
    // makelevel leaves o at the offset of the last picture it drew, so it is set again for this
    // level.
    o = seto(level);
    // A negative index means no picture to mark; ellg then stays where it was.
    if (const int k = markerIndex(level); k >= 0) {
        TImage* bild = std::array<TImage*, 5>{i1, i2, i3, i4, i5}[std::size_t(k)];
        ellg->move(bild->x(), ellg->y());
        if (z) bild->Picture.LoadFromResourceName(QStringLiteral("ella"));
        levelZahl(bild, level);
    }
}

void TForm1::zielGesetzt(int ziel) {
    Label7->setCaption(QStringLiteral("Mindestziel: ") + QString::number(ziel));
    ueberEdit1(Label7);
}

void TForm1::setzen() {
    // Only cells the grid holds as empty are painted over; occupied cells keep their picture.
    const gtt& gitter = FSpiel.gitter();
    feld->Picture.malen([&](QPainter& p) {
        for (int x = 0; x < FSpiel.anzahl(); ++x)
            for (int y = 0; y < FSpiel.anzahl(); ++y)
                if (gitter[x][y] == zelleLeer)
                    p.fillRect(x * zellGroesse, y * zellGroesse, zellGroesse, zellGroesse,
                               alsQColor(Label1->Color()));
    });
    feld->geaendert();
}

// Reaching the target wins the level at once: its time is offered to the best times, the
// level-end dialog is waited for, and the next level or the end of the game follows.
void TForm1::makepunkte() {
    setnull();
    if (!FSpiel.geschafft()) {
        setnull();
        return;
    }
    setzen();
    Timer2->setInterval(0);
    if (FSpiel.letzterLevel()) {
        // The entry is made before levelGeschafft in both branches, so it is filed under the level
        // that was just won.
        eintrag();
        Timer1->OnTimer = [this] { myTimer(); };
        tgr = 3;
        Timer1->setInterval(100);
        Form3->Label1->setCaption(QStringLiteral("Spiel komplett"));
        FSpiel.spielKomplett();
        stern->raise();
        umg.takt.schlafen(150);
        sound(QStringLiteral("ende"));
    } else {
        umg.takt.schlafen(150);
        sound(QStringLiteral("ok"));
        Form3->Label1->setCaption(QStringLiteral("Level ") + QString::number(FSpiel.level()) +
                                  QStringLiteral(" geschafft"));
        eintrag();
    }
    FSpiel.levelGeschafft();
    // holen returns only when Form3 is hidden or the program is ending; the steps below therefore
    // run after the player has left the dialog.
    holen(Form3);
    FSpiel.nachLevelende();
    setnull();
    // Pieces may still be disabled or on show from the won level; the next one starts with all
    // three enabled and hidden.
    for (teile* p : aoi) {
        p->SetEnabled(true);
        p->hide();
    }
    FSpiel.keinerWartet();
    startClick(this);
}

void TForm1::eintrag() {
    const auto r =
        Form4->bestzeiten.eintrag(Form4->ak, FSpiel.level(), Radio5->Checked(), FSpiel.tdtm(),
                                  umg.uhr.Now(), umg.system->anmeldename());
    // The result is empty when there is nothing to colour, and the label then keeps its colour.
    if (r) Form4->Label1->setFontColor(TColor(r->farbe));
}
