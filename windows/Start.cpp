#include "windows/Start.h"

#include "platform/bausteine/Schriften.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Plattform.h"
#include "platform/desktop/Signale.h"
#include "platform/desktop/SystemKlang.h"
#include "platform/dienste/KlangWiedergabe.h"
#include "windows/Anwendung.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <optional>

int zelvorStarten(int argc, char** argv, const std::function<void(TAnwendung&)>& vorDerSchleife,
                  const QString& oeffentlich, const QStringList& helfer) {
    TSignalWache wache;
    plattformWaehlen();
    std::optional<TAnzeigeWache> anzeige(std::in_place);
    QApplication app(argc, argv);
    anzeige.reset();
    programmBenennen();
    // Wanted once the main window comes into the task bar, not for its first frame: set while
    // the first step of its slide is awaited.
    QTimer::singleShot(0, &app, [] { programmSymbolSetzen(); });
    // Between its windows the game has moments with none shown; only its own end ends it.
    app.setQuitOnLastWindowClosed(false);
    schriftenEinrichten();
    // Installed, the program is in .../games and its helper in .../lib/games/zelvor; a build
    // run from its folder has none there and keeps the times in the player's own folder.
    const QStringList installiert{QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/../lib/games/zelvor/") +
                                                  QStringLiteral("zelvor-bestzeiten"))};
    TAnwendung anwendung(
        std::make_unique<TDesktopSystem>(QString::fromLatin1(TAnwendung::UniqueStr), oeffentlich,
                                         helfer.isEmpty() ? installiert : helfer));
    if (!anwendung.umg.system->alleinStarten([&anwendung] { anwendung.hervorholen(); })) return 0;
    const std::jthread bus = sitzungsbusVorweg();
    wache.beiSignal([&anwendung] { anwendung.beenden(); });
    anwendung.umg.klangGeraet = std::make_unique<TSystemKlang>();
    anwendung.umg.klang = std::make_unique<TKlangWiedergabe>(anwendung.umg);
    anwendung.umg.zufall.RandSeed = anwendung.umg.uhr.TickCount();
    if (!anwendung.erzeugen()) {
        anwendung.zuKleinMelden();
        return 0;
    }
    if (vorDerSchleife) vorDerSchleife(anwendung);
    return anwendung.ausfuehren();
}
