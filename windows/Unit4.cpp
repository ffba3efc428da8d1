#include "windows/Unit4.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RichEdit.h"
#include "platform/Umgebung.h"
#include "platform/Ziehen.h"
#include "storage/Bestzeiten.h"
#include "storage/Orte.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4Form.h"

TForm4::TForm4(TUmgebung& umgebung, TFenster& fenster) : TForm(umgebung), TFensterBezug(fenster) {
    setWindowTitle(QStringLiteral("Zelvor"));
    const TKontrollen c = bauen(*this, form4Tabelle());
    c.hole(hig, "hig");
    c.hole(Label2, "Label2");
    c.hole(aus, "aus");
    c.hole(Label1, "Label1");
    c.hole(Panel1, "Panel1");
    c.hole(RichEdit1, "RichEdit1");
    Label2->OnMouseDown = mausHandler(this, &TForm4::Label2MouseDown);
    aus->OnMouseDown = mausHandler(this, &TForm4::ausMouseDown);
    aus->OnMouseUp = mausHandler(this, &TForm4::ausMouseUp);
    FormCreate();
}

TForm4::~TForm4() {
    FormDestroy();
}

QString TForm4::WUserName() const {
    return umg.system->anmeldename();
}

void TForm4::FormCreate() {
    oeff = oeffPfad(umg.system->oeffentlich(), umg.system->eigeneDaten());
    BL = Bestzeiten::laden(oeff);
    setCursor(cursorNr(99));
    setFixedSize(form4Breite, form4Hoehe);
    hig->Picture.neu(width(), height(), qRgb(0, 0, 0));
    hig->move(0, 0);
    Label2->setGeometry(0, 0, width(), Label2->height());
    Form2->makehig(hig, clNavy, QStringLiteral("HIG"));
    Label2->setColor(clNavy);
    aus->move(width() - aus->width() - (Label2->height() - aus->height()) / 2,
              (Label2->height() - aus->height()) / 2);
    const int titel = Label2->height();
    Panel1->setGeometry(25, titel + 25, width() - 50, height() - titel - 50);
    Panel1->SetEnabled(false);
    Label1->move(Label1->x(), (titel - Label1->height()) / 2);
}

void TForm4::FormDestroy() {
    schreiben();
}

void TForm4::schreiben() {
    // A failed write is swallowed: this run's results are lost, the old list stays.
    (void)Bestzeiten::schreiben(oeff, BL);
}

// Centred on the main window each time; the caption and the list follow with the list's
// display.
void TForm4::FormShow() {
    Form3->mitte(this);
}

void TForm4::FormKeyUp(int Key) {
    if (Key != 27) return;
    Form1->nachbest();
    Close();
}

void TForm4::Label2MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
    if (Button == Qt::LeftButton) fensterZiehen(*this, *Label2);
}

void TForm4::ausMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    aus->move(aus->x() + 1, aus->y() + 1);
    Form1->sound(QStringLiteral("tst"));
}

void TForm4::ausMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Form2->hoch(aus);
    Form1->nachbest();
    Close();
}
