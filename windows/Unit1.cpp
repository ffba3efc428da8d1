// Making and unmaking the main window.
#include "windows/Unit1.h"

#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "platform/Umgebung.h"
#include "storage/Orte.h"
#include "storage/Version.h"
#include "windows/Teile.h"
#include "windows/Unit1Form.h"
#include "windows/Unit2.h"

#include <QCoreApplication>

TForm1::TForm1(TUmgebung& umgebung, TFenster& fenster) : TForm(umgebung), TFensterBezug(fenster) {
    const TKontrollen c = bauen(*this, form1Tabelle());
    c.hole(hig, "hig");
    c.hole(Label1, "Label1");
    c.hole(aus, "aus");
    c.hole(min, "min");
    c.hole(Label2, "Label2");
    c.hole(feld, "feld");
    c.hole(Image1, "Image1");
    c.hole(Radio1, "Radio1");
    c.hole(Radio2, "Radio2");
    c.hole(Radio3, "Radio3");
    c.hole(LabelR1, "LabelR1");
    c.hole(LabelR2, "LabelR2");
    c.hole(LabelR3, "LabelR3");
    c.hole(geber, "geber");
    c.hole(Label3, "Label3");
    c.hole(Label4, "Label4");
    c.hole(Label5, "Label5");
    c.hole(pkt, "pkt");
    c.hole(Radio6, "Radio6");
    c.hole(LabelR6, "LabelR6");
    c.hole(Radio7, "Radio7");
    c.hole(LabelR7, "LabelR7");
    c.hole(i2, "i2");
    c.hole(i3, "i3");
    c.hole(i1, "i1");
    c.hole(Label6, "Label6");
    c.hole(Label7, "Label7");
    c.hole(laut, "laut");
    c.hole(LabelR4, "LabelR4");
    c.hole(Radio4, "Radio4");
    c.hole(LabelR5, "LabelR5");
    c.hole(Radio5, "Radio5");
    c.hole(i4, "i4");
    c.hole(i5, "i5");
    c.hole(ellg, "ellg");
    c.hole(fbz, "fbz");
    c.hole(wiederholen, "wiederholen");
    c.hole(Image2, "Image2");
    c.hole(start, "start");
    c.hole(LabelR8, "LabelR8");
    c.hole(Radio8, "Radio8");
    c.hole(alles, "alles");
    c.hole(stern, "stern");
    c.hole(best, "best");
    c.hole(Image3, "Image3");
    c.hole(Edit1, "Edit1");
    Timer1 = new TTimer(this);
    Timer2 = new TTimer(this);
    setCursor(cursorNr(99));
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::FormCreate() {
    versi = versiText(QCoreApplication::applicationFilePath());
    doku = dokuPfad(umg.system->dokumente());
    setFixedSize(form1Breite, form1Hoehe);
    hig->Picture.neu(width(), height(), qRgb(0, 0, 0));
    hig->move(0, 0);
    hig->geaendert();
    hoehe = height() - Label1->height();
    Label1->setGeometry(0, 0, width(), Label1->height());
    makefeld(8);
    sterne.Transparent = true;
    for (auto& p : aoi) {
        p = new teile(this);
        p->setCursorNr(100);
        p->hide();
    }
    verdrahten();
}

void TForm1::FormDestroy() {}

bool TForm1::einfarbig() const {
    return Radio6->Checked();
}

// Every control's events go to the window's handlers.
void TForm1::verdrahten() {}
