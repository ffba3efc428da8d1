// Pictures on a screen of twice the density (run at a scale of 2): each carries its twin at
// twice the size, kept in step by the drawing steps, while the game reads and writes its
// own pixels; a write to the picture itself leaves the twin behind.
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/Image.h"
#include "platform/dienste/CursorLader.h"
#include "platform/dienste/Ressourcen.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QImage rgb32(const QImage& b) {
    QImage c = b.convertToFormat(QImage::Format_RGB32);
    c.setDevicePixelRatio(1);
    return c;
}

class Zwilling : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ressourcen::mass(), 2); }
};

TEST_F(Zwilling, geladenAusDemDoppeltGrossenSatz) {
    TBitmap b;
    ASSERT_TRUE(b.LoadFromResourceName(QStringLiteral("SB")));
    EXPECT_EQ(b.Bild.size(), QSize(44, 44));
    EXPECT_EQ(b.Bild.devicePixelRatio(), 1.0);
    const QImage s = b.scharf();
    ASSERT_EQ(s.size(), QSize(88, 88));
    EXPECT_EQ(s.devicePixelRatio(), 2.0);
    EXPECT_EQ(rgb32(s), rgb32(ressourcen::bitmap(QStringLiteral("sb"), 2)));
    TBitmap f;
    ASSERT_TRUE(f.ladeFensterbild(QStringLiteral("aus")));
    EXPECT_EQ(f.Bild.size(), QSize(25, 25));
    EXPECT_EQ(rgb32(f.scharf()), rgb32(ressourcen::bild(QStringLiteral("aus"), 2)));
    EXPECT_FALSE(f.ladeFensterbild(QStringLiteral("nix")));
}

// The game's own pixel tests read the picture; a pixel written there shows, enlarged.
TEST_F(Zwilling, einPixelDesSpielsLaesstIhnZurueck) {
    TBitmap b;
    ASSERT_TRUE(b.LoadFromResourceName(QStringLiteral("block1")));
    ASSERT_FALSE(b.scharf().isNull());
    b.Bild.setPixel(3, 4, qRgb(1, 2, 3));
    EXPECT_TRUE(b.scharf().isNull());
    const QImage a = b.ansicht();
    EXPECT_EQ(a.size(), QSize(48, 48));
    EXPECT_EQ(a.pixel(3, 4), qRgb(1, 2, 3));
}

TEST_F(Zwilling, malenUndFuellenTreffenBeide) {
    TBitmap b;
    b.neu(10, 6, qRgb(0, 0, 0));
    ASSERT_EQ(b.scharf().size(), QSize(20, 12));
    b.malen([](QPainter& p) { p.fillRect(QRect(2, 1, 3, 2), Qt::red); });
    const QImage s = b.scharf();
    ASSERT_FALSE(s.isNull());
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(s.pixel(x, y),
                      QRect(4, 2, 6, 4).contains(x, y) ? qRgb(255, 0, 0) : qRgb(0, 0, 0))
                << x << "," << y;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(b.Bild.pixel(x, y),
                      QRect(2, 1, 3, 2).contains(x, y) ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
    b.fuellen(qRgb(0, 0, 255));
    const QImage f = b.scharf();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(f.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(f.pixel(19, 11), qRgb(0, 0, 255));
}

// A heart on the board: its twin onto the board's, the see-through colour left out in both.
TEST_F(Zwilling, zeichneAufNimmtDenZwillingMit) {
    TBitmap herz;
    ASSERT_TRUE(herz.LoadFromResourceName(QStringLiteral("SB")));
    herz.Transparent = true;
    TBitmap brett;
    brett.neu(100, 100, qRgb(0, 0, 0));
    herz.zeichneAuf(brett, 5, 7);
    const QImage z = brett.scharf();
    ASSERT_FALSE(z.isNull());
    const QImage q = rgb32(ressourcen::bitmap(QStringLiteral("sb"), 2));
    const QRgb gruen = qRgb(0, 255, 0);
    int gemalt = 0;
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x) {
            const QRgb soll = q.pixel(x, y) == gruen ? qRgb(0, 0, 0) : q.pixel(x, y);
            ASSERT_EQ(z.pixel(10 + x, 14 + y), soll) << x << "," << y;
            gemalt += soll != qRgb(0, 0, 0);
        }
    EXPECT_GT(gemalt, 88 * 88 / 3);
    EXPECT_EQ(brett.Bild.pixel(5 + 22, 7 + 25), herz.Bild.pixel(22, 25) | 0xFF000000u);
    // A picture without one takes the board's away: it is shown from its own pixels.
    TBitmap rot;
    QImage r(4, 4, QImage::Format_RGB32);
    r.fill(qRgb(255, 0, 0));
    rot.setBild(r);
    rot.zeichneAuf(brett, 0, 0);
    EXPECT_TRUE(brett.scharf().isNull());
    EXPECT_EQ(brett.ansicht().pixel(3, 3), qRgb(255, 0, 0));
}

TEST_F(Zwilling, umfaerbenTrifftBeide) {
    TBitmap b;
    ASSERT_TRUE(b.LoadFromResourceName(QStringLiteral("block2")));
    const QImage vorher = b.scharf();
    b.umfaerben([](QRgb p) { return qRgb(qRed(p), 0, qBlue(p) / 2); });
    const QImage s = b.scharf();
    ASSERT_FALSE(s.isNull());
    for (int y = 0; y < 96; y += 5)
        for (int x = 0; x < 96; x += 3) {
            const QRgb p = vorher.pixel(x, y);
            EXPECT_EQ(s.pixel(x, y), qRgb(qRed(p), 0, qBlue(p) / 2));
        }
    // Its copy keeps the pair, not the drawing rule of the copy's own picture.
    TBitmap kopie;
    kopie.Transparent = true;
    kopie.uebernehmen(b);
    EXPECT_TRUE(kopie.Transparent);
    EXPECT_EQ(kopie.scharf(), s);
}

// A grab of a window at its device pixels: the game keeps its own, the screen the grab.
TEST_F(Zwilling, einFotoDesFenstersBehaeltSeinePixel) {
    QImage g(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) g.setPixel(x, y, qRgb(x * 6, y * 12, (x + y) % 2 ? 255 : 0));
    g.setDevicePixelRatio(2);
    TBitmap b;
    b.setBild(g);
    EXPECT_EQ(b.Bild.size(), QSize(20, 10));
    EXPECT_EQ(b.Bild.devicePixelRatio(), 1.0);
    EXPECT_EQ(rgb32(b.scharf()), rgb32(g));
}

TEST_F(Zwilling, dasBildZeigtSeinenZwilling) {
    TImage img;
    img.Picture.LoadFromResourceName(QStringLiteral("ton"));
    img.setTransparent(true);
    EXPECT_EQ(img.size(), QSize(25, 25));
    const QImage gezeigt = rgb32(img.grab().toImage());
    ASSERT_EQ(gezeigt.size(), QSize(50, 50));
    const QImage soll = rgb32(ressourcen::bitmap(QStringLiteral("ton"), 2));
    const QRgb gelb = qRgb(255, 255, 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (soll.pixel(x, y) != gelb) {
                ASSERT_EQ(gezeigt.pixel(x, y), soll.pixel(x, y)) << x << "," << y;
            }
}

TEST_F(Zwilling, zeigerDoppeltGrossMitDemHeissenPunktAnSeinerStelle) {
    bool da = false;
    const QCursor c = cursorLaden(QStringLiteral("hand"), &da);
    ASSERT_TRUE(da);
    EXPECT_EQ(c.hotSpot(), QPoint(11, 3));
    EXPECT_EQ(c.pixmap().size(), QSize(64, 64));
    EXPECT_EQ(c.pixmap().devicePixelRatio(), 2.0);
}

} // namespace
