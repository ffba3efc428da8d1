#include "windows/Unit2.h"

#include "controls/FarbButton.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Malen.h"
#include "platform/dienste/CursorLader.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "storage/Crypt.h"
#include "windows/Unit1.h"
#include "windows/Unit2Form.h"
#include "windows/Unit4.h"

TForm2::TForm2(TUmgebung& umgebung, TFenster& fenster)
    : TNebenfenster(umgebung, fenster, form2Tabelle()) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(form2Breite, form2Hoehe);
    FormCreate();
    // First in the centre of the screen; a question is centred on the main window instead.
    const QRect b = umg.system->bildschirm();
    move(b.x() + (b.width() - width()) / 2, b.y() + (b.height() - height()) / 2);
}

TForm2::~TForm2() {
    FormDestroy();
}

// What the other windows need at once: the cursors and the work area. The controls come when
// the dialog is first needed (kontrollenAnlegen).
void TForm2::FormCreate() {
    cursorsEintragen(umg.cursors);
    setCursor(cursorNr(99));
    rct = umg.system->arbeitsbereich();
    abreit = rct.width();
    ahoch = rct.height();
}

// The start-up message is the text until a question replaces it.
void TForm2::kontrollenAnlegen() {
    OK->OnClick = klickHandler(this, &TForm2::OKClick);
    nein->OnClick = klickHandler(this, &TForm2::neinClick);
    Label1->setCaption(QStringLiteral("Die Bildschirmaufl\u00f6sung ist\r\n"
                                      "leider zu klein f\u00fcr dieses Spiel.\r\n"
                                      "Das Programm wird abgebrochen."));
    Label1->move((width() - Label1->width()) / 2, Label1->y());
    makehig(hig, violett, QStringLiteral("HIG"));
    Label2->setColor(violett);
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
    if (img != aus.gemacht()) umg.takt.schlafen(120);
}

QString TForm2::Crypt(const QString& s) const {
    return ::Crypt(s);
}

// A crimson title is the question whether to end the program.
void TForm2::FormShow() {
    mresult = 0;
    vonaus = Label2->Color() == karmin;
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

// The start-up message plays nothing.
void TForm2::ausLosgelassen() {
    umg.takt.ereignisse();
    umg.takt.schlafen(80);
    if (erlaubt) Form1->sound(QStringLiteral("tst"));
}

void TForm2::OKClick(QObject*) {
    mresult = 1;
    Close();
    Form4->ak = -1;
    if (Label2->Color() != karmin) {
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
