// The committed resources are what the generator draws: regenerating changes nothing, and
// nothing in resources/ is left over from an older generator.
#include "tools/Kunst.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

// Qt's rasteriser takes other vector paths on other processors, and its edges may then come
// out one level lighter or darker; a picture is the same when no channel of any pixel differs
// by more than that. Everything else, sounds included, must be the same byte for byte.
::testing::AssertionResult gleich(const QString& pfad, const QByteArray& soll,
                                  const QByteArray& ist) {
    if (soll == ist) return ::testing::AssertionSuccess();
    const QImage a = QImage::fromData(soll).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage::fromData(ist).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return ::testing::AssertionFailure() << pfad.toStdString() << " differs";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int k = 0; k < 32; k += 8)
                if (std::abs(int((p >> k) & 0xFF) - int((q >> k) & 0xFF)) > 1)
                    return ::testing::AssertionFailure()
                           << pfad.toStdString() << " differs at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST(Generator, dieEingechecktenDateienSindWasErZeichnet) {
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
        EXPECT_TRUE(gleich(d.pfad, f.readAll(), d.daten)) << "run zelvor_generator resources";
    }
    for (const char* unter : {"bitmaps", "bilder", "sounds", "cursors", "icons"}) {
        QDirIterator it(ordner.filePath(QLatin1String(unter)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = ordner.relativeFilePath(it.next());
            EXPECT_TRUE(erzeugt.count(p)) << p.toStdString() << " is not made by the generator";
        }
    }
}

// Each size of the desktop icon is drawn for itself: see-through around the tile, the
// four light squares standing apart on the violet of the tile.
TEST(Generator, programmsymbolInJederGroesseDesThemas) {
    for (const int n : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const QImage b = kunst::programmsymbol(n);
        ASSERT_EQ(b.size(), QSize(n, n));
        EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0) << "corner";
        // Across the middle row of the upper squares: light, violet gap, light.
        const int y = n * 5 / 16;
        const QColor links = b.pixelColor(n * 5 / 16, y), mitte = b.pixelColor(n / 2, y),
                     rechts = b.pixelColor(n * 11 / 16, y);
        for (const QColor& c : {links, rechts}) {
            EXPECT_EQ(c.alpha(), 255);
            EXPECT_GT(c.lightness(), 170) << c.name().toStdString();
            EXPECT_GT(c.blue(), c.red());
        }
        EXPECT_EQ(mitte.alpha(), 255);
        EXPECT_LT(mitte.lightness(), 150) << mitte.name().toStdString();
        EXPECT_GT(mitte.blue(), mitte.red() + 60) << "the violet of the tile";
    }
    const QString svg = QString::fromUtf8(kunst::programmsymbolSvg());
    EXPECT_TRUE(svg.startsWith(QLatin1String("<svg "))) << svg.toStdString();
    EXPECT_TRUE(svg.contains(QLatin1String("viewBox=\"0 0 256 256\"")));
    EXPECT_EQ(svg.count(QLatin1String("fill=\"url(#stein)\"")), 4);
}

} // namespace
