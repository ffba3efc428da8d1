// Writes every picture, cursor and sound of the game into a resources folder:
//     zelvor_generator <folder>
#include "tools/Kunst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvor_generator <resources folder>\n");
        return 2;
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
