// The status text, pauses, the application's activation and the window's animations.
#include "control/Schieben.h"
#include "control/Stern.h"
#include "control/Uhrzeit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/desktop/Gleitbild.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

// Keeps the status text current and animates the window through two timers. Timer2 rewrites the
// clock text once a second, and an interval of 0 halts it until nachpause or uhrGestartet sets it
// again. Timer1 is shared by the slide in, the star and the slide out, which swap its OnTimer
// handler, so only one of them can run at a time.
QString TForm1::Lzeit() {
    return FSpiel.Lzeit(umg.uhr.Now());
}

void TForm1::uhrGestartet() {
    // Called once directly, so the text does not wait a second for the first tick.
    Timer2Timer();
    Timer2->setInterval(1000);
}

void TForm1::Timer2Timer() {
    Label2->setCaption(Lzeit());
    Label2->move((width() - Label2->width()) / 2, Label2->y());
}

void TForm1::L2() {
    Label2->setCaption(ruheText(versi));
    Label2->move((width() - Label2->width()) / 2, Label2->y());
}

// The pause is read from the caption itself, so whatever is written to Label2 also decides whether
// nachpause resumes.
bool TForm1::ispause() {
    return ::ispause(Label2->Caption());
}

void TForm1::nachpause() {
    // An open secondary window keeps the game paused, even when the main window becomes active
    // again.
    if (!ispause() || Form2->isVisible() || Form3->isVisible() || Form4->isVisible()) return;
    FSpiel.nachpause(umg.uhr.Now());
    Timer2->setInterval(1000);
}

void TForm1::myDeActivate() {
    // A closing window has nothing to pause; its slide out takes the focus from it.
    if (schon) return;
    Timer2->setInterval(0);
    leucht(true);
    Label1->setFontColor(clSilver);
    Label2->setFontColor(clSilver);
    Label1->setColor(graublau);
    Image3->show();
}

void TForm1::myActivate() {
    Form2->wieder();
    Label1->setColor(violett);
    Label2->setFontColor(blasslila);
    Label1->setFontColor(clWhite);
    Image3->hide();
    nachpause();
}

void TForm1::myrestore() {
    sound(QStringLiteral("tst"));
}

void TForm1::Timer1Timer() {
    const TSchritt s = einfahrSchritt(Top(), bis);
    if (!s.fertig) {
        setTop(s.top);
        return;
    }
    Timer1->setInterval(0);
    // The last step sets the exact end position, whatever the step size left over.
    setTop(bis);
    gleitbild->angekommen();
    Form3->blink();
}

void TForm1::myTimer2() {
    Image2->setVisible(!Image2->Visible());
}

void TForm1::myTimer() {
    // tgr counts 3, 2, 1, 0, so the caption toggles on every fourth tick, 400 ms at the interval
    // makepunkte sets. The star below changes on every tick.
    if (tgr > 0) {
        --tgr;
    } else {
        Form3->Label1->setVisible(!Form3->Label1->Visible());
        tgr = 3;
    }
    if (stern->Visible()) {
        stern->hide();
        return;
    }
    // The dialog in this window's client coordinates: the star keeps off it.
    const QRect dialog =
        Form3->isVisible()
            ? QRect(Form3->geometry().topLeft() - geometry().topLeft(), Form3->size())
            : QRect();
    stern->move(sternPlatz(umg.zufall, size(), stern->size(), dialog));
    stern->show();
}

void TForm1::rausTimer() {
    const TSchritt s = rausSchritt(rausTop, height(), Form2->rct.top());
    // The next step starts from the stored rausTop and not from Top().
    rausTop = s.top;
    setTop(s.top);
    // Stopping the timer is also what ends the wait in FormClose.
    if (s.fertig) Timer1->setInterval(0);
}
