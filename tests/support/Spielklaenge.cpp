// The game's own sounds as the references to listen for: the WAVE resources embedded in
// the library the program is built from.
#include "support/Hoeren.h"

#include <QDir>
#include <QFile>

namespace hoeren {

std::vector<TVorlage> spielklaenge() {
    std::vector<TVorlage> v;
    const QDir ordner(QStringLiteral(":/sounds"));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile f(ordner.filePath(datei));
        if (f.open(QIODevice::ReadOnly))
            v.push_back({datei.chopped(4).toLower(), ausWave(f.readAll())});
    }
    return v;
}

} // namespace hoeren
