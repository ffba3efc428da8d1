#pragma once
// The application object: it owns the run's services and its four windows, creates them in
// their order and tells each of them the others. The program, the tests and the benchmarks
// all make their windows through it.
#include "platform/dienste/Umgebung.h"
#include "storage/BestzeitenDienst.h"
#include "windows/Fenster.h"

#include <QString>
#include <memory>

class TAnwendung {
public:
    explicit TAnwendung(std::unique_ptr<TSystem> system);
    ~TAnwendung();
    TAnwendung(const TAnwendung&) = delete;
    TAnwendung& operator=(const TAnwendung&) = delete;

    // The single-copy lock's name, and the main window's caption: the task bar shows it.
    static constexpr const char* UniqueStr = "9E033BBE-QMZ-42A3-20240224-632DD34C410D";
    static QString myCaption();

    // The smallest work area the main window fits into.
    static constexpr int mindestBreite = 1024;
    static constexpr int mindestHoehe = 580;

    // Creates the message dialog, which measures the work area, and then, if the work area
    // is large enough, the main window, the level-end dialog and the best-times window.
    // False when the work area is too small: only the message dialog exists then.
    bool erzeugen();
    // Shows the start-up message modally, until it is closed; for a work area that is too
    // small.
    void zuKleinMelden();
    // Shows the main window and runs the event loop until it has closed. The exit code.
    int ausfuehren();
    // Another start asked for us: the main window comes to the front.
    void hervorholen();

    TUmgebung umg;
    // The best-times list: read as the best-times window is made, written as it goes.
    TBestzeitenDienst bestzeiten;
    TFenster fenster;
    TForm1* Form1() const { return fenster.Form1; }
    TForm2* Form2() const { return fenster.Form2; }
    TForm3* Form3() const { return fenster.Form3; }
    TForm4* Form4() const { return fenster.Form4; }

    // Ends the run: waits give up, the event loop ends.
    void beenden();

private:
    std::unique_ptr<TForm2> FForm2;
    std::unique_ptr<TForm1> FForm1;
    std::unique_ptr<TForm3> FForm3;
    std::unique_ptr<TForm4> FForm4;
};
