/*
 * Drives TFarbButton through its setters and synthetic mouse, enter and leave events, then checks
 * its pixels, its getters and the events it raises. The pixel tests set up a button with
 * startKnopf, take its picture with bildVon and read the face through the fixture's helpers: exact
 * positions of one colour, groups of text rows, or the two end rows of the gradient. A button is
 * held simply by leaving out the release, so the picture has to be taken between press and
 * release. Setters take a TColor with red in the low byte while expectations are red, green, blue:
 * 0x00CE8880 is (128, 136, 206).
 */
#include "controls/FarbButton.h"
#include "Pixel.h"
#include "platform/bausteine/SystemFarben.h"
#include "support/Nachfolger.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The colour the button keeps instead of white: red 240, green and blue 255. It is the (240, 255,
// 255) expected further down wherever a white was capped.
constexpr TColor weissFast = 0x00FFFFF0;
// One step below white in red, so the text is not transparent as pure white would be, and it
// differs from the band's (240, 255, 255).
const QRgb schriftFarbe = qRgb(254, 255, 255); // $00FFFFFE

class FarbButton : public FensterTest {
protected:
    // The start button as the main window has it. Plain pixels in the text so that every
    // text pixel is exactly the font or the shadow colour.
    TFarbButton* startKnopf(const QString& worte = QStringLiteral("Start"), int w = 89,
                            int h = 30) {
        auto* b = new TFarbButton(form.get());
        // Side by side, never overlapping, so the mouse and the pictures find each one.
        b->setGeometry(10, naechstesY, w, h);
        // At the default height of 30 the buttons start at 10, 44, 78 and so on. The counter is
        // not wound back when a test deletes a button.
        naechstesY += h + 4;
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        b->setFont(f);
        b->setFontColor(0x00FFFFFE);
        b->setschatten(clBlack);
        b->setfarbe(0x00CE8880);
        b->setschrift(worte);
        b->show();
        return b;
    }

    int naechstesY = 10;

    // The face is the area inside the one-pixel outline and its band.
    static QRect innen(const QImage& b) { return QRect(2, 2, b.width() - 4, b.height() - 3); }

    // Looks inside the face only, so the black outline is not mistaken for a black shadow. The
    // result is a set of coordinates, which lets a test compare a shifted text with the original
    // point by point.
    static std::set<std::pair<int, int>> punkte(const QImage& b, QRgb f) {
        std::set<std::pair<int, int>> s;
        const QRect r = innen(b);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (gleich(f)(b.pixel(x, y))) s.insert({x, y});
        return s;
    }

    // Rows of the face that hold some pixel of colour f, in groups of touching rows.
    static int zeilenGruppen(const QImage& b, QRgb f, int* ersteZeile = nullptr) {
        // Counts text lines: each change from an empty row to a filled one opens a group. The gap
        // under the dot of an i does not split a line as long as a taller letter beside it, such
        // as the E in "Eins", fills those rows.
        int gruppen = 0;
        bool vorher = false;
        const QRect r = innen(b);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            bool hat = false;
            for (int x = r.left(); x <= r.right() && !hat; ++x) hat = gleich(f)(b.pixel(x, y));
            if (hat && !vorher) {
                // Written for the first group only; with no match at all the caller's value stays
                // as it was.
                if (gruppen == 0 && ersteZeile) *ersteZeile = y;
                ++gruppen;
            }
            vorher = hat;
        }
        return gruppen;
    }

    // Every pixel of the top and the bottom face row, away from the text.
    static void zeilenFarben(const QImage& b, std::tuple<int, int, int> oben,
                             std::tuple<int, int, int> unten) {
        // For an 89 x 30 button these are x 2 to 86 in rows 2 and 28. The lower row is height − 2
        // because the face reaches down to the outline, with no band between them as at the top.
        for (int x = 2; x <= b.width() - 3; ++x) {
            EXPECT_EQ(rgb(b, x, 2), oben) << "x " << x;
            EXPECT_EQ(rgb(b, x, b.height() - 2), unten) << "x " << x;
        }
    }
};

TEST_F(FarbButton, einNeuerKnopfHatSeinenAnfangszustand) {
    TFarbButton b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.Colour(), 0x00FF9999u);
    EXPECT_EQ(b.FrameColour(), 0x0031B2FFu);
    EXPECT_EQ(b.FontColor(), weissFast);
    EXPECT_EQ(b.TextShadow(), clBlack);
    // 10000 is the spacing that stands for centred text; assigning it again later returns a
    // shifted text to the middle.
    EXPECT_EQ(b.TextSpacingLeft(), 10000);
    EXPECT_EQ(b.TextSpacingTop(), 10000);
    EXPECT_TRUE(b.ShowAccelChar());
    EXPECT_TRUE(b.Gradient());
    EXPECT_TRUE(b.Text3D());
    EXPECT_TRUE(b.TextMove());
    EXPECT_FALSE(b.CaptureFrame());
    EXPECT_FALSE(b.Lock());
    EXPECT_TRUE(b.Words().isEmpty());
    EXPECT_FALSE(b.Gedrueckt());
}

TEST_F(FarbButton, derStartknopfVerlaeuftVonHellNachDunkel) {
    TFarbButton* b = startKnopf();
    const QImage i = bildVon(b);
    // The start colour (128, 136, 206) with 96 added and taken away: 224, 232 and 302 limited to
    // 255 at the top, 32, 40 and 110 at the bottom.
    zeilenFarben(i, {224, 232, 255}, {32, 40, 110});
    // The outline is black, the three corner pixels show the window.
    EXPECT_EQ(rgb(i, 0, 10), std::make_tuple(0, 0, 0));
    EXPECT_EQ(rgb(i, 10, 0), std::make_tuple(0, 0, 0));
    EXPECT_EQ(rgb(i, 10, i.height() - 1), std::make_tuple(0, 0, 0));
    // The outline cuts across the corner: (1,1) is black while (0,0), (1,0) and (0,1) lie outside
    // the button's shape.
    EXPECT_EQ(rgb(i, 1, 1), std::make_tuple(0, 0, 0));
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {88, 29}, {87, 29}, {88, 28}})
        EXPECT_EQ(i.pixel(x, y), grund) << x << "," << y;
    // Each channel runs one way only, rounded to the nearest value between the rows.
    for (int y = 3; y <= i.height() - 2; ++y) {
        // Column 3 lies left of the text and shows the bare gradient. The loop starts at 3 because
        // row 2 has no face row above it to compare with.
        EXPECT_LE(qRed(i.pixel(3, y)), qRed(i.pixel(3, y - 1)));
        EXPECT_LE(qBlue(i.pixel(3, y)), qBlue(i.pixel(3, y - 1)));
    }
    // The face runs from row 2 to row 28, so row 15 is halfway, 13 of 26 steps: (224 + 32) / 2 =
    // 128, (232 + 40) / 2 = 136, and for blue 182.5, expected as 182.
    EXPECT_EQ(rgb(i, 3, 2 + 13), std::make_tuple(128, 136, 182));
}

TEST_F(FarbButton, gedruecktWendetSichDieFlaecheUndBeideTexteRuecken) {
    TFarbButton* b = startKnopf();
    const QImage oben = bildVon(b);
    // No release follows until the pictures are compared, so the button stays held while it is
    // drawn.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 15));
    const QImage unten = bildVon(b);
    EXPECT_TRUE(b->Gedrueckt());
    zeilenFarben(unten, {32, 40, 110}, {224, 232, 255});

    const auto text = punkte(oben, schriftFarbe);
    // Black inside the face can only be shadow here, as the gradient's darkest row is (32, 40,
    // 110).
    const auto schatten = punkte(oben, qRgb(0, 0, 0));
    // Guards the loops below, which would pass without checking anything if a set were empty.
    ASSERT_GT(text.size(), 50u);
    ASSERT_GT(schatten.size(), 20u);
    // The shadow lies one pixel right and below the text, which covers part of it.
    for (auto [x, y] : schatten) EXPECT_TRUE(text.count({x - 1, y - 1})) << x << "," << y;
    // The opposite direction: where the pixel to the lower right of a text pixel is not text
    // itself, the shadow has to show.
    for (auto [x, y] : text)
        if (!text.count({x + 1, y + 1})) {
            EXPECT_TRUE(schatten.count({x + 1, y + 1}));
        }

    // Comparing whole sets proves that the letters keep their shape and move by exactly one pixel
    // each way, with nothing left at the old place.
    std::set<std::pair<int, int>> verschoben;
    for (auto [x, y] : text) verschoben.insert({x + 1, y + 1});
    EXPECT_EQ(punkte(unten, schriftFarbe), verschoben);
    std::set<std::pair<int, int>> schattenVerschoben;
    for (auto [x, y] : schatten) schattenVerschoben.insert({x + 1, y + 1});
    EXPECT_EQ(punkte(unten, qRgb(0, 0, 0)), schattenVerschoben);

    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_FALSE(b->Gedrueckt());
    // After the release the whole picture equals the first one, so the press leaves no trace.
    EXPECT_EQ(bildVon(b), oben);
}

TEST_F(FarbButton, derTextBleibtWennTextverschiebenAusIst) {
    TFarbButton* b = startKnopf();
    // With this off only the face may turn over; the text has to keep the same coordinates held as
    // raised.
    b->setmove(false);
    const auto oben = punkte(bildVon(b), schriftFarbe);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(punkte(bildVon(b), schriftFarbe), oben);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 15));
}

TEST_F(FarbButton, hellrotWirdImDurchgerechnetenBeispielBegrenzt) {
    TFarbButton* b = startKnopf(QStringLiteral("Neu"));
    b->setfarbe(0x008F99DE);
    // 0x008F99DE is (222, 153, 143). Taking 96 away gives the dark row 126, 57, 47. Adding 96
    // gives 249 and 239, but red would reach 318 and is held at 240, not at 255.
    zeilenFarben(bildVon(b), {240, 249, 239}, {126, 57, 47});
}

TEST_F(FarbButton, flacheFlaecheZeigtEinSchwarzesBandNurGehaltenOderEingerastet) {
    const auto schwarz = std::make_tuple(0, 0, 0), hell = std::make_tuple(240, 255, 255);
    struct Fall {
        bool verlauf;
        bool gehalten;
        bool gerastet;
        bool aus;
        std::tuple<int, int, int> band;
    };
    // With a gradient the band stays light in every case, as the turned face already shows the
    // press. On a flat face it goes black while held or latched, except when the latched button is
    // disabled.
    const Fall faelle[] = {
        {false, true, false, false, schwarz}, {false, false, false, false, hell},
        {false, false, true, false, schwarz}, {false, false, true, true, hell},
        {true, true, false, false, hell},     {true, false, false, false, hell},
        {true, false, true, false, hell},
    };
    for (const Fall& f : faelle) {
        TFarbButton* b = startKnopf();
        b->setverlauf(f.verlauf);
        // Latching comes before disabling, because a disabled widget takes no mouse click and
        // could not be latched any more.
        if (f.gerastet) {
            b->setlock(true);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
            ASSERT_TRUE(b->Eingerastet());
        }
        if (f.aus) b->SetEnabled(false);
        if (f.gehalten) QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 15));
        // Has to come before the release further down, or the held cases would show a raised
        // button.
        const QImage i = bildVon(b);
        SCOPED_TRACE(testing::Message() << "verlauf " << f.verlauf << " gehalten " << f.gehalten
                                        << " gerastet " << f.gerastet << " aus " << f.aus);
        // The band is one pixel wide at column 1, column width − 2 and row 1. The rows start at 2
        // because (1,1) belongs to the outline, and the bottom edge is left out as it has no band.
        for (int y = 2; y <= i.height() - 3; ++y) {
            EXPECT_EQ(rgb(i, 1, y), f.band);
            EXPECT_EQ(rgb(i, i.width() - 2, y), f.band);
        }
        for (int x = 2; x <= i.width() - 3; ++x) EXPECT_EQ(rgb(i, x, 1), f.band);
        if (!f.verlauf) {
            // Without a gradient the face is the assigned colour itself, (128, 136, 206), or a
            // plain grey when disabled. The point (3,10) lies left of the text.
            EXPECT_EQ(rgb(i, 3, 10),
                      f.aus ? std::make_tuple(153, 153, 153) : std::make_tuple(128, 136, 206));
        }
        if (f.gehalten) QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 15));
        delete b;
    }
}

TEST_F(FarbButton, reinweisserTextIstDurchsichtig) {
    TFarbButton* b = startKnopf();
    b->setFontColor(clWhite);
    // Inside the face the window's colour can only appear where the text lets it through.
    EXPECT_GT(punkte(bildVon(b), grund).size(), 50u);
    // Only the remembered colour is capped, so the text comes back visible after a
    // disable and enable.
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(b->FontColor(), weissFast);
    const QImage i = bildVon(b);
    EXPECT_TRUE(punkte(i, grund).empty());
    EXPECT_GT(punkte(i, qRgb(240, 255, 255)).size(), 50u);
}

TEST_F(FarbButton, zweiWortzeilenBeginnenObenUndBrechenUm) {
    TFarbButton* eine = startKnopf(QStringLiteral("Eins"), 120, 60);
    // The −1 stays if no text row is found. The later test for a small row number would accept it,
    // so there the count of two groups is what proves that text was drawn.
    int ersteEine = -1;
    EXPECT_EQ(zeilenGruppen(bildVon(eine), schriftFarbe, &ersteEine), 1);
    // A single line is centred, so in a button 60 high it starts well below row 15; two lines
    // start above row 8.
    EXPECT_GT(ersteEine, 15);

    TFarbButton* zwei = startKnopf(QStringLiteral("Eins\nZwei"), 120, 60);
    int ersteZwei = -1;
    EXPECT_EQ(zwei->Words().size(), 2);
    EXPECT_EQ(zeilenGruppen(bildVon(zwei), schriftFarbe, &ersteZwei), 2);
    EXPECT_LT(ersteZwei, 8);

    TFarbButton* lang = startKnopf(QStringLiteral("Zwei\nund ein langer Umbruch"), 120, 80);
    // The second line is too wide for 120 pixels and has to wrap, which makes at least three
    // groups out of two lines.
    EXPECT_GE(zeilenGruppen(bildVon(lang), schriftFarbe), 3);
}

TEST_F(FarbButton, woerterWerdenImGanzenGekuerzt) {
    TFarbButton b;
    b.setschrift(QStringList{QStringLiteral("  \tStart"), QStringLiteral(" mitte "),
                             QStringLiteral("Ende \r\n"), QString()});
    // The lines are trimmed as one text: blanks go before the first word and after the last, along
    // with the empty last line, while the blanks around "mitte" stay.
    EXPECT_EQ(b.Words(), (QStringList{"Start", " mitte ", "Ende"}));
    b.setschrift(QStringLiteral(" \n \t"));
    EXPECT_TRUE(b.Words().isEmpty());
}

// The text starts at the spacing from the left edge, its shadow one pixel further; without
// Text3D there is no shadow and the text stays where it is. Where the ink of the letter
// starts inside its box comes from Qt drawing it alone at x = 0.
TEST_F(FarbButton, linkerAbstandSetztDenTextStattZuZentrieren) {
    // Taken from a real button, so the letter drawn alone uses exactly the font the buttons use.
    const QFont schrift = startKnopf(QStringLiteral("L"), 100, 30)->font();
    QImage allein(40, 30, QImage::Format_RGB32);
    allein.fill(Qt::white);
    {
        QPainter p(&allein);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 40, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral("L"));
    }
    const int tinte = umriss(allein, allein.rect(), gleich(qRgb(0, 0, 0))).left();
    ASSERT_GE(tinte, 0);

    // A negative spacing is kept as its amount: −5 reads back as 5 and draws the text at the same
    // place as 5.
    const struct {
        int abstand;
        bool text3d;
        int gespeichert;
    } faelle[] = {{5, true, 5}, {-5, true, 5}, {6, true, 6}, {9, true, 9}, {5, false, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "abstand " << f.abstand << " text3d " << f.text3d);
        TFarbButton* b = startKnopf(QStringLiteral("L"), 100, 30);
        b->setoffsl(f.abstand);
        b->setdoppel(f.text3d);
        EXPECT_EQ(b->TextSpacingLeft(), f.gespeichert);
        EXPECT_EQ(b->Text3D(), f.text3d);
        const QImage i = bildVon(b);
        const QRect text = umriss(i, innen(i), gleich(schriftFarbe));
        const QRect schatten = umriss(i, innen(i), gleich(qRgb(0, 0, 0)));
        // The spacing counts from the button's left edge to the letter's box, so the ink starts
        // later by the letter's own margin. A spacing of 9 with a margin of 1 would put it at
        // column 10.
        EXPECT_EQ(text.left(), f.gespeichert + tinte);
        if (f.text3d) {
            EXPECT_EQ(schatten.left(), text.left() + 1);
            EXPECT_EQ(schatten.bottom(), text.bottom() + 1);
        } else {
            EXPECT_TRUE(schatten.isNull()) << "a shadow without Text3D";
        }
        delete b;
    }
    TFarbButton* mitte = startKnopf(QStringLiteral("L"), 100, 30);
    mitte->setoffsl(5);
    // Set over the 5 from the line before, this shows that centring can be restored and is not
    // just the starting state.
    mitte->setoffsl(10000);
    const QImage i = bildVon(mitte);
    const QRect text = umriss(i, innen(i), gleich(schriftFarbe));
    // Half of the width of 100, give or take 3 for the letter's uneven margins within its box.
    EXPECT_NEAR((text.left() + text.right()) / 2.0, 50, 3);
}

TEST_F(FarbButton, obererAbstandSetztDenTextVonOben) {
    TFarbButton* b = startKnopf(QStringLiteral("L"), 100, 60);
    const QImage mittig = bildVon(b);
    b->setoffst(4);
    const QImage oben = bildVon(b);
    const QRect a = umriss(mittig, innen(mittig), gleich(schriftFarbe));
    const QRect o = umriss(oben, innen(oben), gleich(schriftFarbe));
    // The spacing of 4 plus up to 6 for the empty rows a font has above its capitals.
    EXPECT_LT(o.top(), 4 + 6);
    EXPECT_GT(a.top(), o.top() + 10);
    // The two spacings are independent: setting the one from the top leaves the text centred from
    // left to right.
    EXPECT_NEAR((o.left() + o.right()) / 2.0, 50, 3);
}

TEST_F(FarbButton, sperreRastetEinUndLoest) {
    TFarbButton* b = startKnopf();
    b->setlock(true);
    int klicks = 0;
    // Counts both clicks, as latching and releasing each raise OnClick.
    b->OnClick = [&](QObject* s) {
        EXPECT_EQ(s, b);
        ++klicks;
    };
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_TRUE(b->Eingerastet());
    // The mouse button is already up again here, so the turned face comes from the latch alone.
    zeilenFarben(bildVon(b), {32, 40, 110}, {224, 232, 255});
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_FALSE(b->Eingerastet());
    zeilenFarben(bildVon(b), {224, 232, 255}, {32, 40, 110});
    EXPECT_EQ(klicks, 2);

    // Switching the latch off lets a latched button go at once.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
    // Gedrueckt covers the latched state too, not just a mouse button being held.
    ASSERT_TRUE(b->Gedrueckt());
    b->setlock(false);
    EXPECT_FALSE(b->Eingerastet());
    zeilenFarben(bildVon(b), {224, 232, 255}, {32, 40, 110});
}

TEST_F(FarbButton, mausereignisseErreichenDenBesitzerInDerReihenfolge) {
    TFarbButton* b = startKnopf();
    QStringList folge;
    b->OnMouseDown = [&](QObject*, Qt::MouseButton k, Qt::KeyboardModifiers, int x, int y) {
        folge << QStringLiteral("down %1 %2,%3").arg(int(k)).arg(x).arg(y);
    };
    b->OnMouseUp = [&](QObject*, Qt::MouseButton k, Qt::KeyboardModifiers, int, int) {
        folge << QStringLiteral("up %1").arg(int(k));
    };
    b->OnClick = [&](QObject*) { folge << QStringLiteral("click"); };
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(40, 15));
    // Released outside: no click.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 15));
    // For the left button the click is reported before the up, so a click handler runs while the
    // release is still being processed. The right button, number 2, gives down and up but no
    // click.
    EXPECT_EQ(folge, (QStringList{"down 1 40,15", "click", "up 1", "down 2 40,15", "up 2",
                                  "down 1 40,15", "up 1"}));
    EXPECT_FALSE(b->Gedrueckt());
}

// The hover frame is four strokes of a two-pixel pen just inside the outline: across the
// middle of each side the outline, two frame pixels, then the face.
TEST_F(FarbButton, schwebeRahmenNurMitFangrahmen) {
    enum Soll { Umriss, Rahmen, Band, Flaeche };
    const auto orange = std::make_tuple(255, 178, 49);
    const auto band = std::make_tuple(240, 255, 255);
    // From each edge inwards, at the middle of that side: x or y distance from the edge.
    struct Seite {
        const char* name;
        std::function<QPoint(const QImage&, int)> punkt;
    };
    // Each function turns a distance from its edge into a point, so one table of four expected
    // pixels serves all sides.
    const Seite seiten[] = {
        {"left", [](const QImage& i, int d) { return QPoint(d, i.height() / 2); }},
        {"right", [](const QImage& i, int d) { return QPoint(i.width() - 1 - d, i.height() / 2); }},
        {"top", [](const QImage& i, int d) { return QPoint(i.width() / 2 + 20, d); }},
        {"bottom",
         [](const QImage& i, int d) { return QPoint(i.width() / 2 + 20, i.height() - 1 - d); }},
    };
    const struct {
        bool rahmen;
        bool drin;
        bool aus;
        // For an enabled, hovered button with the frame on, the two frame pixels cover the band at
        // distance 1 and the first face pixel at distance 2. In the other cases the band stays
        // visible.
        std::array<Soll, 4> vomRand; // distance 0, 1, 2, 3 from the edge
    } faelle[] = {
        {true, true, false, {Umriss, Rahmen, Rahmen, Flaeche}},
        {true, false, false, {Umriss, Band, Flaeche, Flaeche}},
        {true, true, true, {Umriss, Band, Flaeche, Flaeche}},
        {false, true, false, {Umriss, Band, Flaeche, Flaeche}},
    };
    for (const auto& f : faelle) {
        TFarbButton* b = startKnopf();
        b->setCaptureFrame(f.rahmen);
        // Taken before any hover or disabling, as the reference for what the face looks like
        // without a frame.
        const QImage ohne = bildVon(b);
        if (f.aus) b->SetEnabled(false);
        if (f.drin) {
            // Sent straight to the button, so the test does not depend on where the real pointer
            // is.
            QEnterEvent e(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
            QGuiApplication::sendEvent(b, &e);
        }
        const QImage i = bildVon(b);
        // Disabling changes the face, so the earlier picture no longer fits as a reference. For
        // such a button the check that the pixel is not orange carries the test.
        const QImage flaeche = f.aus ? i : ohne;
        for (const Seite& s : seiten)
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(testing::Message() << "rahmen " << f.rahmen << " drin " << f.drin
                                                << " aus " << f.aus << ", " << s.name << " " << d);
                const QPoint p = s.punkt(i, d);
                const auto ist = rgb(i, p.x(), p.y());
                switch (f.vomRand[std::size_t(d)]) {
                case Umriss: EXPECT_EQ(ist, std::make_tuple(0, 0, 0)); break;
                case Rahmen: EXPECT_EQ(ist, orange); break;
                case Band:
                    // The face itself reaches down to the outline.
                    if (std::string_view(s.name) == "bottom") {
                        // One pixel above the lower outline is already the last row of the
                        // gradient, so its colour comes from the reference picture.
                        EXPECT_EQ(ist, rgb(flaeche, p.x(), p.y()));
                    } else {
                        EXPECT_EQ(ist, band);
                    }
                    break;
                case Flaeche:
                    EXPECT_EQ(ist, rgb(flaeche, p.x(), p.y()));
                    EXPECT_NE(ist, orange);
                    break;
                }
            }
        delete b;
    }
}

TEST_F(FarbButton, eintretenUndVerlassenZeichnenNeuUndMelden) {
    TFarbButton* b = startKnopf();
    b->setCaptureFrame(true);
    int rein = 0, raus = 0;
    // Adds one only if the sender is this button, so a wrong sender shows up as a wrong count.
    b->OnMouseEnter = [&](QObject* s) { rein += s == b; };
    b->OnMouseLeave = [&](QObject* s) { raus += s == b; };
    QEnterEvent e(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QGuiApplication::sendEvent(b, &e);
    EXPECT_EQ(rgb(bildVon(b), 1, 15), std::make_tuple(255, 178, 49));
    // Not while disabled.
    b->SetEnabled(false);
    // The pointer is still counted as inside, but disabling alone has to take the frame away.
    EXPECT_EQ(rgb(bildVon(b), 1, 15), std::make_tuple(240, 255, 255));
    b->SetEnabled(true);
    QEvent l(QEvent::Leave);
    QGuiApplication::sendEvent(b, &l);
    EXPECT_EQ(rgb(bildVon(b), 1, 15), std::make_tuple(240, 255, 255));
    // One each: disabling and enabling in between redraw the button but must not report another
    // enter or leave.
    EXPECT_EQ(rein, 1);
    EXPECT_EQ(raus, 1);
}

// Whichever way the button got there, held or latched it shows the pressed look: the face
// upside down and the text one pixel right and down; raised it shows the light top.
TEST_F(FarbButton, gedruecktesAussehenAufJedemWegDorthin) {
    using Schritt = std::function<void(TFarbButton*)>;
    // Captures the mouse button by value, because the returned step is run long after this call
    // has ended.
    const auto halten = [](Qt::MouseButton k) {
        return Schritt([k](TFarbButton* b) { QTest::mousePress(b, k, {}, QPoint(40, 15)); });
    };
    const Schritt klick = [](TFarbButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 15));
    };
    const Schritt aus = [](TFarbButton* b) { b->SetEnabled(false); };
    const Schritt an = [](TFarbButton* b) { b->SetEnabled(true); };
    const Schritt umfaerben = [](TFarbButton* b) { b->setfarbe(0x008F99DE); };
    const Schritt rasten = [](TFarbButton* b) { b->setlock(true); };
    const Schritt lassen = [](TFarbButton* b) { b->setlock(false); };
    // The start colour and the worked example: light and dark.
    const auto startHell = std::make_tuple(224, 232, 255),
               startDunkel = std::make_tuple(32, 40, 110);
    const auto rotHell = std::make_tuple(240, 249, 239), rotDunkel = std::make_tuple(126, 57, 47);
    // The steps run from left to right on a fresh button. A latch survives disabling, enabling and
    // a new colour; a second click or switching the latch off ends it.
    const struct {
        const char* was;
        std::vector<Schritt> schritte;
        bool gedrueckt;
        std::tuple<int, int, int> oben, unten;
    } faelle[] = {
        {"left button held", {halten(Qt::LeftButton)}, true, startDunkel, startHell},
        {"right button held", {halten(Qt::RightButton)}, true, startDunkel, startHell},
        {"middle button held", {halten(Qt::MiddleButton)}, true, startDunkel, startHell},
        {"clicked", {klick}, false, startHell, startDunkel},
        {"latched", {rasten, klick}, true, startDunkel, startHell},
        {"latched, disabled, enabled", {rasten, klick, aus, an}, true, startDunkel, startHell},
        {"latched, recoloured", {rasten, klick, umfaerben}, true, rotDunkel, rotHell},
        {"recoloured", {umfaerben}, false, rotHell, rotDunkel},
        {"latched and clicked again", {rasten, klick, klick}, false, startHell, startDunkel},
        {"latched, then the latch off", {rasten, klick, lassen}, false, startHell, startDunkel},
        {"disabled and enabled", {aus, an}, false, startHell, startDunkel},
    };
    // Enabling again brings the font colour back capped below white.
    const auto schrift = [](QRgb p) {
        // Neither light row, (224, 232, 255) or (240, 249, 239), equals one of these two colours,
        // so the outline found encloses the text alone.
        return gleich(schriftFarbe)(p) || gleich(qRgb(240, 255, 255))(p);
    };
    // A raised button of the same size and wording. Its text position holds for all cases, since
    // each picture has its own origin.
    TFarbButton* bezug = startKnopf();
    const QRect oben = umriss(bildVon(bezug), innen(bildVon(bezug)), schrift);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        TFarbButton* b = startKnopf();
        for (const Schritt& s : f.schritte) s(b);
        const QImage i = bildVon(b);
        zeilenFarben(i, f.oben, f.unten);
        const QRect text = umriss(i, innen(i), schrift);
        // Held or latched, the text's rectangle has moved by one pixel to the right and down, with
        // its size unchanged.
        EXPECT_EQ(text, f.gedrueckt ? oben.translated(1, 1) : oben);
        // Lets go of whichever button a case held, so none stays down for the next one. The point
        // x 200 is outside the 89 pixels of width, so no click follows.
        for (auto k : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseRelease(b, k, {}, QPoint(200, 15));
        delete b;
    }
}

TEST_F(FarbButton, gesperrtesAussehen) {
    TFarbButton* b = startKnopf();
    b->SetEnabled(false);
    QImage i = bildVon(b);
    // The disabled gradient does not depend on the assigned colour's hue: it runs from the capped
    // white down to a neutral dark grey.
    zeilenFarben(i, {240, 255, 255}, {16, 16, 16});
    EXPECT_GT(punkte(i, qRgb(221, 221, 221)).size(), 20u); // light grey shadow
    EXPECT_TRUE(punkte(i, schriftFarbe).empty());
    // Disabled text is black with a light shadow, the reverse of the usual pairing. The rectangle,
    // x 10 to 78 and y 6 to 23, keeps clear of the black outline, which would otherwise be
    // measured too.
    EXPECT_GT(umriss(i, QRect(10, 6, 69, 18), gleich(qRgb(0, 0, 0))).width(), 30);
    b->setverlauf(false);
    // Without a gradient the disabled face is one grey, so both end rows are the same.
    zeilenFarben(bildVon(b), {153, 153, 153}, {153, 153, 153});
    b->setverlauf(true);
    b->SetEnabled(true);
    i = bildVon(b);
    zeilenFarben(i, {224, 232, 255}, {32, 40, 110});
    // The font colour comes back as remembered, capped below white.
    EXPECT_EQ(b->FontColor(), weissFast);
    EXPECT_GT(punkte(i, qRgb(240, 255, 255)).size(), 50u);
    // QWidget's own switch leads to the same looks.
    b->setEnabled(false);
    // The colours have to match those after SetEnabled(false), whichever of the two switches was
    // used.
    zeilenFarben(bildVon(b), {240, 255, 255}, {16, 16, 16});
    b->setEnabled(true);
    zeilenFarben(bildVon(b), {224, 232, 255}, {32, 40, 110});
}

TEST_F(FarbButton, einGesperrterKnopfVerwirftFarbUndSchattenzuweisungen) {
    TFarbButton* b = startKnopf();
    int wechsel = 0;
    b->OnColourChange = [&](QObject* s) { wechsel += s == b; };
    b->SetEnabled(false);
    // Dropped, not put off: the getters still give the old values, no change is reported, and
    // enabling later does not bring the new colours in.
    b->setfarbe(0x008F99DE);
    b->setschatten(0x00FF0000);
    EXPECT_EQ(b->Colour(), 0x00CE8880u);
    EXPECT_EQ(b->TextShadow(), clBlack);
    EXPECT_EQ(wechsel, 0);
    b->SetEnabled(true);
    zeilenFarben(bildVon(b), {224, 232, 255}, {32, 40, 110});
    // The refused shadow 0x00FF0000 has its 255 in the high byte, which is blue, so a single pure
    // blue pixel would give it away.
    EXPECT_TRUE(punkte(bildVon(b), qRgb(0, 0, 255)).empty());
}

TEST_F(FarbButton, farbzuweisungenLoesenSystemfarbenAufUndMeldenAenderungen) {
    TFarbButton b;
    int wechsel = 0;
    b.OnColourChange = [&](QObject*) { ++wechsel; };
    b.setfarbe(clBtnFace);
    // The system colour is resolved on assignment: the getter returns the palette's actual colour,
    // not the constant.
    const TColor face = alsTColor(QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(b.Colour(), face);
    EXPECT_EQ(wechsel, 1);
    b.setfarbe(clBtnFace);
    b.setfarbe(face);
    // Both repeats resolve to the colour already set, and an assignment that changes nothing
    // raises no event.
    EXPECT_EQ(wechsel, 1);
    b.setfarbe(0x00CE8880);
    EXPECT_EQ(wechsel, 2);
}

TEST_F(FarbButton, derSchattenBleibtUnterWeiss) {
    TFarbButton* b = startKnopf();
    b->setschatten(clWhite);
    // The shadow is capped as soon as it is assigned. A white font colour, in contrast, is first
    // drawn transparent and capped only after a disable and enable.
    EXPECT_EQ(b->TextShadow(), weissFast);
    // No window colour shows through, so the white shadow was not treated as transparent.
    EXPECT_TRUE(punkte(bildVon(b), grund).empty());
    EXPECT_GT(punkte(bildVon(b), qRgb(240, 255, 255)).size(), 10u);
}

TEST_F(FarbButton, dasKuerzelKlicktNurWennFreigegeben) {
    struct Fall {
        QString worte;
        QChar zeichen;
        bool angenommen;
    };
    // Upper and lower case count alike, also for 0xE4 and 0xC4. Just the first line is searched,
    // so the mark in "Start\n&Zwei" has no effect. In "A&&b" the doubled sign makes "&" itself the
    // shortcut, and a sign at the very end marks nothing.
    const Fall faelle[] = {
        {"&Start", 's', true},
        {"&Start", 'S', true},
        {"&Start", 't', false},
        {"St&art\nzwei", 'A', true},
        {"Start\n&Zwei", 'z', false},
        {"A&&b", '&', true},
        {"A&&b", 'b', false},
        {"Ende&", 'e', false},
        {"&\u00e4rger", QChar(0xC4), true},
    };
    for (const Fall& f : faelle) {
        TFarbButton b;
        b.setschrift(f.worte);
        int klicks = 0;
        b.OnClick = [&](QObject*) { ++klicks; };
        EXPECT_EQ(b.CMDialogChar(f.zeichen), f.angenommen) << f.worte.toStdString();
        // An accepted character raises OnClick exactly once; a refused one must not raise it at
        // all.
        EXPECT_EQ(klicks, f.angenommen ? 1 : 0);
    }

    TFarbButton b;
    b.setschrift(QStringLiteral("&Start"));
    int klicks = 0;
    b.OnClick = [&](QObject*) { ++klicks; };
    // Two separate reasons to refuse the right letter: first the button is disabled, then it is
    // enabled again but ShowAccelChar is off.
    b.SetEnabled(false);
    EXPECT_FALSE(b.CMDialogChar('s'));
    b.SetEnabled(true);
    b.setAccel(false);
    EXPECT_FALSE(b.CMDialogChar('s'));
    EXPECT_EQ(klicks, 0);
}

TEST_F(FarbButton, einFehlschlagenderKlickHandlerWirdVomKuerzelGeschluckt) {
    TFarbButton b;
    b.setschrift(QStringLiteral("&Ja"));
    b.OnClick = [](QObject*) { throw std::runtime_error("kaputt"); };
    // The character still counts as handled although the handler threw, and the exception does not
    // reach the caller; if it did, this test would fail.
    EXPECT_TRUE(b.CMDialogChar('j'));
}

TEST_F(FarbButton, dasUndZeichenUnterstreichtOderErscheint) {
    TFarbButton* mit = startKnopf(QStringLiteral("&Start"));
    TFarbButton* ohne = startKnopf(QStringLiteral("&Start"));
    // With shortcuts off the sign is ordinary text and is drawn, which makes this the widest of
    // the three.
    ohne->setAccel(false);
    TFarbButton* schlicht = startKnopf(QStringLiteral("Start"));
    const QImage a = bildVon(mit), b = bildVon(ohne), c = bildVon(schlicht);
    const QRect ra = umriss(a, innen(a), gleich(schriftFarbe));
    const QRect rb = umriss(b, innen(b), gleich(schriftFarbe));
    const QRect rc = umriss(c, innen(c), gleich(schriftFarbe));
    // The sign takes up no room when it marks a letter, so the width matches plain "Start" within
    // 2 pixels.
    EXPECT_NEAR(ra.width(), rc.width(), 2);
    EXPECT_GT(ra.bottom(), rc.bottom());   // the underline
    EXPECT_GT(rb.width(), rc.width() + 8); // the "&" itself
}

TEST_F(FarbButton, jedesEigeneEreignisDarfSichErsetzen) {
    using TEreignis = TGraphicControl::TNotifyEvent TFarbButton::*;
    // Counted up on each trigger, because assigning the same colour twice would raise no second
    // event.
    TColor farbe = 0x00102030;
    const struct {
        const char* name;
        // A pointer to the member, so that one loop can put its handler into a different event of
        // each new button.
        TEreignis ereignis;
        std::function<void(TFarbButton&)> ausloesen;
    } faelle[] = {
        {"OnColourChange", &TFarbButton::OnColourChange,
         [&](TFarbButton& b) { b.setfarbe(++farbe); }},
        {"OnMouseEnter", &TFarbButton::OnMouseEnter,
         [](TFarbButton& b) {
             QEnterEvent e(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
             QGuiApplication::sendEvent(&b, &e);
         }},
        {"OnMouseLeave", &TFarbButton::OnMouseLeave,
         [](TFarbButton& b) {
             QEvent e(QEvent::Leave);
             QGuiApplication::sendEvent(&b, &e);
         }},
        {"OnClick", &TFarbButton::OnClick,
         [](TFarbButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(40, 15)); }},
    };
    for (const auto& f : faelle) {
        TFarbButton* b = startKnopf();
        QStringList log;
        nachfolgerEinsetzen(b->*f.ereignis, log, QString::fromLatin1(f.name));
        for (int i = 0; i < 3; ++i) f.ausloesen(*b);
        // Three triggers have to leave exactly two entries, 1 and then 2, in that order.
        EXPECT_EQ(log, (QStringList{QString(f.name) + " 1", QString(f.name) + " 2"}));
        delete b;
    }
}

TEST_F(FarbButton, nichtKleinerAlsZwanzigMalFuenfzehn) {
    TFarbButton b;
    b.resize(5, 3);
    EXPECT_EQ(b.size(), QSize(20, 15));
    b.resize(30, 10);
    // Width and height are limited separately: 30 is wide enough and stays, only the 10 is raised
    // to 15.
    EXPECT_EQ(b.size(), QSize(30, 15));
}

} // namespace
