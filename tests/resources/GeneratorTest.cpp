// The committed resources are what the generator draws: regenerating changes nothing, and
// nothing in resources/ is left over from an older generator.
#include "tools/Kunst.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Generator, CommittedFilesAreWhatItDraws) {
    const QDir ordner(QStringLiteral(ZELVOR_RESSOURCEN_DIR));
    // Text is drawn as outlines of this face; another face would give other pixels.
    const bool schriftDa = QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() ==
                           QLatin1String("Liberation Sans");
    std::set<QString> erzeugt;
    for (const kunst::TDatei& d : kunst::alleDateien()) {
        erzeugt.insert(d.pfad);
        QFile f(ordner.filePath(d.pfad));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.pfad.toStdString() << " is not committed";
        if (d.schrift && !schriftDa) continue;
        EXPECT_TRUE(f.readAll() == d.daten)
            << d.pfad.toStdString() << " differs: run zelvor_generator resources";
    }
    for (const char* unter : {"bitmaps", "bilder", "sounds", "cursors"}) {
        QDirIterator it(ordner.filePath(QLatin1String(unter)), QDir::Files);
        while (it.hasNext()) {
            const QString p = ordner.relativeFilePath(it.next());
            EXPECT_TRUE(erzeugt.count(p)) << p.toStdString() << " is not made by the generator";
        }
    }
}

} // namespace
