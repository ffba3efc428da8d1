#include "windows/Anwendung.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>

TAnwendung::TAnwendung(std::unique_ptr<TSystem> system)
    : umg(std::move(system)),
      bestzeiten({umg.system->oeffentlich(), umg.system->eigeneDaten(),
                  umg.system->bestzeitenHelfer().value(0), umg.system->bestzeitenHelfer().mid(1)}) {
}

// The windows go in the reverse order of their making, the message dialog last: every other
// window may still reach for it while it goes.
TAnwendung::~TAnwendung() {
    if (FForm4) {
        FForm4.reset();
        fenster.Form4 = nullptr;
        bestzeiten.schreiben();
    }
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
    bestzeiten.laden();
    FForm4 = std::make_unique<TForm4>(umg, fenster, bestzeiten);
    fenster.Form4 = FForm4.get();
    // The secondary windows never go behind the main window.
    for (TForm* f : {static_cast<TForm*>(FForm2.get()), static_cast<TForm*>(FForm3.get()),
                     static_cast<TForm*>(FForm4.get())})
        f->setUeber(*FForm1);
    FForm1->setWindowTitle(myCaption());
    QObject::connect(FForm1.get(), &TForm::geschlossen, [this] { beenden(); });
    return true;
}

void TAnwendung::beenden() {
    umg.Terminated = true;
    QCoreApplication::exit(0);
}

QString TAnwendung::myCaption() {
    return QStringLiteral("\u00a0Zelvor \u00a0\u00a0");
}

void TAnwendung::zuKleinMelden() {
    TForm2& f = *FForm2;
    f.show();
    f.raise();
    f.activateWindow();
    umg.takt.warteBis(QStringLiteral("meldung"),
                      [this, &f] { return !f.isVisible() || umg.Terminated; });
}

int TAnwendung::ausfuehren() {
    if (!FForm1) return 0;
    FForm1->show();
    QApplication::exec();
    // Ended from outside (a signal): the main window still closes the player's way.
    if (FForm1->isVisible()) FForm1->Close();
    return 0;
}

void TAnwendung::hervorholen() {
    if (FForm1) umg.system->hervorholen(*FForm1);
}
