#include "windows/Unit3.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Umgebung.h"
#include "windows/Unit3Form.h"

TForm3::TForm3(TUmgebung& umgebung, TFenster& fenster) : TForm(umgebung), TFensterBezug(fenster) {
    setWindowTitle(QStringLiteral("Zelvor"));
    setFixedSize(form3Breite, form3Hoehe);
    const TKontrollen c = bauen(*this, form3Tabelle());
    c.hole(hig, "hig");
    c.hole(Label2, "Label2");
    c.hole(aus, "aus");
    c.hole(Label1, "Label1");
    FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {
    setCursor(cursorNr(99));
    hig->Picture.neu(width(), height(), qRgb(0, 0, 0));
    hig->move(0, 0);
    hig->geaendert();
    Label2->setGeometry(0, 0, width(), Label2->height());
}
