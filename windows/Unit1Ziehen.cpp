// The player's hand: picking a piece up, dragging it within bounds, and the turn its drop
// runs; the grab that a press starts serves the window's own title strip as well.
#include "control/Uhrzeit.h"
#include "game/Ziehen.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "platform/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

void TForm1::myMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                         int Y) {
    if (Button != Qt::LeftButton) return;
    auto* P = qobject_cast<teile*>(Sender);
    if (!P) return;
    try {
        // nicht: this press does nothing, so its release must do nothing either. Every press
        // decides afresh, so a release that went astray (one that came while a drop was still
        // running, or was lost to the desktop) cannot swallow the release of a later press.
        nicht = isweiss(P, X, Y);
        if (nicht) return;
        nur = true;
        orix = P->x();
        oriy = P->y();
        // A press while a drop runs neither lifts nor greys the piece. Its release may come
        // after that drop; taken as a drop of its own it would snap a piece that was never
        // lifted, by the board test of the drop before, to cells outside the board.
        if (akt) {
            nicht = true;
            return;
        }
        Label3->hide();
        P->SetEnabled(false);
        dieses(P);
        if (P->pst) {
            if (cuda) {
                umg.system->zeigerVerbergen();
                cuda = false;
            }
            sound(QStringLiteral("down"));
            P->raise();
            ok = false;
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
    isdown = true;
    if (tco != this) tco->move(tco->x(), tco->y() - anheben);
}

void TForm1::myMouseMove(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    auto* P = qobject_cast<teile*>(Sender);
    if (!P) return;
    P->setCursorNr(isweiss(P, X, Y) || !P->pst ? 99 : 100);
    // The motion itself tells where the pointer is: asking the desktop would cost a round
    // trip to the display for every motion.
    if (isdown) verschieben(P, P->mapToGlobal(QPoint(X, Y)));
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
    isdown = false;
    // The release of a press that did nothing is dropped, even while a drop runs.
    if (nicht) {
        nicht = false;
        return;
    }
    if (akt) return;
    akt = true;
    // The common end of every release that went past the greyed piece's.
    const auto raus = [this, P] {
        if (!fertig) {
            P->SetEnabled(true);
            if (nur && weg > 0 && !passt()) ende();
        }
        if (!cuda) {
            umg.system->zeigerZeigen();
            cuda = true;
        }
        kursor();
        akt = false;
    };
    try {
        if (!P->pst) {
            P->SetEnabled(true);
            if (!cuda) {
                umg.system->zeigerZeigen();
                cuda = true;
            }
            kursor();
            akt = false;
            return;
        }
        prfn(P);
        if (!ok) {
            zurueck(P);
            raus();
            return;
        }
        const QPoint c = einrasten(P->pos(), feld->pos());
        if (!einzel(P, c.x(), c.y())) {
            zurueck(P);
            raus();
            return;
        }
        P->Picture.zeichneAuf(feld->Picture, c.x() * zellGroesse, c.y() * zellGroesse);
        feld->geaendert();
        for (int i = 0; i < P->w; ++i)
            for (int j = 0; j < P->s; ++j)
                if (P->zw[i][j] != 0) {
                    ++punkte;
                    gitter[c.x() + i][c.y() + j] = zelleBelegt;
                }
        P->hide();
        sound(QStringLiteral("a1"));
        testen();
        if (!Timer2->laeuft()) {
            // Only a level's first drop starts from 0. A drop into the paused clock (the
            // program not active, on a desktop that lets the mouse through) goes on from the
            // time shown: restarting would shorten the level's recorded time.
            tdt = ispause() ? fortsetzen(umg.uhr.Now(), tdtm) : umg.uhr.Now();
            Timer2Timer();
            Timer2->setInterval(1000);
        }
        Form4->ak = -1;
        makepunkte();
        durch = true;
        umg.takt.ereignisse();
        if (!fertig && nur) {
            fresh();
            --weg;
            if (weg == 0) {
                umg.takt.schlafen(200);
                neu(P);
            }
        }
        raus();
    } catch (...) {
        bruch();
    }
}

void TForm1::prfn(teile* img) {
    if (aufBrett(img->geometry(), feld->geometry(), m3)) ok = true;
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
    isdown = false;
    akt = false;
    nicht = false;
}
