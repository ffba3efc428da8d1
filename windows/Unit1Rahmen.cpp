// The window's own title strip: dragging, centring, the title pictures, Esc, and keeping
// the secondary windows centred on the main window.
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Ziehen.h"
#include "platform/desktop/Plattform.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {
TImage* bildVon(QObject* Sender) {
    return qobject_cast<TImage*>(Sender);
}
void sinken(TImage* img) {
    if (img) img->move(img->x() + 1, img->y() + 1);
}
} // namespace

void TForm1::Label1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                             int) {
    if (Button != Qt::LeftButton) return;
    // Where the compositor places the windows only its own move can drag one.
    if (!fensterSelbstPlatzierbar()) {
        if (auto* griff = qobject_cast<QWidget*>(Sender)) fensterZiehen(*this, *griff);
        return;
    }
    festlegen(this);
}

void TForm1::Label1MouseMove(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    verschiebenx(this);
}

// The press grabbed the mouse for the strip; the release ends the grab.
void TForm1::Label1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    FSpiel.losgelassen();
}

void TForm1::Label1DblClick(QObject*) {
    standard();
    setTop(bis);
    umg.system->setZeiger(QPoint(Left() + diffw, Top() + diffs));
}

void TForm1::verschiebenx(QWidget* tco) {
    if (!FSpiel.isdown()) return;
    const QPoint p = umg.system->zeiger();
    tco->move(p.x() - diffw, p.y() - diffs);
}

// While the window closes, the picture changes nothing: the slide out runs to its end.
void TForm1::ausMouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (schon) return;
    sinken(bildVon(Sender));
    leucht(false);
}

void TForm1::lautMouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    sinken(bildVon(Sender));
    leucht(false);
    sound(QStringLiteral("tst"), 1, Sender == laut);
}

void TForm1::ausMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (schon) return;
    Form2->hoch(aus);
    stern->hide();
    Timer1->setInterval(0);
    Image2->hide();
    umg.takt.ereignisse();
    if (Form2->isVisible()) {
        if (Form2->Label2->Color() == clNavy) {
            sound(QStringLiteral("tst"));
            teil(true);
            Form2->beiende = true;
            return;
        }
        FSpiel.levelZuEnde();
    }
    Close();
}

void TForm1::minMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Form2->hoch(min);
    Timer2->setInterval(0);
    umg.system->minimieren(*this);
}

void TForm1::FormKeyUp(int Key) {
    if (Key == 27) Close();
}

void TForm1::OnMove() {
    if (!isVisible() || !Form3) return;
    for (TForm* fm :
         {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4)})
        if (fm) Form3->mitte(fm);
}

void TForm1::leucht(bool auch) {
    Form2->isan = Timer1->laeuft() && auch;
    Timer1->setInterval(0);
    Image2->hide();
}
