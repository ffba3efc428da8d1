#include "platform/Plattform.h"

#include <QGuiApplication>
#include <QString>

void plattformWaehlen() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // A list: Qt takes the first platform that loads.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

bool fensterSelbstPlatzierbar() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
