/*
 * Drives the program's own handlers through a fixed series of steps: a 10 ms timer polls, and a
 * step whose condition does not hold yet is simply tried again at the next tick.
 */
#include "Zeigen.h"

#include "controls/FarbButton.h"
#include "platform/bausteine/Image.h"
#include "platform/dienste/Timer.h"
#include "windows/Anwendung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"

#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {
// isVisible() already holds once show() was called; only an exposed native window has reached the
// screen.
bool aufDemSchirm(const QWidget* f) {
    return f->isVisible() && f->windowHandle() && f->windowHandle()->isExposed();
}

void maus(TImage* bild) {
    bild->OnMouseDown(bild, Qt::LeftButton, Qt::NoModifier, 1, 1);
    bild->OnMouseUp(bild, Qt::LeftButton, Qt::NoModifier, 1, 1);
}
} // namespace

TZeigen::TZeigen(TAnwendung& anwendung, bool mitFrage, QObject* eltern)
    : QObject(eltern), FAnwendung(anwendung), FMitFrage(mitFrage), FUhr(new QTimer(this)) {
    connect(FUhr, &QTimer::timeout, this, [this] { weiter(); });
    FUhr->start(10);
}

void TZeigen::klicken(const std::function<void()>& klick) {
    QTimer::singleShot(0, this, klick);
    // Counted on before the click runs, so that ticks arriving while it waits inside look at the
    // next step and do not click twice.
    ++FSchritt;
}

void TZeigen::weiter() {
    TForm1* f = FAnwendung.Form1();
    switch (FSchritt) {
    case 0:
        // The slide in ticks every 10 ms; once it is over, the timer blinks the glow or stands.
        if (aufDemSchirm(f) && f->Top() == f->bis && f->Timer1->Interval() != 10)
            klicken([f] { maus(f->best); });
        return;
    case 1:
        if (aufDemSchirm(FAnwendung.Form4())) klicken([f] { maus(f->best); });
        return;
    case 2:
        // Without the question the closed window is the end: the break leads to the report below.
        if (FAnwendung.Form4()->isVisible()) return;
        if (!FMitFrage) break;
        klicken([f] { f->start->OnClick(f->start); });
        return;
    case 3:
        if (f->spiel().lauf() && !f->spiel().akt()) klicken([f] { maus(f->aus); });
        return;
    case 4:
        if (aufDemSchirm(FAnwendung.Form2())) break;
        return;
    default: return;
    }
    FUhr->stop();
    std::fputs("gezeigt\n", stdout);
    // Into a pipe stdout is buffered, and the program runs on, so the word would otherwise stay
    // unseen.
    std::fflush(stdout);
}
