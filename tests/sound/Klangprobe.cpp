// Plays a script of the game's sounds through the real sound output, for the tests that
// record a sound server:
//     zelvor_klangprobe BEFEHL...
//   NAME    play that sound and go on at once ("ende", "tst", ...)
//   NAME!   play it and wait for its end, as the game's synchronous sounds do
//   stopp   stop what plays
//   +MS     let MS milliseconds pass, events running
//   =MS     a plain pause of MS milliseconds, nothing else running, as the game's pauses
//           around the line clearing and before a new deal
//   halt    print "halt", then wait for a line on standard input, events running
// At the end it prints "fertig <players made> <players ready>". Nothing else is printed:
// anything on standard error comes from below the game.
#include "platform/desktop/SystemKlang.h"
#include "platform/dienste/KlangWiedergabe.h"
#include "platform/dienste/Takt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void zeile(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void aufEingabeWarten() {
    QEventLoop schleife;
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &schleife, [&] {
        char c;
        while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {}
        schleife.quit();
    });
    schleife.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TZeitleiste leiste;
    TTakt takt(leiste);
    TSystemKlang geraet;
    TKlangWiedergabe klang(takt, geraet);
    for (const QString& befehl : app.arguments().mid(1)) {
        if (befehl == QLatin1String("stopp"))
            klang.stoppen();
        else if (befehl == QLatin1String("halt")) {
            zeile("halt");
            aufEingabeWarten();
        } else if (befehl.startsWith('+'))
            takt.warten(befehl.mid(1).toInt());
        else if (befehl.startsWith('='))
            takt.schlafen(befehl.mid(1).toInt());
        else if (befehl.endsWith('!'))
            klang.spielen(befehl.chopped(1), true);
        else
            klang.spielen(befehl, false);
    }
    std::printf("fertig %d %d\n", klang.spieler(), klang.bereit());
    return 0;
}
