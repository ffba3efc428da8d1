#include "platform/desktop/Plattform.h"

#include "platform/desktop/XDirekt.h"
#include "platform/dienste/Ressourcen.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <system_error>

void plattformWaehlen() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // A list: Qt takes the first platform that loads.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

bool fensterSelbstPlatzierbar() {
    // XWayland's compositor applies no move of a window it shows.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !unterXWayland();
}

void programmKennzeichnen() {
    programmBenennen();
    programmSymbolSetzen();
}

void programmBenennen() {
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELVOR_APP_ID));
}

void programmSymbolSetzen() {
    // Read as the PNG files they are: QIcon::addFile would first ask every image plugin of
    // the system whether it knows the file, and load each one for that.
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128}) {
        const QImage b = ressourcen::lesen(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/" ZELVOR_APP_ID ".png").arg(groesse), "png");
        if (!b.isNull()) symbol.addPixmap(QPixmap::fromImage(b));
    }
    QGuiApplication::setWindowIcon(symbol);
}

std::jthread sitzungsbusVorweg() {
    const QString p = QGuiApplication::platformName();
    if (p != QLatin1String("xcb") && !p.startsWith(QLatin1String("wayland"))) return {};
    try {
        return std::jthread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        return {}; // no thread to spare: the bridge connects when it first needs to
    }
}

namespace {
void anzeigeMeldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (art != QtFatalMsg) {
        // What Qt says before it gives up names the display it tried.
        const QByteArray zeile = qFormatLogMessage(art, kontext, text).toLocal8Bit();
        std::fprintf(stderr, "%s\n", zeile.constData());
        return;
    }
    // Only the window system fails this early; nothing is open or unsaved yet. Qt's own last
    // words would advise reinstalling the game, which does not help.
    std::fputs("Zelvor: Keine Anzeige erreichbar. Das Spiel braucht eine grafische "
               "Arbeitsfl\u00e4che (X11 oder Wayland).\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

TAnzeigeWache::TAnzeigeWache() {
    qInstallMessageHandler(anzeigeMeldung);
}

TAnzeigeWache::~TAnzeigeWache() {
    qInstallMessageHandler(nullptr);
}
