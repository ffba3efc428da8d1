#pragma once
// The program's own pictures and sounds, embedded at build time and found by name
// without regard to case.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ressourcen {

// The set of pictures the screens ask for: 2 where the application's device pixel ratio
// is nearer 2 than 1, there the pictures drawn at twice the size are shown; 1 otherwise.
int mass();

// A bitmap resource ("BLOCK1", "hig", ...) as stored; a null image when there is none.
// With mass 2, the same picture at twice the size (its devicePixelRatio 2).
QImage bitmap(const QString& name, int mass = 1);
// A picture stored with a window ("aus", "stern", ...).
QImage bild(const QString& name, int mass = 1);
// A WAVE resource as its complete file.
QByteArray wave(const QString& name);
// A picture file read in the format it is stored in, "png" or "bmp"; a null image when it
// is missing or not of that format. Guessing the format would ask every image plugin of the
// system first, and load each one.
QImage lesen(const QString& pfad, const char* format);
// Resource paths, for code that needs the file itself.
QString bitmapPfad(const QString& name, int mass = 1);
QString bildPfad(const QString& name, int mass = 1);
QString wavePfad(const QString& name);
QString cursorPfad(const QString& name, int mass = 1);

} // namespace ressourcen
