#include "windows/Unit2.h"

#include "controls/FarbButton.h"
#include "platform/CursorLader.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Malen.h"
#include "platform/Umgebung.h"
#include "storage/Crypt.h"
#include "windows/Unit2Form.h"

#include <QPainter>

TForm2::TForm2(TUmgebung& umgebung, TFenster& fenster)
    : TForm(umgebung), TFensterBezug(fenster) {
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
    FormCreate();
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
    QImage& bild = img->Picture.Bild;
    if (bild.isNull() || bm.Bild.isNull()) return;
    const int tw = bm.Bild.width(), th = bm.Bild.height();
    {
        QPainter p(&bild);
        for (int a = 0; a <= img->width() / tw; ++a)
            for (int b = 0; b <= img->height() / th; ++b) p.drawImage(a * tw, b * th, bm.Bild);
    }
    // A five-pixel pen centred on the picture's outer edge: its inner three pixels show.
    rahmenMalen(bild, bild.rect(), 3, alsQRgb(f));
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
