// The flow of a game: how a level ends when nothing fits any more.
#include "platform/Edit.h"
#include "platform/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"

void TForm1::ende() {
    if (endeda) return;
    endeda = true;
    durch = false;
    umg.takt.schlafen(150);
    sound(QStringLiteral("error"));
    for (teile* p : aoi)
        if (p->Visible()) markieren(p);
    bruch();
}

void TForm1::bruch() {
    isdown = false;
    akt = false;
    nicht = false;
}

void TForm1::medt() {
    if (!isVisible() || !Edit1->isEnabled() || !Edit1->isVisible()) return;
    Edit1->setFocus();
    umg.takt.ereignisse();
    Edit1->ansEnde();
}
