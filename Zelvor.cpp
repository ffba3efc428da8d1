// Program entry. The game's windows are still being built; until they are, this shows the
// main window as it is made, with a dealt set.
#include "platform/DesktopSystem.h"
#include "platform/QtKlang.h"
#include "platform/Schriften.h"
#include "windows/Anwendung.h"
#include "windows/Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriftenEinrichten();
    TAnwendung anwendung(std::make_unique<TDesktopSystem>(
        QStringLiteral("9E033BBE-QMZ-42A3-20240224-632DD34C410D")));
    anwendung.umg.klang = std::make_unique<TQtKlang>(anwendung.umg.takt);
    anwendung.umg.zufall.RandSeed = anwendung.umg.uhr.TickCount();
    if (!anwendung.erzeugen()) return 0;
    TForm1& f = *anwendung.Form1();
    f.neu(nullptr);
    f.show();
    return anwendung.ausfuehren();
}
