// Writes every picture, cursor and sound of the game into a resources folder:
//     zelvor_generator <folder> [--wellen <folder for pictures of the sounds>]
#include "tools/Kunst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

// Writes the optional pictures of the sounds, then the resource files, then the contact sheet, and
// stops at the first resource file or sheet it cannot write. What was written before stays. It
// returns 0 on success, 1 for such a failed write and 2 for wrong arguments.
int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication, which takes Qt's own options out of argc and argv.
    const bool wellen = argc == 4 && QByteArray(argv[2]) == "--wellen";
    if (argc != 2 && !wellen) {
        std::fprintf(stderr, "usage: zelvor_generator <resources folder> [--wellen <folder>]\n");
        return 2;
    }
    if (wellen) {
        const QDir w(QString::fromLocal8Bit(argv[3]));
        QDir().mkpath(w.path());
        for (const kunst::TKlang& k : kunst::klaenge())
            kunst::wellenbild(k).save(w.filePath(k.name.toLower() + ".png"));
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    for (const kunst::TDatei& d : kunst::alleDateien()) {
        const QString pfad = ziel.filePath(d.pfad);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(d.daten) != d.daten.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            return 1;
        }
    }
    const QString bogen = ziel.filePath(QStringLiteral("contact_sheet.png"));
    if (!kunst::kontaktbogen(kunst::alleBilder()).save(bogen)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(bogen));
        return 1;
    }
    return 0;
}
