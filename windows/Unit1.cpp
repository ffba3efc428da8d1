#include "windows/Unit1.h"

#include "game/Teile.h"
#include "platform/Umgebung.h"
#include "storage/Orte.h"
#include "storage/Version.h"
#include "windows/Unit2.h"

#include <QCoreApplication>

TForm1::TForm1(TUmgebung& umgebung, TForm2& form2) : TForm(umgebung), Form2(form2) {
    versi = versiText(QCoreApplication::applicationFilePath());
    doku = dokuPfad();
    setFixedSize(1024, 580);
    hoehe = 580 - 40;
    feld = new TImage(this);
    geber = new TImage(this);
    geber->setEnabled(false);
    laut = new TImage(this);
    laut->move(942, 7);
    laut->setCursorNr(100);
    sterne.Transparent = true;
    for (auto& p : aoi) {
        p = new teile(this);
        p->setCursorNr(100);
        p->hide();
    }
    makefeld(8);
}

TForm1::~TForm1() = default;

void TForm1::sound(const QString& name, int mode, bool doch) {
    if (name.isEmpty()) {
        umg.klang->stoppen();
        return;
    }
    if (!(ton || doch) || !isVisible()) return;
    umg.klang->spielen(name.toLower(), mode == 0);
}
