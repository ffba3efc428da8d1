#pragma once
// Services and windows for the tests, always on a desktop of the test's own: folders in a
// fresh temporary place, a set work area, a pointer that is a variable. Waits are paced to
// zero and recorded with every sound.
#include "platform/dienste/Umgebung.h"
#include "support/AufnahmeKlang.h"
#include "support/FestesSystem.h"
#include "windows/Anwendung.h"

#include <QTemporaryDir>
#include <memory>

// For a window or a control on its own.
struct TTestUmgebung {
    QTemporaryDir ordner;
    TUmgebung umg{std::make_unique<TFestesSystem>(ordner.path())};
};

// The four windows made through the application object.
class TTestProgramm {
public:
    explicit TTestProgramm(QRect arbeitsbereich = QRect(0, 0, 1920, 1040)) {
        auto s = std::make_unique<TFestesSystem>(ordner.path(), arbeitsbereich);
        system = s.get();
        anwendung = std::make_unique<TAnwendung>(std::move(s));
        anwendung->umg.takt.faktor = 0;
        anwendung->umg.zeitleiste.aufzeichnen = true;
        klang = &TAufnahmeKlang::einsetzen(anwendung->umg);
        erzeugt = anwendung->erzeugen();
    }

    QTemporaryDir ordner;
    TFestesSystem* system = nullptr;
    std::unique_ptr<TAnwendung> anwendung;
    TAufnahmeKlang* klang = nullptr;
    bool erzeugt = false;

    TUmgebung& umg() { return anwendung->umg; }
};
