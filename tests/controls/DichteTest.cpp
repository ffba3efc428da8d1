// The self-drawn controls on a screen of twice the density (run at a scale of 2): the colour
// button keeps its face in the game's pixels and writes its text at the device's; the radio
// button shows the faces the generator draws at twice the size.
#include "Pixel.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/dienste/Ressourcen.h"

#include <QGuiApplication>

namespace {

class Dichte : public FensterTest {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        FensterTest::SetUp();
    }
    static QImage gezeigt(QWidget* w) {
        QImage b = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        b.setDevicePixelRatio(1);
        return b;
    }
    static QImage datei(const char* name) {
        QImage b = ressourcen::bitmap(QLatin1String(name), 2).convertToFormat(QImage::Format_RGB32);
        b.setDevicePixelRatio(1);
        return b;
    }
};

// Every 2 x 2 block of device pixels outside the text is one pixel of the face; the text's
// edges fall between them.
TEST_F(Dichte, derFarbknopfSchreibtScharfAufSeinemGesicht) {
    auto* b = new TFarbButton(form.get());
    b->setGeometry(10, 10, 89, 30);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    b->setFont(f);
    b->setFontColor(0x00FFFFFE);
    b->setschatten(clBlack);
    b->setfarbe(0x00CE8880);
    b->setschrift(QStringLiteral("Start"));
    b->show();
    const QImage s = gezeigt(b);
    ASSERT_EQ(s.size(), QSize(178, 60));
    const QRect text(20, 4, 49, 22); // where "Start" may reach, in the button's pixels
    int fein = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 89; ++x) {
            const QRgb p = s.pixel(2 * x, 2 * y);
            const bool einerlei = s.pixel(2 * x + 1, 2 * y) == p &&
                                  s.pixel(2 * x, 2 * y + 1) == p &&
                                  s.pixel(2 * x + 1, 2 * y + 1) == p;
            if (einerlei) continue;
            EXPECT_TRUE(text.contains(x, y)) << "the face is not whole at " << x << "," << y;
            ++fein;
        }
    EXPECT_GT(fein, 40);
}

TEST_F(Dichte, derRadioknopfZeigtDieDoppeltGrossenGesichter) {
    auto* r = new TRadio(form.get());
    r->move(10, 10);
    r->setPunkt(TRadioColor::trcBlue);
    r->setcheck(true);
    r->show();
    const QRgb gelb = qRgb(255, 255, 0), schwarz = qRgb(0, 0, 0);
    for (const bool hell : {true, false}) {
        SCOPED_TRACE(hell);
        r->sethell(hell);
        const QImage s = gezeigt(r);
        ASSERT_EQ(s.size(), QSize(24, 24));
        const QImage ring = datei(hell ? "radiohell" : "radiodunkel");
        const QImage punkt = datei("radiopunkt");
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                QRgb soll = ring.pixel(x, y);
                const QPoint q(x - 4, y - 4);
                if (punkt.rect().contains(q) && punkt.pixel(q) != schwarz) {
                    // The point's grey, tinted blue.
                    const QRgb p = punkt.pixel(q);
                    soll = qRgb(qRed(p) * 140 / 255, qGreen(p) * 150 / 255, qBlue(p));
                }
                if (soll == gelb) {
                    EXPECT_EQ(s.pixel(x, y), grund) << x << "," << y;
                } else {
                    EXPECT_EQ(s.pixel(x, y), soll) << x << "," << y;
                }
            }
    }
}

} // namespace
