#pragma once
// The program's own pictures and sounds, embedded at build time and found by name
// without regard to case.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ressourcen {

// A bitmap resource ("BLOCK1", "hig", ...) as stored; a null image when there is none.
QImage bitmap(const QString& name);
// A picture stored with a window ("aus", "stern", ...).
QImage bild(const QString& name);
// A WAVE resource as its complete file.
QByteArray wave(const QString& name);
// Resource paths, for code that needs the file itself.
QString bitmapPfad(const QString& name);
QString bildPfad(const QString& name);
QString wavePfad(const QString& name);
QString cursorPfad(const QString& name);

} // namespace ressourcen
