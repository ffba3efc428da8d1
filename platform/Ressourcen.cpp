/*
 * Turns a resource name into a path by folder and ending, and loads pictures and sounds from
 * there. A load that fails gives a null image or an empty byte array, so callers test for that.
 */
#include "platform/Ressourcen.h"

#include <QFile>
#include <QImageReader>

namespace ressourcen {
namespace {
QString pfad(const char* ordner, const QString& name, const char* endung) {
    // " BLOCK1 " as a bitmap becomes ":/bitmaps/block1.bmp". One arg call puts in all three parts,
    // so a "%3" within a name is not replaced in turn.
    return QStringLiteral(":/%1/%2.%3")
        .arg(QLatin1String(ordner), name.trimmed().toLower(), QLatin1String(endung));
}

// Read as the format it is stored in: guessing would load every image plugin of the
// system first.
QImage lade(const QString& p, const char* format) {
    QImageReader r(p, format);
    r.setAutoDetectImageFormat(false);
    return r.read();
}
} // namespace

QString bitmapPfad(const QString& name) {
    return pfad("bitmaps", name, "bmp");
}
QString bildPfad(const QString& name) {
    return pfad("bilder", name, "bmp");
}
QString wavePfad(const QString& name) {
    return pfad("sounds", name, "wav");
}
QString cursorPfad(const QString& name) {
    return pfad("cursors", name, "png");
}

QImage bitmap(const QString& name) {
    return lade(bitmapPfad(name), "bmp");
}
QImage bild(const QString& name) {
    return lade(bildPfad(name), "bmp");
}

QByteArray wave(const QString& name) {
    QFile f(wavePfad(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace ressourcen
