#include "windows/Unit3.h"

#include "control/Schieben.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3Form.h"

// The frame is all there is to make of the controls, when the dialog is first needed.
TForm3::TForm3(TUmgebung& umgebung, TFenster& fenster)
    : TNebenfenster(umgebung, fenster, form3Tabelle()) {
    setFixedSize(form3Breite, form3Hoehe);
    setCursor(cursorNr(99));
}

TForm3::~TForm3() = default;

// The look follows how the level ended: lost, won, or the whole game complete.
void TForm3::FormShow() {
    Form1->Timer2->setInterval(0);
    Form1->best->hide();
    Label2->setCaption(QStringLiteral("     Zelvor "));
    TSpiel& spiel = Form1->spiel();
    spiel.levelZuEnde();
    TColor titel = dunkelrot, schrift = clWhite;
    QString kachel = QStringLiteral("HIGR");
    int zeiger = 98;
    if (spiel.fertig() && spiel.levelmax() < spiel.level()) {
        Label2->setCaption(Label2->Caption() + u'(' + QString::number(spiel.levelmax()) + u')');
        zeiger = 97;
        Form1->stern->raise();
        schrift = clBlack;
        const bool schwer = Form1->Radio5->Checked();
        titel = schwer ? clGreen : blaugruen;
        kachel = schwer ? QStringLiteral("HIGB") : QStringLiteral("HIGG");
    } else if (spiel.fertig()) {
        zeiger = 99;
        titel = dunkelviolett;
        kachel = QStringLiteral("HIG");
    }
    hig->setCursorNr(zeiger);
    Label1->setFontColor(schrift);
    Label2->setColor(titel);
    Form2->makehig(hig, titel, kachel);
    Label1->setCursorNr(zeiger);
    Label2->setCursorNr(zeiger);
    Label1->move((width() - Label1->width()) / 2, Label1->y());
    Label1->show();
    mitte(this);
    if (spiel.zeigerZeigen()) umg.system->zeigerZeigen();
}

// The main window comes back as the player left it: a lost level offers its repeat in the
// easier mode and lets the start button glow in the other.
void TForm3::FormClose() {
    TForm1* f = Form1;
    f->L2();
    f->start->show();
    f->alles->hide();
    schluss();
    f->best->show();
    umg.takt.ereignisse();
    if (!f->spiel().fertig()) {
        if (f->Radio4->Checked())
            f->wiederholen->show();
        else
            blink();
    }
    f->spiel().geberVoll();
}

void TForm3::FormKeyUp(int Key) {
    if (Key == 27) Form1->Close();
}

// A lost level and a complete game click; a won level on the way cheers. Whatever still
// plays is cut off first.
void TForm3::ausGedrueckt() {
    Form1->sound();
    umg.takt.ereignisse();
    const int z = hig->Cursor();
    Form1->sound(z == 97 || z == 98 ? QStringLiteral("tst") : QStringLiteral("joker"));
    Form1->Label7->setVisible(Form1->spiel().levelmax() >= Form1->spiel().level());
    if (!Form1->Label7->Visible()) Form1->makelevel();
}

void TForm3::ausLosgelassen() {
    umg.takt.ereignisse();
    umg.takt.schlafen(100);
}

void TForm3::mitte(TForm* fm) {
    fm->move(::mitte(Form1->geometry(), fm->size()));
}

void TForm3::schluss() {
    Form1->Timer1->setInterval(0);
    Label1->show();
    Form1->stern->hide();
}

void TForm3::blink() {
    TForm1* f = Form1;
    f->Timer1->OnTimer = [f] { f->myTimer2(); };
    f->Timer1->setInterval(300);
}
