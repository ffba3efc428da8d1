// Prints which of the game's sounds a recording holds, from when and for how long:
//     zelvor_anhoeren aufnahme.wav          (16-bit PCM WAVE, as parecord writes it)
//     zelvor_anhoeren aufnahme.raw 44100    (16-bit mono samples, as parec --raw writes)
#include "support/Hoeren.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2 || a.size() > 3) {
        std::fprintf(stderr, "usage: zelvor_anhoeren <recording.wav> | <recording.raw> <rate>\n");
        return 2;
    }
    QFile f(a[1]);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(a[1]));
        return 1;
    }
    const QByteArray d = f.readAll();
    const hoeren::TSpur spur = a.size() == 3 ? hoeren::ausRoh(d, a[2].toInt()) : hoeren::ausWave(d);
    if (spur.rate <= 0) {
        std::fprintf(stderr, "%s is no 16-bit PCM WAVE file\n", qPrintable(a[1]));
        return 1;
    }
    std::printf("%s",
                qPrintable(hoeren::beschreiben(hoeren::hoeren(spur, hoeren::spielklaenge()))));
    return 0;
}
