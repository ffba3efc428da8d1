// The player's hand: picking a piece up, dragging it within bounds, and the turn its drop
// runs; the grab that a press starts serves the window's own title strip as well.
#include "game/Ziehen.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

#include <algorithm>

void TForm1::myMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                         int Y) {
    if (Button != Qt::LeftButton) return;
    auto* P = qobject_cast<teile*>(Sender);
    if (!P) return;
    try {
        if (!FSpiel.druecken(isweiss(P, X, Y))) return;
        orix = P->x();
        oriy = P->y();
        if (!FSpiel.heben()) return;
        Label3->hide();
        P->SetEnabled(false);
        dieses(P);
        if (P->pst) {
            if (FSpiel.zeigerVerbergen()) umg.system->zeigerVerbergen();
            sound(QStringLiteral("down"));
            P->raise();
            FSpiel.setOk(false);
            festlegen(P);
        } else {
            sound(QStringLiteral("bump"));
            markieren(P);
        }
    } catch (...) {
        bruch();
    }
}

void TForm1::festlegen(QWidget* tco) {
    const QPoint p = umg.system->zeiger();
    diffw = p.x() - tco->x();
    diffs = p.y() - tco->y();
    FSpiel.festlegen();
    if (tco != this) tco->move(tco->x(), tco->y() - anheben);
}

void TForm1::myMouseMove(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    auto* P = qobject_cast<teile*>(Sender);
    if (!P) return;
    P->setCursorNr(isweiss(P, X, Y) || !P->pst ? 99 : 100);
    // The motion itself tells where the pointer is: asking the desktop would cost a round
    // trip to the display for every motion.
    if (FSpiel.isdown()) verschieben(P, P->mapToGlobal(QPoint(X, Y)));
}

void TForm1::verschieben(QWidget* tco, QPoint p) {
    const QPoint frei(p.x() - diffw, p.y() - diffs);
    const QPoint wohin = begrenzen(frei, tco->size(), feld->geometry(), geber->geometry());
    tco->move(wohin);
    // Only a piece held back at the bound leaves the pointer off its grabbed spot.
    if (wohin != frei) umg.system->setZeiger(wohin + QPoint(diffw, diffs));
}

void TForm1::myMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
    if (Button != Qt::LeftButton) return;
    auto* P = qobject_cast<teile*>(Sender);
    if (!P) return;
    // The release of a press that did nothing is dropped, even while a drop runs.
    if (!FSpiel.loslassen()) return;
    try {
        if (!P->pst) {
            P->SetEnabled(true);
            zeigerWieder();
            return;
        }
        prfn(P);
        const QPoint c = einrasten(P->pos(), feld->pos());
        if (FSpiel.ok() && einzel(P, c.x(), c.y()))
            abwurf(P, c);
        else
            zurueck(P);
        raus(P);
    } catch (...) {
        bruch();
    }
}

// The piece goes down at cell c: its picture onto the board, the lines, the clock, the
// score, and the next deal once the dispenser is empty.
void TForm1::abwurf(teile* P, QPoint c) {
    P->Picture.zeichneAuf(feld->Picture, c.x() * zellGroesse, c.y() * zellGroesse);
    feld->geaendert();
    FSpiel.ablegen(P->zw, P->w, P->s, c.x(), c.y());
    P->hide();
    FSpiel.genommen(int(std::find(aoi.begin(), aoi.end(), P) - aoi.begin()));
    sound(QStringLiteral("a1"));
    testen();
    // Only a level's first drop starts from 0. A drop into the paused clock (the program not
    // active, on a desktop that lets the mouse through) goes on from the time shown.
    if (!Timer2->laeuft()) FSpiel.uhrStarten(umg.uhr.Now(), ispause());
    Form4->ak = -1;
    makepunkte();
    FSpiel.gezogen();
    umg.takt.ereignisse();
    if (FSpiel.fertig() || !FSpiel.nur()) return;
    fresh();
    if (FSpiel.einerWeniger() == 0) {
        umg.takt.schlafen(200);
        neu(P);
    }
}

// The common end of every release that went past the greyed piece's.
void TForm1::raus(teile* P) {
    if (!FSpiel.fertig()) {
        P->SetEnabled(true);
        if (FSpiel.nur() && FSpiel.weg() > 0 && !passt()) ende();
    }
    zeigerWieder();
}

void TForm1::zeigerWieder() {
    if (FSpiel.zeigerZeigen()) umg.system->zeigerZeigen();
    kursor();
    FSpiel.abgelegt();
}

void TForm1::prfn(teile* img) {
    if (aufBrett(img->geometry(), feld->geometry(), m3)) FSpiel.setOk(true);
}

void TForm1::zurueck(TImage* img) {
    sound(QStringLiteral("bump"));
    rutsch(img, QPoint(orix, oriy));
}

void TForm1::rutsch(TImage* Sender, QPoint wohin) {
    for (const QPoint p : rutschWeg(Sender->pos(), wohin)) {
        Sender->move(p);
        umg.takt.warten(15);
        if (umg.Terminated) return;
    }
}

void TForm1::kursor() {
    umg.system->setZeiger(umg.system->zeiger());
}

void TForm1::bruch() {
    FSpiel.bruch();
}
