// A secondary window over the frozen game area, and the best-times button that opens one.
#include "controls/FarbButton.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

void TForm1::holen(TForm* fm) {
    start->hide();
    wiederholen->hide();
    // After a complete game the celebration goes on behind the best times.
    if (!FSpiel.komplett() || Form3->isVisible()) leucht(true);
    const int titel = Label1->height();
    alles->Picture.setBild(grab(QRect(0, titel, alles->width(), height() - titel)).toImage());
    alles->geaendert();
    alles->show();
    alles->raise();
    fm->show();
    fm->raise();
    fm->activateWindow();
    umg.takt.warteBis(QStringLiteral("holen"),
                      [this, fm] { return !fm->isVisible() || umg.Terminated; });
}

void TForm1::bestMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Form2->hoch(best);
    Timer2->setInterval(0);
    if (Form4->isVisible()) {
        nachbest();
        return;
    }
    rmerk = wiederholen->Visible();
    holen(Form4);
}

void TForm1::nachbest() {
    alles->hide();
    start->show();
    wiederholen->setVisible(rmerk);
    Form4->hide();
    nachpause();
}
