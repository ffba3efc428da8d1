#include "windows/Anwendung.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>

TAnwendung::TAnwendung(std::unique_ptr<TSystem> system) : umg(std::move(system)) {}

// The windows go in the reverse order of their making, the message dialog last: every other
// window may still reach for it while it goes.
TAnwendung::~TAnwendung() {
    FForm4.reset();
    fenster.Form4 = nullptr;
    FForm3.reset();
    fenster.Form3 = nullptr;
    FForm1.reset();
    fenster.Form1 = nullptr;
    FForm2.reset();
    fenster.Form2 = nullptr;
}

bool TAnwendung::erzeugen() {
    FForm2 = std::make_unique<TForm2>(umg, fenster);
    fenster.Form2 = FForm2.get();
    if (FForm2->abreit < mindestBreite || FForm2->ahoch < mindestHoehe) return false;
    FForm1 = std::make_unique<TForm1>(umg, fenster);
    fenster.Form1 = FForm1.get();
    FForm3 = std::make_unique<TForm3>(umg, fenster);
    fenster.Form3 = FForm3.get();
    FForm4 = std::make_unique<TForm4>(umg, fenster);
    fenster.Form4 = FForm4.get();
    QObject::connect(FForm1.get(), &TForm::geschlossen, [this] { beenden(); });
    return true;
}

void TAnwendung::beenden() {
    umg.Terminated = true;
    QCoreApplication::exit(0);
}

int TAnwendung::ausfuehren() {
    if (!FForm1) return 0;
    return QApplication::exec();
}
