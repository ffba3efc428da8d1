// The main window on dense screens. ctest runs this suite at each scale of the screen
// (ZELVOR_TEST_SKALA): at 2 the screen shows the pictures the generator draws at twice the
// size, while the game keeps working in its own pixels; at 1.25 and 1.5 (and 2) a drag leaves
// the screen as a fresh repaint of the same state shows it.
// Game 12345 deals set 5 first: w1s3 (slot 0), w4s2lo (slot 1), w3s1 (slot 2).
#include "PartieFixture.h"
#include "tools/Kunst.h"

#include <QBackingStore>
#include <cstdlib>

namespace {

class Schirm : public Partie {
protected:
    // What the screen holds of the main window, in device pixels: on the offscreen platform
    // the window's backing store.
    QImage schirm() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QPaintDevice* d = f1->backingStore()->paintDevice();
        if (d->devType() != QInternal::Image) return {};
        QImage b = static_cast<QImage*>(d)->convertToFormat(QImage::Format_RGB32);
        b.setDevicePixelRatio(1);
        return b;
    }
    // The same state painted afresh.
    QImage frisch() const {
        QImage b = f1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        b.setDevicePixelRatio(1);
        return b;
    }

    static ::testing::AssertionResult gleich(const QImage& ist, const QImage& soll) {
        if (ist.size() != soll.size()) return ::testing::AssertionFailure() << "the sizes differ";
        int anders = 0;
        QPoint erster;
        for (int y = 0; y < ist.height(); ++y)
            for (int x = 0; x < ist.width(); ++x)
                if (ist.pixel(x, y) != soll.pixel(x, y) && anders++ == 0) erster = QPoint(x, y);
        if (anders == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << anders << " stale pixels, the first at " << erster.x() << "," << erster.y();
    }
};

class SchaerfeSkala2 : public Schirm {
protected:
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 2.0); }

    std::vector<kunst::TBild> doppelt = kunst::alleBilder(2);
    QImage gezeichnet(const char* name) const {
        for (const kunst::TBild& b : doppelt)
            if (b.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return b.bild.convertToFormat(QImage::Format_RGB32);
        return {};
    }

    // Whether the screen shows soll, a picture of device pixels, with its top left at the
    // window's point bei; pixels of the see-through colour must show something else. Qt's
    // rasteriser may differ by one level from the files on another processor.
    static ::testing::AssertionResult zeigt(const QImage& schirm, QPoint bei, const QImage& soll,
                                            std::optional<QRgb> schluessel = std::nullopt) {
        if (soll.isNull()) return ::testing::AssertionFailure() << "no such picture";
        auto nah = [](QRgb a, QRgb b) {
            for (int k = 0; k < 24; k += 8)
                if (std::abs(int((a >> k) & 0xFF) - int((b >> k) & 0xFF)) > 1) return false;
            return true;
        };
        for (int y = 0; y < soll.height(); ++y)
            for (int x = 0; x < soll.width(); ++x) {
                const QRgb s = soll.pixel(x, y) | 0xFF000000u,
                           i = schirm.pixel(bei * 2 + QPoint(x, y));
                const bool frei = schluessel && s == (*schluessel | 0xFF000000u);
                if (frei ? i == s : !nah(i, s))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }
    // A tinted cell of the block tile of level 1, as a piece of colour f shows it.
    QImage zelle(std::uint32_t f) const {
        QImage b = gezeichnet("BLOCK1");
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) b.setPixel(x, y, getoent(b.pixel(x, y), f));
        return b;
    }
    QPoint ort(QWidget* w) const { return w->mapTo(f1, QPoint(0, 0)); }
};

TEST_F(SchaerfeSkala2, nachDemStartZeigtDerSchirmDieDoppeltGrossenBilder) {
    einfahren();
    const QImage s = schirm();
    ASSERT_EQ(s.size(), f1->size() * 2);
    EXPECT_TRUE(zeigt(s, ort(f1->aus), gezeichnet("aus"), qRgb(0, 0, 0)));
    EXPECT_TRUE(zeigt(s, ort(f1->min), gezeichnet("min"), qRgb(0, 0, 0)));
    EXPECT_TRUE(zeigt(s, ort(f1->best), gezeichnet("best"), qRgb(255, 0, 0)));
    EXPECT_TRUE(zeigt(s, ort(f1->laut), gezeichnet("TON"), qRgb(255, 255, 0)));
    EXPECT_TRUE(zeigt(s, ort(f1->Image1), gezeichnet("Image1")));
    EXPECT_TRUE(zeigt(s, ort(f1->fbz), gezeichnet("FZOE")));
    // The background: the tile from the picture's top left, inside its frame.
    const QImage kachel = gezeichnet("HIG");
    ASSERT_FALSE(kachel.isNull());
    const QRect stueck(10, 50, 60, 30);
    QImage soll(stueck.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            soll.setPixel(x, y,
                          kachel.pixel((stueck.x() * 2 + x) % kachel.width(),
                                       (stueck.y() * 2 + y) % kachel.height()));
    EXPECT_TRUE(zeigt(s, ort(f1->hig) + stueck.topLeft(), soll));
}

// The pieces, the board after a drop and a piece in the hand show the tinted tile of twice
// the size; the drop itself, the tolerance and a press on white go by the game's pixels.
TEST_F(SchaerfeSkala2, nachEinemZugZeigenBrettUndSteineDieDoppeltGrossenBloecke) {
    starten();
    teile* liegt = stein(0);
    teile* gelegt = stein(2);
    const std::uint32_t farbe = std::uint32_t(gelegt->Tag);
    ASSERT_EQ(gelegt->Picture.Bild.size(), QSize(144, 48));
    // 21 pixels off to the left still snaps onto column 0.
    hand.ziehen(gelegt, hand.zelle({0, 1}) - QPoint(21, 0));
    EXPECT_FALSE(gelegt->Visible());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f1->spiel().gitter()[i][1], zelleBelegt);
    EXPECT_EQ(f1->spiel().punkte(), 3);
    EXPECT_EQ(f1->feld->Picture.Bild.size(), QSize(384, 384));
    QImage s = schirm();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(zeigt(s, hand.zelle({i, 1}), zelle(farbe))) << "board cell " << i;
    EXPECT_TRUE(zeigt(s, liegt->pos(), zelle(std::uint32_t(liegt->Tag))));

    // w4s2lo: its cell (1, 0) is white, a press there lifts nothing.
    teile* p = stein(1);
    const QPoint heim = p->pos();
    hand.druecken(f1, heim + QPoint(72, 24));
    hand.loslassen(f1);
    EXPECT_EQ(p->pos(), heim);
    EXPECT_FALSE(f1->spiel().akt());
    hand.aufnehmen(p, hand.zelle({2, 4}) + QPoint(10, 5));
    s = schirm();
    EXPECT_TRUE(zeigt(s, p->pos(), zelle(std::uint32_t(p->Tag))));
    hand.loslassen(f1);
    EXPECT_EQ(f1->spiel().gitter()[2][4], zelleBelegt);
}

class SchaerfeNahtlos : public Schirm {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), qEnvironmentVariable("ZELVOR_TEST_SKALA").toDouble());
    }
    // Carries p from its grab to where its top left stands at ziel in uneven steps that zig
    // and zag by up to 30 pixels, the screen painted after every step as the pointer's
    // motions come one by one.
    void tragen(teile* p, QPoint ziel, int schritte) {
        const QPoint g = THand::griff(p);
        const QPoint von = p->pos() + g;
        hand.druecken(f1, von);
        for (int i = 1; i <= schritte; ++i) {
            const QPoint zack =
                i < schritte ? QPoint((i * 37) % 61 - 30, (i * 23) % 41 - 20) : QPoint();
            hand.bewegen(f1, von + (ziel + g - von) * i / schritte + zack);
            schirm();
        }
    }
};

// A piece lifted, carried across the seams of the pictures, dropped, and one slid back.
TEST_F(SchaerfeNahtlos, nachEinemZugZeigtDerSchirmWasEinNeuesMalenZeigt) {
    starten();
    EXPECT_TRUE(gleich(schirm(), frisch())) << "after the start";
    teile* p = stein(1);
    tragen(p, hand.zelle({1, 2}) + QPoint(7, 3), 17);
    EXPECT_TRUE(gleich(schirm(), frisch())) << "in the hand";
    hand.loslassen(f1);
    EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(gleich(schirm(), frisch())) << "after the drop";
    teile* q = stein(0);
    // 22 pixels over the board's right edge: too far to snap.
    tragen(q, hand.zelle({7, 0}) + QPoint(22, 0), 11);
    hand.loslassen(f1);
    EXPECT_TRUE(q->Visible());
    EXPECT_TRUE(gleich(schirm(), frisch())) << "after the slide back";
}

} // namespace
