#include "windows/Unit2.h"

#include "controls/FarbButton.h"
#include "platform/CursorLader.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Malen.h"
#include "platform/Timer.h"
#include "platform/Umgebung.h"
#include "platform/Ziehen.h"
#include "storage/Crypt.h"
#include "windows/Unit1.h"
#include "windows/Unit2Form.h"
#include "windows/Unit4.h"

namespace {
// The title colour of the question whether to end the program.
constexpr TColor endeFarbe = 0x006E00AF;
} // namespace

TForm2::TForm2(TUmgebung& umgebung, TFenster& fenster) : TForm(umgebung), TFensterBezug(fenster) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Zelvor"));
    setFixedSize(form2Breite, form2Hoehe);
    const TKontrollen c = bauen(*this, form2Tabelle());
    c.hole(hig, "hig");
    c.hole(Label1, "Label1");
    c.hole(Label2, "Label2");
    c.hole(aus, "aus");
    c.hole(OK, "OK");
    c.hole(nein, "nein");
    verdrahten();
    FormCreate();
    // First in the centre of the screen; a question is centred on the main window instead.
    const QRect b = umg.system->bildschirm();
    move(b.x() + (b.width() - width()) / 2, b.y() + (b.height() - height()) / 2);
}

TForm2::~TForm2() {
    FormDestroy();
}

void TForm2::FormCreate() {
    Label1->setCaption(QStringLiteral("Die Bildschirmaufl\u00f6sung ist\r\n"
                                      "leider zu klein f\u00fcr dieses Spiel.\r\n"
                                      "Das Programm wird abgebrochen."));
    cursorsEintragen(umg.cursors);
    setCursor(cursorNr(99));
    rct = umg.system->arbeitsbereich();
    abreit = rct.width();
    ahoch = rct.height();
    hig->Picture.neu(width(), height(), qRgb(0, 0, 0));
    hig->move(0, 0);
    hig->geaendert();
    Label1->move((width() - Label1->width()) / 2, Label1->y());
    makehig(hig, 0x00AC4860, QStringLiteral("HIG"));
    Label2->setGeometry(0, 0, width(), Label2->height());
    Label2->setColor(0x00AC4860);
    const int gap = (width() - OK->width() - nein->width()) / 3;
    OK->move(gap, OK->y());
    nein->move(OK->x() + OK->width() + gap, nein->y());
}

void TForm2::FormDestroy() {
    bm = TBitmap();
}

void TForm2::makehig(TImage* img, TColor f, const QString& higru) {
    bm.LoadFromResourceName(higru);
    TBitmap& bild = img->Picture;
    if (bild.Bild.isNull() || bm.Bild.isNull()) return;
    const int tw = bm.Bild.width(), th = bm.Bild.height();
    for (int a = 0; a <= img->width() / tw; ++a)
        for (int b = 0; b <= img->height() / th; ++b) bm.zeichneAuf(bild, a * tw, b * th);
    // A five-pixel pen centred on the picture's outer edge: its inner three pixels show.
    rahmenMalen(bild, bild.Bild.rect(), 3, alsQRgb(f));
    img->geaendert();
}

void TForm2::hoch(TImage* img) {
    img->move(img->x() - 1, img->y() - 1);
    umg.takt.ereignisse();
    if (img != aus) umg.takt.schlafen(120);
}

QString TForm2::Crypt(const QString& s) const {
    return ::Crypt(s);
}

void TForm2::FormShow() {
    mresult = 0;
    vonaus = Label2->Color() == endeFarbe;
    if (erlaubt) {
        Form4->Close();
        Form1->best->hide();
    }
}

void TForm2::FormClose() {
    if (erlaubt) {
        wieder();
        Form1->best->show();
    }
    vonaus = false;
}

void TForm2::wieder() {
    if (Form1->isVisible() && isan) Form1->Timer1->setInterval(300);
    isan = false;
}

void TForm2::Label2MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
    if (Button == Qt::LeftButton) fensterZiehen(*this, *Label2);
}

void TForm2::ausMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    aus->move(aus->x() + 1, aus->y() + 1);
}

void TForm2::ausMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    hoch(aus);
    umg.takt.ereignisse();
    umg.takt.schlafen(80);
    if (erlaubt) Form1->sound(QStringLiteral("tst"));
    Close();
}

void TForm2::OKClick(QObject*) {
    mresult = 1;
    Close();
    Form4->ak = -1;
    if (Label2->Color() != endeFarbe) {
        Form1->sound(QStringLiteral("endex"));
        return;
    }
    Form1->spiel().aufgegeben();
    Form1->Close();
}

void TForm2::neinClick(QObject*) {
    Form1->sound(QStringLiteral("tst"));
    Close();
}

void TForm2::FormKeyUp(int Key) {
    const bool haupt = Form1 && Form1->isVisible();
    if (Key == 13) {
        if (haupt) Form1->sound(QStringLiteral("endex"));
        mresult = 1;
        Close();
    } else if (Key == 27) {
        if (haupt) Form1->sound(QStringLiteral("tst"));
        Close();
    }
}

void TForm2::verdrahten() {
    Label2->OnMouseDown = mausHandler(this, &TForm2::Label2MouseDown);
    aus->OnMouseDown = mausHandler(this, &TForm2::ausMouseDown);
    aus->OnMouseUp = mausHandler(this, &TForm2::ausMouseUp);
    OK->OnClick = klickHandler(this, &TForm2::OKClick);
    nein->OnClick = klickHandler(this, &TForm2::neinClick);
}
