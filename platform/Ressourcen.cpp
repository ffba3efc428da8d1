#include "platform/Ressourcen.h"

#include <QFile>

namespace ressourcen {
namespace {
QString pfad(const char* ordner, const QString& name, const char* endung) {
    return QStringLiteral(":/%1/%2.%3")
        .arg(QLatin1String(ordner), name.trimmed().toLower(), QLatin1String(endung));
}

QImage lade(const QString& p) {
    QImage b;
    if (QFile::exists(p)) b.load(p);
    return b;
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
    return lade(bitmapPfad(name));
}
QImage bild(const QString& name) {
    return lade(bildPfad(name));
}

QByteArray wave(const QString& name) {
    QFile f(wavePfad(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace ressourcen
