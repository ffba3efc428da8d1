// The program as the tests of the built program run it: the very same start, but with the
// shared folder the test names in ZELVOR_PRUEF_GETEILT, so that a test never touches the
// players' real list. The program itself has its folder compiled in; this one is never
// installed.
//
// ZELVOR_PRUEF_HELFER names the helper: its test build (zelvor-bestzeiten-pruef) installed
// setgid games by the test, or the installed one for the shared folder it was built with;
// without it there is no helper, and the program writes the list itself, as a build
// without its helper does.
//
// Two more switches, for a test that plays a whole game through the X server:
//   ZELVOR_PRUEF_TAKT=0.01   the game's fixed waits at that share of their length (not 0:
//                            a wait for a shown window would give up rather than sleep)
//   ZELVOR_PRUEF_AUSKUNFT=1  questions on standard input, one a line, each answered with
//                            one line of JSON on standard output (Auskunft.h), so that the
//                            player outside knows when the game is ready for the next move
//   ZELVOR_PRUEF_SPUR=<file> the run's record of waits and sounds, written to that file
//                            once the main window has closed, one entry a line:
//                            "klangWarten 293 aus", "schleife 0 raus", ...
//
// And one for a desktop that takes no input from a test (Zeigen.h):
//   ZELVOR_PRUEF_ZEIGEN=bestzeiten        the best times opened and closed after the slide in
//   ZELVOR_PRUEF_ZEIGEN=bestzeiten,frage  then a game begun and the question to end it asked
#include "Auskunft.h"
#include "Zeigen.h"
#include "windows/Anwendung.h"
#include "windows/Start.h"
#include "windows/Unit1.h"

#include <QByteArray>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {
const char* artName(TZeitEintrag::TArt a) {
    using A = TZeitEintrag::TArt;
    switch (a) {
    case A::schlafen: return "schlafen";
    case A::warten: return "warten";
    case A::ereignisse: return "ereignisse";
    case A::schleife: return "schleife";
    case A::klang: return "klang";
    case A::klangSynchron: return "klangSynchron";
    case A::klangStopp: return "klangStopp";
    case A::klangWarten: return "klangWarten";
    }
    return "?";
}

void spurSchreiben(const TZeitleiste& leiste, const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QTextStream s(&f);
    for (const TZeitEintrag& e : leiste.eintraege)
        s << artName(e.art) << ' ' << e.ms << ' ' << e.was << '\n';
}
} // namespace

int main(int argc, char** argv) {
    const QByteArray geteilt = qgetenv("ZELVOR_PRUEF_GETEILT");
    if (geteilt.isEmpty()) {
        std::fprintf(stderr, "ZELVOR_PRUEF_GETEILT must name the shared folder\n");
        return 2;
    }
    const QByteArray takt = qgetenv("ZELVOR_PRUEF_TAKT");
    const bool auskunft = qEnvironmentVariableIsSet("ZELVOR_PRUEF_AUSKUNFT");
    const QString spur = qEnvironmentVariable("ZELVOR_PRUEF_SPUR");
    const QStringList zeigen = qEnvironmentVariable("ZELVOR_PRUEF_ZEIGEN").split(u',');
    const auto vorDerSchleife = [&](TAnwendung& a) {
        bool ok = false;
        const double f = takt.toDouble(&ok);
        if (ok && f > 0) a.umg.takt.faktor = f;
        // Owned by the main window, so it goes before the application object.
        if (auskunft) new TAuskunft(a, a.Form1());
        if (zeigen.contains(QLatin1String("bestzeiten")))
            new TZeigen(a, zeigen.contains(QLatin1String("frage")), a.Form1());
        if (!spur.isEmpty()) {
            a.umg.zeitleiste.aufzeichnen = true;
            QObject::connect(a.Form1(), &TForm::geschlossen,
                             [&a, spur] { spurSchreiben(a.umg.zeitleiste, spur); });
        }
    };
    // The helper's test build takes the shared folder as its argument; the installed
    // helper knows its own.
    QStringList aufruf{qEnvironmentVariable("ZELVOR_PRUEF_HELFER", QStringLiteral("/nicht-da"))};
    if (aufruf[0].endsWith(QLatin1String("-pruef"))) aufruf << QString::fromLocal8Bit(geteilt);
    return zelvorStarten(argc, argv, vorDerSchleife, QString::fromLocal8Bit(geteilt), aufruf);
}
