// The course of a game: starting and stopping levels, the game number that seeds them,
// the repeat of a lost level, and the end of a level when nothing fits any more.
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "storage/Bestzeiten.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

void TForm1::startClick(QObject* Sender) {
    Timer1->setInterval(0);
    if (FSpiel.oben()) zufall();
    Image2->hide();
    tn = false;
    FSpiel.startKlick(Sender == start);
    const bool istaste = FSpiel.istaste();
    if (istaste) {
        Label7->show();
        if (start->Words().join(QString()).left(5) == QStringLiteral("Start")) {
            sound(QStringLiteral("joker"));
        } else {
            sound(QStringLiteral("tst"));
            if (FSpiel.durch() && abbrechen(false)) return;
        }
    }
    makeenable(FSpiel.lauf(), istaste);
    if (FSpiel.umschalten())
        levelAn(Sender, istaste);
    else
        levelAus(istaste);
    wiederholen->hide();
    zusatz();
}

// A level begins: a new game by the button, the next level or the repeat by themselves.
void TForm1::levelAn(QObject* Sender, bool istaste) {
    setnull();
    if (istaste && FSpiel.durch()) Form4->ak = -1;
    FSpiel.levelBeginnen();
    ellg->show();
    if (!einmal) Label3->show();
    einmal = true;
    eleer();
    if (!istaste) {
        Label3->hide();
        anfang();
    }
    makelevel();
    setziel(true);
    if (!istaste) {
        umg.takt.ereignisse();
        umg.takt.schlafen(200);
    }
    neu(Sender);
}

// The turns stop: the player's "Neu", or the end of a complete game.
void TForm1::levelAus(bool istaste) {
    // After the last level the won level's sequence has already set level and score.
    if (!FSpiel.fertig()) {
        Timer2->setInterval(0);
        L2();
        FSpiel.aufhoeren();
        setnull();
        setziel(true);
        if (istaste) {
            Form4->ak = -1;
            ellg->hide();
            Label7->hide();
            makelevel();
        }
    }
    Label3->hide();
    anfang();
    for (teile* p : aoi) p->hide();
    FSpiel.keinerWartet();
    medt();
}

void TForm1::wiederholenMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    sound(QStringLiteral("tst"));
}

void TForm1::wiederholenMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    umg.takt.ereignisse();
    umg.takt.schlafen(150);
    FSpiel.wiederholen();
    sound(QStringLiteral("joker"));
    setnull();
    makepunkte();
    wiederholen->hide();
    startClick(wiederholen);
}

void TForm1::zufall() {
    bool zahl = false;
    const int n = Edit1->Text().toInt(&zahl);
    FSpiel.setRandi(zahl ? n : 0);
    danach();
}

void TForm1::danach() {
    FSpiel.danach();
    Edit1->setText(QString::number(FSpiel.randi()));
    medt();
}

void TForm1::eleer() {
    if (Edit1->Text().isEmpty()) Edit1->setText(QStringLiteral("0"));
}

void TForm1::medt() {
    if (!isVisible() || !Edit1->isEnabled() || !Edit1->isVisible()) return;
    Edit1->setFocus();
    umg.takt.ereignisse();
    Edit1->ansEnde();
}

void TForm1::ende() {
    if (!FSpiel.ende()) return;
    Form4->ak = Bestzeiten::verloren;
    Form3->Label1->setCaption(QStringLiteral("Nichts geht mehr"));
    umg.takt.schlafen(150);
    sound(QStringLiteral("error"));
    for (teile* p : aoi)
        if (p->Visible()) markieren(p);
    holen(Form3);
    bruch();
}
