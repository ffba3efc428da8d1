// The stand-in layer: pictures with a transparent colour, picture controls, timers.
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/Form.h"
#include "platform/bausteine/Image.h"
#include "platform/desktop/Plattform.h"
#include "platform/dienste/CursorLader.h"
#include "platform/dienste/Cursors.h"
#include "platform/dienste/Ressourcen.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "support/Nachfolger.h"
#include "support/Programm.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
QImage muster() {
    // 3 x 2: the bottom-left pixel is green, one more green pixel inside the picture.
    QImage b(3, 2, QImage::Format_RGB32);
    b.setPixel(0, 0, qRgb(0, 255, 0));
    b.setPixel(1, 0, qRgb(10, 20, 30));
    b.setPixel(2, 0, qRgb(40, 50, 60));
    b.setPixel(0, 1, qRgb(0, 255, 0));
    b.setPixel(1, 1, qRgb(70, 80, 90));
    b.setPixel(2, 1, qRgb(255, 255, 255));
    return b;
}
} // namespace

TEST(PlatformBitmap, transparentIstJederPixelInDerFarbeUntenLinks) {
    TBitmap b;
    b.setBild(muster());
    EXPECT_EQ(b.TransparentColor(), qRgb(0, 255, 0));
    QImage ziel(4, 3, QImage::Format_RGB32);
    ziel.fill(qRgb(1, 2, 3));
    b.Transparent = true;
    b.zeichneAuf(ziel, 1, 1);
    EXPECT_EQ(ziel.pixel(1, 1), qRgb(1, 2, 3)); // green inside the picture: not painted
    EXPECT_EQ(ziel.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_EQ(ziel.pixel(3, 2), qRgb(255, 255, 255));
    b.setTransparentColor(qRgb(255, 255, 255));
    ziel.fill(qRgb(1, 2, 3));
    b.zeichneAuf(ziel, 1, 1);
    EXPECT_EQ(ziel.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(ziel.pixel(3, 2), qRgb(1, 2, 3));
}

TEST(PlatformBitmap, zeichnenSchneidetAnDenRaendernAb) {
    TBitmap b;
    b.setBild(muster());
    QImage ziel(2, 2, QImage::Format_RGB32);
    ziel.fill(qRgb(1, 2, 3));
    b.zeichneAuf(ziel, -1, 1);
    EXPECT_EQ(ziel.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(ziel.pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(ziel.pixel(1, 1), qRgb(40, 50, 60));
    b.zeichneAuf(ziel, 5, 5); // entirely outside: nothing, no fault
}

// A fresh picture holds its colour in every pixel, with the top byte RGB32 asks for: one as
// large as a window's background as much as a small one.
TEST(PlatformBitmap, neuHatInJedemPixelSeineFarbe) {
    for (const QSize g : {QSize(1024, 580), QSize(384, 384), QSize(3, 2)})
        for (const QRgb f : {qRgb(0, 0, 0), qRgb(96, 72, 172)}) {
            SCOPED_TRACE(std::to_string(g.width()) + "x" + std::to_string(g.height()));
            TBitmap b;
            b.neu(g.width(), g.height(), f);
            ASSERT_EQ(b.Bild.size(), g);
            ASSERT_EQ(b.Bild.format(), QImage::Format_RGB32);
            int anders = 0;
            for (int y = 0; y < g.height(); ++y) {
                const QRgb* z = reinterpret_cast<const QRgb*>(b.Bild.constScanLine(y));
                anders += int(std::count_if(z, z + g.width(), [f](QRgb p) { return p != f; }));
            }
            EXPECT_EQ(anders, 0);
        }
}

TEST(PlatformImage, zeigtDenHintergrundDurchTransparentePixel) {
    QWidget grund;
    grund.setFixedSize(10, 10);
    grund.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(200, 0, 200));
    grund.setPalette(pal);
    auto* img = new TImage(&grund);
    img->setBild(muster());
    img->setTransparent(true);
    EXPECT_EQ(img->size(), QSize(3, 2));
    const QImage bild = grund.grab().toImage();
    EXPECT_EQ(bild.pixel(0, 0), qRgb(200, 0, 200));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(10, 20, 30));
    img->setTransparent(false);
    EXPECT_EQ(grund.grab().toImage().pixel(0, 0), qRgb(0, 255, 0));
}

// On a screen of the game's own density no picture gets a twin: everything is shown from the
// picture itself, as it always was.
TEST(PlatformBitmap, beiEinfacherDichteKeinZwilling) {
    ASSERT_EQ(ressourcen::mass(), 1);
    TBitmap b;
    ASSERT_TRUE(b.LoadFromResourceName(QStringLiteral("SB")));
    EXPECT_TRUE(b.scharf().isNull());
    b.Transparent = true;
    EXPECT_EQ(b.ansicht(), b.maskiert());
    TBitmap brett;
    brett.neu(60, 60, qRgb(0, 0, 0));
    brett.malen([](QPainter& p) { p.fillRect(1, 1, 2, 2, Qt::red); });
    b.zeichneAuf(brett, 0, 0);
    EXPECT_TRUE(brett.scharf().isNull());
    EXPECT_EQ(brett.ansicht().size(), QSize(60, 60));
    bool da = false;
    EXPECT_EQ(cursorLaden(QStringLiteral("hand"), &da).pixmap().size(), QSize(32, 32));
}

// A rectangle grows to the widget pixels that cover every device pixel it touches: at 1.25
// the pixel 2 spans the device pixels 2.5 .. 3.75, so the device pixels 2 and 3, which reach
// back into pixel 1 and on into pixel 3.
TEST(PlatformImage, aufGanzeGeraetepixelErweitert) {
    const struct {
        qreal d;
        QRect r, soll;
    } faelle[] = {
        {1.0, QRect(2, 3, 1, 1), QRect(2, 3, 1, 1)},  {2.0, QRect(5, 7, 3, 2), QRect(5, 7, 3, 2)},
        {1.25, QRect(2, 3, 1, 1), QRect(1, 2, 3, 2)}, {1.25, QRect(4, 4, 4, 4), QRect(4, 4, 4, 4)},
        {1.5, QRect(4, 4, 2, 2), QRect(4, 4, 2, 2)},  {1.5, QRect(1, 1, 1, 1), QRect(0, 0, 2, 2)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(aufGeraetepixel(f.r, f.d), f.soll) << f.d << " " << f.r.x() << "," << f.r.y();
}

TEST(PlatformImage, sichtbarIstDasEigeneFlagDesControls) {
    TTestUmgebung t;
    TForm form(t.umg);
    auto* img = new TImage(&form);
    EXPECT_TRUE(img->Visible()); // the window itself is not shown
    img->hide();
    EXPECT_FALSE(img->Visible());
    img->show();
    img->setEnabled(false);
    EXPECT_FALSE(img->Enabled());
}

TEST(PlatformImage, cursorNachNummerAusDerTabelleDesFensters) {
    TTestUmgebung t;
    QPixmap pm(32, 32);
    pm.fill(Qt::red);
    t.umg.cursors.eintragen(100, QCursor(pm, 11, 3));
    TForm form(t.umg);
    auto* img = new TImage(&form);
    img->setCursorNr(100);
    EXPECT_EQ(img->Cursor(), 100);
    EXPECT_EQ(img->cursor().hotSpot(), QPoint(11, 3));
    img->setCursorNr(7); // not registered: the system arrow
    EXPECT_EQ(img->cursor().shape(), Qt::ArrowCursor);
}

// Every window carries the program's icon in the six sizes installed under hicolor, each
// the picture of its own file, and the desktop learns the name of the menu entry.
TEST(PlatformSymbol, sechsGroessenJeAusIhrerDatei) {
    programmKennzeichnen();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("de.qmz_software.Zelvor"));
    const QIcon symbol = QGuiApplication::windowIcon();
    const QList<QSize> da = symbol.availableSizes();
    EXPECT_EQ(da.size(), 6);
    for (int g : {16, 24, 32, 48, 64, 128}) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(da.contains(QSize(g, g)));
        const QImage datei(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/de.qmz_software.Zelvor.png").arg(g));
        ASSERT_EQ(datei.size(), QSize(g, g));
        const QImage bild = symbol.pixmap(QSize(g, g)).toImage();
        EXPECT_EQ(bild.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  datei.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

// A cursor registered by its maker is announced at once and made when it is first asked
// for, once.
TEST(PlatformCursorTabelle, gemachtBeimErstenFragen) {
    TCursorTabelle t;
    std::vector<int> gemeldet;
    QObject::connect(&t, &TCursorTabelle::eingetragen, [&](int nr) { gemeldet.push_back(nr); });
    QPixmap pm(32, 32);
    pm.fill(Qt::red);
    int gemacht = 0;
    t.eintragen(98, [&] {
        ++gemacht;
        return QCursor(pm, 0, 7);
    });
    EXPECT_TRUE(t.hat(98));
    EXPECT_EQ(gemeldet, std::vector<int>{98});
    EXPECT_EQ(gemacht, 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.cursor(98).shape(), Qt::BitmapCursor);
        EXPECT_EQ(t.cursor(98).hotSpot(), QPoint(0, 7));
    }
    EXPECT_EQ(gemacht, 1);
    EXPECT_FALSE(t.hat(97));
    EXPECT_EQ(t.cursor(97).shape(), Qt::ArrowCursor);
}

TEST(PlatformTimer, intervallNullHeisstAngehalten) {
    TTimer t;
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    EXPECT_FALSE(t.laeuft());
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);
    t.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    t.setInterval(0);
    const int dann = ticks;
    QTest::qWait(20);
    EXPECT_EQ(ticks, dann);
    t.setInterval(-5);
    EXPECT_FALSE(t.laeuft());
}

// The game's animations hand over from one tick handler to the next inside a tick.
TEST(PlatformTimer, einHandlerSetztSeinenNachfolgerEin) {
    TTimer t;
    QStringList log;
    nachfolgerEinsetzen(t.OnTimer, log, QStringLiteral("tick"));
    t.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.OnTimer; }, 5000));
    QTest::qWait(5); // ticks without a handler do nothing
    t.setInterval(0);
    EXPECT_EQ(log, (QStringList{"tick 1", "tick 2"}));
}

namespace {
void senden(QWidget* w, QEvent::Type typ, Qt::MouseButton knopf) {
    const QPointF p(1, 1);
    QMouseEvent e(typ, p, w->mapToGlobal(p), knopf,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf),
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

TEST(PlatformGrafikControl, jedesEreignisDarfSichErsetzen) {
    using TEinsetzen = std::function<void(TImage&, QStringList&, const QString&)>;
    const auto einsetzen = [](auto TGraphicControl::*ereignis) {
        return TEinsetzen([ereignis](TImage& i, QStringList& l, const QString& n) {
            nachfolgerEinsetzen(i.*ereignis, l, n);
        });
    };
    const auto klick = [](TImage& i) {
        senden(&i, QEvent::MouseButtonPress, Qt::LeftButton);
        senden(&i, QEvent::MouseButtonRelease, Qt::LeftButton);
    };
    const struct {
        const char* name;
        TEinsetzen einsetzen;
        std::function<void(TImage&)> ausloesen;
    } faelle[] = {
        {"OnClick", einsetzen(&TGraphicControl::OnClick), klick},
        {"OnDblClick", einsetzen(&TGraphicControl::OnDblClick),
         [](TImage& i) { senden(&i, QEvent::MouseButtonDblClick, Qt::LeftButton); }},
        {"OnMouseDown", einsetzen(&TGraphicControl::OnMouseDown), klick},
        {"OnMouseMove", einsetzen(&TGraphicControl::OnMouseMove),
         [](TImage& i) { senden(&i, QEvent::MouseMove, Qt::NoButton); }},
        {"OnMouseUp", einsetzen(&TGraphicControl::OnMouseUp), klick},
    };
    for (const auto& f : faelle) {
        TImage img;
        img.setBild(muster());
        QStringList log;
        f.einsetzen(img, log, QString::fromLatin1(f.name));
        for (int i = 0; i < 3; ++i) f.ausloesen(img);
        EXPECT_EQ(log, (QStringList{QString(f.name) + " 1", QString(f.name) + " 2"}));
    }
}
