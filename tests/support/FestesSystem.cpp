/*
 * Keeps the folders below one root that the test picks, and turns requests about windows and a
 * second start into counters, window states and a stored callback for the test to read or call.
 */
#include "support/FestesSystem.h"

#include <QDir>
#include <QWidget>

TFestesSystem::TFestesSystem(const QString& wurzel, QRect arbeitsbereich)
    : FDokumente(wurzel + QStringLiteral("/dokumente")),
      FOeffentlich(wurzel + QStringLiteral("/oeffentlich")),
      FDaten(wurzel + QStringLiteral("/daten")), FArbeitsbereich(arbeitsbereich) {
    for (const QString& o : {FDokumente, FOeffentlich, FDaten}) QDir().mkpath(o);
}

void TFestesSystem::minimieren(QWidget& fenster) {
    ++minimiert;
    // Changes the minimized bit alone, so a maximized window is still maximized after hervorholen.
    fenster.setWindowState(fenster.windowState() | Qt::WindowMinimized);
}

void TFestesSystem::hervorholen(QWidget& fenster) {
    ++hervorgeholt;
    fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
    fenster.raise();
}

bool TFestesSystem::alleinStarten(std::function<void()> w) {
    wecken = std::move(w);
    return true;
}
