// The main window's life: first show and slide in, the close request, slide out.
#include "platform/desktop/Gleitbild.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

void TForm1::FormShow() {
    if (einmal) return;
    tonbild();
    medt();
    sound(QStringLiteral("aus"));
    Form2->erlaubt = true;
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer1->setInterval(10);
    gleitbild->einfahren(QPoint(Left(), bis));
}

void TForm1::FormCloseQuery(bool& CanClose) {
    // A program told to end by its desktop cannot wait for an answer.
    if (FSpiel.komplett() || !FSpiel.lauf() || Form2->vonaus || umg.Terminated) {
        Form2->hide();
        Form3->hide();
        Form4->hide();
        CanClose = true;
        return;
    }
    sound(QStringLiteral("tst"));
    const bool r = abbrechen(true);
    Form2->beiende = !r;
    CanClose = !r;
}

void TForm1::FormClose() {
    if (schon) return;
    schon = true;
    // The slide in stops where it is: "AUS" lets events run while it plays, and the window
    // slides out from where the player saw it go.
    Timer1->setInterval(0);
    sound(QStringLiteral("aus"), 0);
    // Where the window is once its picture has taken its place: a desktop may have left the
    // toolkit a stale frame around it.
    gleitbild->rausfahren();
    rausTop = Top();
    Timer1->OnTimer = [this] { rausTimer(); };
    Timer1->setInterval(12);
    umg.takt.warteBis(QStringLiteral("raus"),
                      [this] { return !Timer1->laeuft() || umg.Terminated; });
    gleitbild->fort();
}

void TForm1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        myrestore();
    TForm::changeEvent(e);
}
