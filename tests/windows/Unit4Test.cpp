// The best-times window: the rows of the chosen mode and their formats, the fresh entry in
// red, the result caption in each state of the game, and the window's life over the main
// window: opened and closed by the best-times picture, Escape or its close picture, closed
// by the message dialog, with the clock paused while it is open.
#include "FensterFixture.h"
#include "control/Schieben.h"
#include "control/Uhrzeit.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"
#include "support/QtDruck.h"
#include "support/Taste.h"

#include <QCursor>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>

namespace {

const QString nbsp = QStringLiteral("\u00a0");
QString punkte(int n) {
    return QString(n, QChar(0x00B7));
}

// Entries as a game leaves them: time, moment, 25-character player field.
const QString anna = QStringLiteral("00:02:17  24.02.2024 09:05  anna ") + punkte(20);
const QString bernd = QStringLiteral("00:12:00  02.01.2024 00:00  bernd ") + punkte(19);
const QString carla = QStringLiteral("01:02:03  31.12.2023 23:59  carla ") + punkte(19);
const QString dora = QStringLiteral("00:00:42  05.05.2024 12:34  dora ") + punkte(20);
const QString leer = QStringLiteral("00:00:00  00.00.0000 00:00  -------------------------");

// Level 3 and 10 of the easier mode, level 3 and 10 of the demanding one.
QStringList liste() {
    QStringList bl(20, leer);
    bl[2] = anna;
    bl[9] = carla;
    bl[12] = bernd;
    bl[19] = dora;
    return bl;
}

struct TFormat {
    QColor farbe;
    qreal punkte;
    bool fett, kursiv;
    bool operator==(const TFormat&) const = default;
};
void PrintTo(const TFormat& f, std::ostream* os) {
    *os << f.farbe.name().toStdString() << " " << f.punkte << "pt" << (f.fett ? " fett" : "")
        << (f.kursiv ? " kursiv" : "");
}

const TFormat ueberschrift{QColor(0, 0, 128), 14, true, false};
const TFormat modus{QColor(128, 128, 128), 10, false, false};
const TFormat kopf{QColor(96, 72, 172), 12, false, true};
const TFormat abstand{QColor(96, 72, 172), 3, false, false};
const TFormat neu{QColor(255, 0, 0), 12, false, false};

class Unit4 : public Fenster {
protected:
    TRichEdit* re = f4->RichEdit1;

    void modusWaehlen(bool anstrengend) { (anstrengend ? f1->Radio5 : f1->Radio4)->setcheck(true); }

    // The format of the character at position pos of the box; the base font counts as
    // black 12 points.
    TFormat format(int pos) const {
        QTextCursor c(re->document());
        c.setPosition(pos + 1);
        const QTextCharFormat f = c.charFormat();
        const QColor farbe =
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : Qt::black;
        const qreal pt = f.hasProperty(QTextFormat::FontPointSize)
                             ? f.fontPointSize()
                             : f.font().pixelSize() * 72.0 / 96.0;
        return {farbe, pt, f.fontWeight() >= QFont::Bold, f.fontItalic()};
    }
    // Every character of the line number zeile has this format.
    void zeileHat(int zeile, const TFormat& erwartet) const {
        const QTextBlock b = re->document()->findBlockByNumber(zeile);
        for (int i = 0; i < b.length() - 1; ++i)
            EXPECT_EQ(format(b.position() + i), erwartet) << "line " << zeile + 1 << " at " << i;
    }
    Qt::Alignment ausrichtung(int zeile) const {
        return re->document()->findBlockByNumber(zeile).blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    }
    // The x of the character at column spalte of line zeile, as it is drawn.
    int spalteX(int zeile, int spalte) const {
        QTextCursor c(re->document());
        c.setPosition(re->document()->findBlockByNumber(zeile).position() + spalte);
        return re->cursorRect(c).x();
    }
};

struct TInhaltFall {
    const char* name;
    bool anstrengend;
    int ak;
    int roteZeile; // line 8 ... 17 in red from column 1, or 0: none
};
void PrintTo(const TInhaltFall& f, std::ostream* os) {
    *os << f.name;
}
class Unit4Inhalt : public Unit4, public ::testing::WithParamInterface<TInhaltFall> {};

// Both modes, with and without a fresh entry: seventeen lines, the title and the mode line
// centred, the spacer lines thin, the fresh entry red with its level number, only in its
// own mode.
TEST_P(Unit4Inhalt, zeilenUndFormate) {
    const TInhaltFall& f = GetParam();
    einfahren();
    modusWaehlen(f.anstrengend);
    f4->BL = liste();
    f4->ak = f.ak;
    f4->show();

    const QString mod = f.anstrengend ? QStringLiteral("(Modus: anstrengend)")
                                      : QStringLiteral("(Modus: leichter)");
    QStringList zeilen{nbsp, QStringLiteral("Schnellste Spieler"),
                       mod,  nbsp,
                       nbsp, QStringLiteral("Level  Dauer      Zeitpunkt      Spieler"),
                       nbsp};
    for (int i = 1; i <= 10; ++i) zeilen << QStringLiteral("  %1  ").arg(i) + leer;
    zeilen[9] = QStringLiteral("  3  ") + (f.anstrengend ? bernd : anna);
    zeilen[16] = QStringLiteral("  10  ") + (f.anstrengend ? dora : carla);
    zeilen[16].remove(0, 1); // "10" fills both number columns
    EXPECT_EQ(re->Lines(), zeilen);

    for (int z = 0; z < 17; ++z)
        EXPECT_EQ(ausrichtung(z), z == 1 || z == 2 ? Qt::AlignHCenter : Qt::AlignLeft) << z;
    for (int z : {0, 3, 4, 6}) zeileHat(z, abstand);
    zeileHat(1, ueberschrift);
    zeileHat(2, modus);
    zeileHat(5, kopf);
    const TFormat schwarz{Qt::black, 12, false, false};
    for (int z = 7; z < 17; ++z) {
        if (z + 1 != f.roteZeile) {
            zeileHat(z, schwarz);
            continue;
        }
        // The red starts four characters before the entry: its number and the blanks.
        const int anfang = re->document()->findBlockByNumber(z).position();
        EXPECT_EQ(format(anfang), schwarz);
        for (int i = 1; i < 58; ++i) EXPECT_EQ(format(anfang + i), neu) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Unit4Inhalt,
    ::testing::Values(TInhaltFall{"leichterOhneNeuen", false, -1, 0},
                      TInhaltFall{"leichterMitNeuemLevel3", false, 2, 10},
                      TInhaltFall{"leichterMitNeuemLevel10", false, 9, 17},
                      TInhaltFall{"leichterMitNeuemDesAnderenModus", false, 12, 0},
                      TInhaltFall{"anstrengendOhneNeuen", true, -1, 0},
                      TInhaltFall{"anstrengendMitNeuemLevel3", true, 12, 10},
                      TInhaltFall{"anstrengendMitNeuemDesAnderenModus", true, 2, 0},
                      TInhaltFall{"nachVerlorenemLevel", false, Bestzeiten::verloren, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Shown again, the box is written afresh: nothing of the last look stays.
TEST_F(Unit4, jedesZeigenSchreibtDenKastenNeu) {
    einfahren();
    f4->BL = liste();
    f4->ak = 2;
    f4->show();
    f4->hide();
    f4->ak = -1;
    modusWaehlen(true);
    f4->show();
    EXPECT_EQ(re->Lines().size(), 17);
    EXPECT_EQ(re->Lines()[9], QStringLiteral("  3  ") + bernd);
    for (int z = 7; z < 17; ++z) zeileHat(z, TFormat{Qt::black, 12, false, false});
    zeileHat(1, ueberschrift);
}

// The tenth row's "10" takes the place of a blank and a digit: every entry, and every
// column inside it, starts at the same place, drawn in a face of fixed pitch.
TEST_F(Unit4, dieZehnteZeileStehtInDenSpalten) {
    einfahren();
    f4->BL = liste();
    f4->ak = 9;
    f4->show();
    const QFontInfo fi(re->font());
    EXPECT_TRUE(fi.fixedPitch());
    EXPECT_EQ(fi.family(), QStringLiteral("Liberation Mono"));
    for (int spalte : {3, 5, 15, 33, 57}) {
        const int x = spalteX(7, spalte);
        for (int z = 8; z < 17; ++z) EXPECT_EQ(spalteX(z, spalte), x) << z << " " << spalte;
    }
    EXPECT_EQ(re->Lines()[16].left(5), QStringLiteral(" 10  "));
    EXPECT_EQ(re->Lines()[15].left(5), QStringLiteral("  9  "));
}

// All seventeen lines fit into the box: the lowest row, with a name reaching below the
// line, is drawn whole, and only the box's colour lies under it.
TEST_F(Unit4, alleZeilenPassenInDenKasten) {
    einfahren();
    f4->BL = liste();
    f4->BL[9] = QStringLiteral("01:02:03  31.12.2023 23:59  gjpqy ") + punkte(19);
    f4->show();
    const QImage bild = re->viewport()->grab().toImage();
    const QRgb grund = qRgb(215, 215, 255);
    const int unten = bild.height() - 1;
    int tinte = -1; // the lowest row of pixels with text in it
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund) tinte = y;
    EXPECT_LT(tinte, unten);
    const QRect letzte = re->cursorRect(QTextCursor(re->document()->lastBlock()));
    EXPECT_GT(tinte, letzte.top() + letzte.height() / 2);
}

// highlight: the search starts at start and ignores letter case; the selection reaches
// offs characters further left; all or only the first occurrence; the result is the end
// of the last selection, or, when nothing is found, of what the box had selected.
TEST_F(Unit4, highlightSuchtFormatiertUndGibtDasEnde) {
    for (const char* z : {"abc Abc", "xabc"}) re->LinesAdd(QString::fromLatin1(z));
    // "abc Abc" at 0, the break at 7, "xabc" from 8.
    EXPECT_EQ(f4->highlight(re, "ABC", clRed, 10, 1, 0, QFont::Normal, false, true), 7);
    EXPECT_EQ(format(3), (TFormat{Qt::black, 12, false, false}));
    EXPECT_EQ(format(4), (TFormat{QColor(255, 0, 0), 10, false, false}));
    EXPECT_EQ(format(0), (TFormat{Qt::black, 12, false, false}));
    EXPECT_EQ(re->SelStart(), 4);
    EXPECT_EQ(re->SelLength(), 0);

    EXPECT_EQ(f4->highlight(re, "abc", clNavy, 14, 0, 1, QFont::Bold, true, false), 12);
    for (int p : {3, 4, 8, 9, 11})
        EXPECT_EQ(format(p), (TFormat{QColor(0, 0, 128), 14, true, true}));
    EXPECT_EQ(format(2), (TFormat{QColor(0, 0, 128), 14, true, true}));
    EXPECT_EQ(re->SelStart(), 8);

    // Not found: the end of the collapsed selection the last call left.
    EXPECT_EQ(f4->highlight(re, "zzz", clRed, 3, 0, 0, QFont::Normal, false, false), 8);
    EXPECT_EQ(f4->highlight(re, "abc", clRed, 3, 12, 0, QFont::Normal, false, true), 8);
    EXPECT_EQ(format(10), (TFormat{QColor(0, 0, 128), 14, true, true}));
}

struct TZustand {
    const char* name;
    bool lauf;
    int level;
    int sekunden;   // tdtm
    bool uhrLaeuft; // the status label shows the clock text
    int ak;
    const char* caption;
};
void PrintTo(const TZustand& z, std::ostream* os) {
    *os << z.name;
}
class Unit4Ueberschrift : public Unit4, public ::testing::WithParamInterface<TZustand> {};

// The caption shows the level just won, centred in the title strip, only between two
// levels of a game. Its place stays where it was when it is emptied.
TEST_P(Unit4Ueberschrift, inJedemZustand) {
    const TZustand& z = GetParam();
    einfahren();
    f4->BL = liste();
    f4->Label1->move(77, f4->Label1->y());
    f1->spiel().aufstellen({.lauf = z.lauf, .level = z.level});
    f1->spiel().setUhr(0, z.sekunden / 86400.0);
    f4->ak = z.ak;
    // The status label as the clock's tick leaves it, or the idle text.
    if (z.uhrLaeuft)
        f1->Label2->setCaption(uhrText(f1->spiel().tdtm(), z.level));
    else
        f1->L2();
    const TColor farbe = f4->Label1->FontColor();
    f4->show();
    const QString erwartet = QString::fromUtf8(z.caption);
    EXPECT_EQ(f4->Label1->Caption(), erwartet);
    EXPECT_EQ(f4->Label1->FontColor(), farbe);
    if (erwartet.isEmpty()) {
        EXPECT_EQ(f4->Label1->x(), 77);
    } else {
        EXPECT_EQ(f4->Label1->x(), (650 - f4->Label1->width()) / 2);
        EXPECT_GT(f4->Label1->width(), 100);
        EXPECT_EQ(f4->Label1->y(), (40 - f4->Label1->height()) / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zustaende, Unit4Ueberschrift,
    ::testing::Values(
        // Level 3 won in 2:17, the dialog closed, level 4 not yet begun.
        TZustand{"zwischenZweiLevels", true, 4, 137, false, 2, "Level 3 - 00:02:17"},
        // The same, but the time did not enter the list.
        TZustand{"zwischenZweiLevelsOhneEintrag", true, 4, 137, false, -1, "Level 3 - 00:02:17"},
        // Level 4 is being timed.
        TZustand{"waehrendEinesLevels", true, 4, 65, true, 2, ""},
        TZustand{"vorDemSpiel", false, 1, 0, false, -1, ""},
        // "Nichts geht mehr" in level 4; the start button still reads "Neu".
        TZustand{"nachVerlorenemLevel", true, 4, 95, false, Bestzeiten::verloren, ""},
        // The last level won: idle again, level 1, the time and the entry kept.
        TZustand{"nachKomplettemSpiel", false, 1, 200, false, 4, ""},
        // A game begun after one stopped with "Neu", which cleared the time.
        TZustand{"neuesSpielNachNeu", true, 1, 0, false, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Size, places, frame and title strip as the player sees them.
TEST_F(Unit4, abmessungenUndRahmen) {
    EXPECT_EQ(f4->size(), QSize(650, 355));
    EXPECT_EQ(f4->aus->geometry(), QRect(618, 7, 25, 25));
    EXPECT_EQ(f4->Panel1->geometry(), QRect(25, 65, 600, 265));
    EXPECT_EQ(re->geometry(), QRect(0, 0, 600, 265));
    EXPECT_FALSE(f4->Panel1->Enabled());
    EXPECT_TRUE(re->isReadOnly());
    EXPECT_EQ(re->frameStyle(), int(QFrame::NoFrame));
    EXPECT_EQ(f4->Label2->Color(), clNavy);
    EXPECT_FALSE(f4->windowFlags() & Qt::WindowStaysOnTopHint);
    f4->show();
    const QImage bild = f4->grab().toImage();
    EXPECT_EQ(bild.pixel(1, 200), qRgb(0, 0, 128));                 // the frame
    EXPECT_EQ(bild.pixel(300, 20), qRgb(0, 0, 128));                // the title strip
    EXPECT_EQ(bild.pixel(25 + 598, 65 + 263), qRgb(215, 215, 255)); // the box
}

// ---- Over the main window ----

// A level being timed: the clock shows 00:01:05 at a frozen moment.
class Unit4Ueberdem : public Unit4 {
protected:
    const TDateTime jetzt = EncodeDate(2024, 2, 24) + EncodeTime(10, 0, 0);

    void imLevel() {
        f1->spiel().aufstellen({.lauf = true, .level = 2});
        const TDateTime tdtm = EncodeTime(0, 1, 5);
        t.umg().uhr.festsetzen(jetzt);
        f1->spiel().setUhr(jetzt - tdtm, tdtm);
        f1->Label2->setCaption(uhrText(f1->spiel().tdtm(), f1->spiel().level()));
        f1->Timer2->setInterval(1000);
    }
    // Inside the wait for this window: what the open window leaves the main window.
    void offenPruefen() {
        EXPECT_TRUE(f4->isVisible());
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_TRUE(f1->alles->isVisible());
        EXPECT_FALSE(f1->start->isVisible());
        EXPECT_FALSE(f1->wiederholen->isVisible());
        EXPECT_EQ(f4->pos(), mitte(f1->geometry(), f4->size()));
    }
    void zuPruefen(bool wiederholen) {
        EXPECT_FALSE(f4->isVisible());
        EXPECT_FALSE(f1->alles->isVisible());
        EXPECT_TRUE(f1->start->isVisible());
        EXPECT_EQ(f1->wiederholen->isVisible(), wiederholen);
    }
};

enum class TListeZu { best, escape, kreuz };
struct TSchliessen {
    const char* name;
    TListeZu weg;
    bool wiederholen; // visible before the window was opened
};
void PrintTo(const TSchliessen& f, std::ostream* os) {
    *os << f.name;
}
class Unit4Schliessen : public Unit4Ueberdem, public ::testing::WithParamInterface<TSchliessen> {};

// The best-times picture opens the window and, pressed again, closes it; Escape and the
// close picture close it the same way. The repeat button comes back as it was, and the
// clock goes on from where it stopped, the time in between not counted.
TEST_P(Unit4Schliessen, undDasHauptfensterIstWieVorher) {
    const TSchliessen& f = GetParam();
    einfahren();
    imLevel();
    f1->wiederholen->setVisible(f.wiederholen);
    bool drin = false;
    imWarten(QStringLiteral("holen"), [&] {
        drin = true;
        offenPruefen();
        EXPECT_EQ(f1->rmerk, f.wiederholen);
        t.umg().uhr.festsetzen(jetzt + EncodeTime(0, 10, 0));
        klang->leeren();
        switch (f.weg) {
        case TListeZu::best: klicken(f1->best); break;
        case TListeZu::escape: taste(f4, Qt::Key_Escape); break;
        case TListeZu::kreuz: klicken(f4->aus); break;
        }
        EXPECT_EQ(klang->gespielt(),
                  f.weg == TListeZu::escape ? QStringList{} : QStringList{QStringLiteral("tst")});
    });
    klicken(f1->best);
    ASSERT_TRUE(drin);
    zuPruefen(f.wiederholen);
    // Also where no window manager hands the focus back.
    EXPECT_TRUE(hatFokus(f1));
    EXPECT_EQ(f1->best->pos(), QPoint(917, 7));
    EXPECT_EQ(f4->aus->pos(), QPoint(618, 7));
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
    EXPECT_EQ(langeZeit(t.umg().uhr.Now() - f1->spiel().tdt()), QStringLiteral("00:01:05"));
}

INSTANTIATE_TEST_SUITE_P(Wege, Unit4Schliessen,
                         ::testing::Values(TSchliessen{"bestMitWiederholen", TListeZu::best, true},
                                           TSchliessen{"bestOhneWiederholen", TListeZu::best,
                                                       false},
                                           TSchliessen{"escape", TListeZu::escape, true},
                                           TSchliessen{"kreuz", TListeZu::kreuz, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Other keys do nothing.
TEST_F(Unit4Ueberdem, andereTastenLassenEsOffen) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] {
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A}) taste(f4, k);
        EXPECT_TRUE(f4->isVisible());
        taste(f4, Qt::Key_Escape);
    });
    klicken(f1->best);
    zuPruefen(false);
}

// No level timed: closing the window starts no clock.
TEST_F(Unit4Ueberdem, vorDemSpielBleibtDieUhrStehen) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] { klicken(f1->best); });
    klicken(f1->best);
    EXPECT_FALSE(f1->Timer2->laeuft());
    EXPECT_EQ(f1->Label2->Caption(), ruheText(f1->versi));
}

// A close request while the window is open asks first; the question closes the window
// and hides the best-times picture. Declined, the game goes on, clock and all.
TEST_F(Unit4Ueberdem, dieFrageSchliesstEsUndDasSpielGehtWeiter) {
    einfahren();
    imLevel();
    f1->spiel().aufstellen({.lauf = true, .level = 2, .durch = true});
    bool gefragt = false, geschlossen = false;
    t.umg().zeitleiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art != TZeitEintrag::TArt::schleife || e.was != QStringLiteral("holen")) return;
        if (f2->isVisible() && !gefragt) {
            gefragt = true;
            EXPECT_FALSE(f4->isVisible());
            EXPECT_FALSE(f1->best->isVisible());
            EXPECT_FALSE(f1->Timer2->laeuft());
            f2->nein->Click();
        } else if (f4->isVisible() && !geschlossen) {
            geschlossen = true;
            EXPECT_FALSE(f1->Close());
        }
    };
    klicken(f1->best);
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(f1->isVisible());
    EXPECT_FALSE(f4->isVisible());
    EXPECT_FALSE(f1->alles->isVisible());
    EXPECT_TRUE(f1->best->isVisible());
    EXPECT_TRUE(f1->start->isVisible());
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
}

// The title strip moves the window with the left button only.
TEST_F(Unit4Ueberdem, derTitelZiehtDasFenster) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] {
        const QPoint vorher = f4->pos();
        const QPoint griff(200, 20);
        QCursor::setPos(f4->mapToGlobal(griff));
        QTest::mousePress(f4->Label2, Qt::RightButton, {}, griff);
        QTest::mouseMove(f4->Label2, griff + QPoint(30, -15));
        QTest::mouseRelease(f4->Label2, Qt::RightButton, {}, griff + QPoint(30, -15));
        EXPECT_EQ(f4->pos(), vorher);
        QTest::mousePress(f4->Label2, Qt::LeftButton, {}, griff);
        QTest::mouseMove(f4->Label2, griff + QPoint(30, -15));
        QTest::mouseRelease(f4->Label2, Qt::LeftButton, {}, griff + QPoint(30, -15));
        EXPECT_EQ(f4->pos(), vorher + QPoint(30, -15));
        taste(f4, Qt::Key_Escape);
    });
    klicken(f1->best);
}

} // namespace
