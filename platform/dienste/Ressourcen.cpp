/*
 * Builds resource paths from folder, name and size, and reads pictures or WAVE bytes through them.
 * Pictures go through lade, which marks the double-size set. Nothing is cached, so each call reads
 * and decodes again.
 */
#include "platform/dienste/Ressourcen.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace ressourcen {
namespace {
// The larger set carries "@2x" after the name, as Qt's own high-density files do.
QString pfad(const char* ordner, const QString& name, const char* endung, int mass = 1) {
    return QStringLiteral(":/%1/%2%3.%4")
        .arg(QLatin1String(ordner), name.trimmed().toLower(),
             mass == 2 ? QStringLiteral("@2x") : QString(), QLatin1String(endung));
}

QImage lade(const QString& p, const char* format, int mass) {
    QImage b = lesen(p, format);
    // With ratio 2 a picture 64 pixels wide covers 32 logical units. A missing large picture stays
    // null; the normal one does not replace it.
    if (mass == 2 && !b.isNull()) b.setDevicePixelRatio(2);
    return b;
}
} // namespace

QImage lesen(const QString& pfad, const char* format) {
    QImageReader r(pfad, format);
    r.setAutoDetectImageFormat(false);
    return r.read();
}

int mass() {
    // Exactly 1.5, or no application object yet, gives 1.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.5 ? 2 : 1;
}

QString bitmapPfad(const QString& name, int mass) {
    return pfad("bitmaps", name, "bmp", mass);
}
QString bildPfad(const QString& name, int mass) {
    return pfad("bilder", name, "bmp", mass);
}
QString wavePfad(const QString& name) {
    return pfad("sounds", name, "wav");
}
QString cursorPfad(const QString& name, int mass) {
    return pfad("cursors", name, "png", mass);
}

QImage bitmap(const QString& name, int mass) {
    return lade(bitmapPfad(name, mass), "bmp", mass);
}
QImage bild(const QString& name, int mass) {
    return lade(bildPfad(name, mass), "bmp", mass);
}

QByteArray wave(const QString& name) {
    QFile f(wavePfad(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace ressourcen
