// The main window's life: the slide in, the close request with its question, the slide
// out, and the settings written at the end and read at the next start.
#include "FensterFixture.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "storage/Crypt.h"
#include "support/FestesSystem.h"
#include "support/Taste.h"

#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {
using TArt = TZeitEintrag::TArt;

using Unit1Leben = Fenster;

TEST_F(Unit1Leben, dasErsteZeigenSpieltAusUndFaehrtIn50erSchrittenEin) {
    f1->show();
    EXPECT_TRUE(f2->erlaubt);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
    EXPECT_FALSE(klang->aufrufe.front().synchron);
    EXPECT_EQ(f1->Timer1->Interval(), 10);
    std::vector<int> weg{f1->Top()};
    while (f1->Timer1->Interval() == 10 && weg.size() < 100) {
        f1->Timer1->OnTimer();
        weg.push_back(f1->Top());
    }
    std::vector<int> soll;
    for (int top = -580; top < 230; top += 50) soll.push_back(top);
    soll.push_back(230);
    EXPECT_EQ(weg, soll);
    EXPECT_EQ(f1->Left(), 448);
    // Then the start highlight blinks every 300 ms.
    EXPECT_EQ(f1->Timer1->Interval(), 300);
    const bool vorher = f1->Image2->Visible();
    f1->Timer1->OnTimer();
    EXPECT_NE(f1->Image2->Visible(), vorher);
}

// Records the window's top at every move, whoever moved it.
class TWeg : public QObject {
public:
    explicit TWeg(QWidget* w) { w->installEventFilter(this); }
    std::vector<int> tops;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move) tops.push_back(static_cast<QWidget*>(o)->y());
        return false;
    }
};

TEST_F(Unit1Leben, ohneLaufendesSpielSchliesstEsOhneFrageMitAusUndFaehrtHinaus) {
    einfahren();
    rausTakten();
    TWeg weg(f1);
    QObject::connect(f1, &TForm::geschlossen, [&] { weg.tops.push_back(-1); });
    f3->show();
    EXPECT_TRUE(f1->Close());
    EXPECT_FALSE(f1->isVisible());
    EXPECT_FALSE(f3->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
    // "AUS" to its end first, then 40 pixels a tick until the window is above the work area.
    const auto& e = t.umg().zeitleiste.eintraege;
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front(), (TZeitEintrag{TArt::klangSynchron, 0, QStringLiteral("aus")}));
    std::vector<int> soll;
    for (int top = 190; top >= -610; top -= 40) soll.push_back(top);
    soll.push_back(-1);
    EXPECT_EQ(weg.tops, soll);
    // A second close does nothing more.
    klang->leeren();
    f1->FormClose();
    EXPECT_TRUE(klang->gespielt().isEmpty());
}

struct TAntwort {
    const char* was;
    bool ja;
    bool schliesst;
};
void PrintTo(const TAntwort& a, std::ostream* os) {
    *os << a.was;
}

class Unit1LebenFrage : public Fenster, public ::testing::WithParamInterface<TAntwort> {};

// While a level runs the close asks "beendet" in crimson; yes ends the program once, no
// leaves it running.
TEST_P(Unit1LebenFrage, waehrendEinesLevelsFragtDasSchliessen) {
    einfahren();
    f1->spiel().aufstellen({.lauf = true});
    bool gefragt = false;
    int schliessungen = 0;
    QObject::connect(f1, &TForm::geschlossen, [&] { ++schliessungen; });
    imWarten(QStringLiteral("holen"), [&] {
        gefragt = true;
        EXPECT_TRUE(f2->isVisible());
        EXPECT_EQ(f2->Label2->Color(), TColor(0x006E00AF));
        EXPECT_EQ(f2->Label1->Caption(), QStringLiteral("Soll das laufende Spiel wirklich\r"
                                                        "beendet werden?"));
        EXPECT_TRUE(f2->vonaus);
        EXPECT_EQ(f2->OK->Colour(), TColor(0x006E00AF));
        EXPECT_EQ(f2->nein->Colour(), TColor(0x006E00AF));
        EXPECT_EQ(f2->pos(), QPoint(448 + (1024 - 364) / 2, 230 + (580 - 228) / 2));
        EXPECT_TRUE(f1->alles->isVisible());
        rausTakten();
        if (GetParam().ja)
            f2->OK->Click();
        else
            f2->nein->Click();
    });
    EXPECT_EQ(f1->Close(), GetParam().schliesst);
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(klang->gespielt().front(), QStringLiteral("tst"));
    EXPECT_EQ(f1->isVisible(), !GetParam().schliesst);
    EXPECT_EQ(schliessungen, GetParam().schliesst ? 1 : 0);
    EXPECT_EQ(f2->beiende, GetParam().schliesst);
    EXPECT_EQ(klang->gespielt().count(QStringLiteral("aus")), GetParam().schliesst ? 1 : 0);
    if (!GetParam().schliesst) {
        EXPECT_TRUE(f1->spiel().lauf());
        EXPECT_FALSE(f1->alles->isVisible());
        EXPECT_TRUE(f1->start->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Antworten, Unit1LebenFrage,
                         ::testing::Values(TAntwort{"ja", true, true},
                                           TAntwort{"nein", false, false}),
                         [](const auto& info) { return std::string(info.param.was); });

// The window manager's close (WM_DELETE_WINDOW), as Qt receives it: at the window's handle.
void desktopSchliesst(QWidget* w) {
    QCloseEvent e;
    QCoreApplication::sendEvent(w->windowHandle(), &e);
}

bool hatFenster(const QWidget* w) {
    return w->isVisible() && w->windowHandle() && w->windowHandle()->handle();
}

// Every round of the slide out is one tick of the animation timer; while "AUS" plays to its
// end, the test acts once as it begins, and a running timer then ticks as often as it would
// meanwhile.
void beimAus(TZeitleiste& z, TForm1* f1, std::function<void()> was) {
    z.imWarten = [f1, was, einmal = false](const TZeitEintrag& e) mutable {
        if (e.art == TArt::klangSynchron && e.was == QStringLiteral("aus")) {
            if (!einmal && was) {
                einmal = true;
                was();
            }
            for (int i = 0; i < 100 && f1->Timer1->laeuft() && f1->Timer1->Interval() == 10; ++i)
                f1->Timer1->OnTimer();
        }
        if (e.art == TArt::schleife && e.was == QStringLiteral("raus") && f1->Timer1->laeuft())
            f1->Timer1->OnTimer();
    };
}

// Esc during the slide in: "AUS" whole with the window standing where it was, then the
// slide out from there.
TEST_F(Unit1Leben, escImEinfahrenHaeltAnUndFaehrtVonDortHinaus) {
    f1->show();
    ASSERT_TRUE(hatFokus(f1));
    // The slide in runs on its own timer meanwhile; from here on it is a third of its way.
    f1->setTop(-430);
    ASSERT_EQ(f1->Timer1->Interval(), 10);
    klang->leeren();
    bool liefImAus = true;
    int topImAus = 0;
    TWeg weg(f1);
    beimAus(t.umg().zeitleiste, f1, [&] {
        liefImAus = f1->Timer1->laeuft();
        topImAus = f1->Top();
        // A slide-in tick may still come before the key on a busy machine: only what
        // follows "AUS" is the slide out.
        weg.tops.clear();
    });
    QObject::connect(f1, &TForm::geschlossen, [&] { weg.tops.push_back(-1); });
    taste(f1, Qt::Key_Escape);
    EXPECT_FALSE(liefImAus);
    ASSERT_GT(topImAus, -580);
    ASSERT_LT(topImAus, 230);
    // 40 pixels a tick from there, until the window is above the work area.
    std::vector<int> soll;
    for (int top = topImAus - 40; soll.empty() || soll.back() + 580 >= 0; top -= 40)
        soll.push_back(top);
    soll.push_back(-1);
    EXPECT_EQ(weg.tops, soll);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
}

// A second close while the window closes changes nothing: "AUS" whole, then one slide out.
enum class TWie { esc, ausBild, desktop };
struct TZweites {
    const char* was;
    bool imAus; // while "AUS" plays, else at the first step of the slide out
    TWie wie;
};
void PrintTo(const TZweites& z, std::ostream* os) {
    *os << z.was;
}
class Unit1LebenZweitesSchliessen : public Fenster, public ::testing::WithParamInterface<TZweites> {
protected:
    void zweites() {
        switch (GetParam().wie) {
        case TWie::esc: taste(f1, Qt::Key_Escape); break;
        case TWie::ausBild: klicken(f1->aus); break;
        case TWie::desktop:
            desktopSchliesst(f1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(hatFenster(f1));
            break;
        }
    }
};

TEST_P(Unit1LebenZweitesSchliessen, aendertNichts) {
    einfahren();
    ASSERT_TRUE(hatFokus(f1));
    const TZweites& z = GetParam();
    bool getan = false;
    if (z.imAus) {
        beimAus(t.umg().zeitleiste, f1, [&] {
            getan = true;
            zweites();
        });
    } else {
        beimAus(t.umg().zeitleiste, f1, {});
        auto takten = t.umg().zeitleiste.imWarten;
        t.umg().zeitleiste.imWarten = [&, takten](const TZeitEintrag& e) {
            if (!getan && e.art == TArt::schleife && e.was == QStringLiteral("raus")) {
                getan = true;
                zweites();
            }
            takten(e);
        };
    }
    TWeg weg(f1);
    int zu = 0;
    QObject::connect(f1, &TForm::geschlossen, [&] {
        ++zu;
        weg.tops.push_back(-1);
    });
    taste(f1, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(getan);
    std::vector<int> soll;
    for (int top = 190; top >= -610; top -= 40) soll.push_back(top);
    soll.push_back(-1);
    EXPECT_EQ(weg.tops, soll);
    EXPECT_EQ(zu, 1);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
    EXPECT_EQ(klang->stopps(), 0);
    EXPECT_EQ(f1->aus->pos(), QPoint(992, 7));
}

INSTANTIATE_TEST_SUITE_P(Wege, Unit1LebenZweitesSchliessen,
                         ::testing::Values(TZweites{"escImAus", true, TWie::esc},
                                           TZweites{"escImHinausfahren", false, TWie::esc},
                                           TZweites{"ausImAus", true, TWie::ausBild},
                                           TZweites{"ausImHinausfahren", false, TWie::ausBild},
                                           TZweites{"desktopImAus", true, TWie::desktop},
                                           TZweites{"desktopImHinausfahren", false, TWie::desktop}),
                         [](const auto& info) { return std::string(info.param.was); });

// The window manager's close asks after its event, never inside it: a second close of the
// window manager while the question is up is answered by that question, and after "Nein"
// the window is there and the game runs on.
class Unit1LebenDesktopWaehrendDerFrage : public Fenster,
                                          public ::testing::WithParamInterface<const char*> {};

TEST_P(Unit1LebenDesktopWaehrendDerFrage, laesstDasFensterStehen) {
    einfahren();
    f1->spiel().aufstellen({.lauf = true});
    int fragen = 0;
    imWarten(QStringLiteral("holen"), [&] {
        ++fragen;
        desktopSchliesst(f1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(hatFenster(f1));
        EXPECT_TRUE(f2->isVisible());
        f2->nein->Click();
    });
    if (std::string(GetParam()) == "desktop") {
        desktopSchliesst(f1);
        EXPECT_EQ(fragen, 0);
        QCoreApplication::processEvents();
    } else {
        klicken(f1->aus);
    }
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(hatFenster(f1));
    EXPECT_FALSE(f2->isVisible());
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_FALSE(t.umg().Terminated);
    EXPECT_EQ(klang->gespielt().count(QStringLiteral("aus")), 0);
    // And the window still closes, asking again.
    imWarten(QStringLiteral("holen"), [&] {
        ++fragen;
        rausTakten();
        f2->OK->Click();
    });
    desktopSchliesst(f1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fragen, 2);
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
}

INSTANTIATE_TEST_SUITE_P(ErstesSchliessen, Unit1LebenDesktopWaehrendDerFrage,
                         ::testing::Values("desktop", "ausBild"),
                         [](const auto& info) { return std::string(info.param); });

// Without a game the window manager's close closes, after its event, the player's way.
TEST_F(Unit1Leben, desktopSchliesstOhneSpielMitAusUndHinausfahren) {
    einfahren();
    rausTakten();
    TWeg weg(f1);
    desktopSchliesst(f1);
    EXPECT_TRUE(f1->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
    ASSERT_FALSE(weg.tops.empty());
    EXPECT_LT(weg.tops.back() + 580, 0);
}

// What the program chose in one run it finds again at the next start.
TEST(Unit1LebenEinstellungen, dieWahlDesEinenLaufsGiltImNaechsten) {
    QTemporaryDir ordner;
    {
        TAnwendung a(std::make_unique<TFestesSystem>(ordner.path()));
        a.umg.takt.faktor = 0;
        ASSERT_TRUE(a.erzeugen());
        TForm1& f = *a.Form1();
        f.Radio3->setcheck(true);
        f.Radio5->setcheck(true);
        f.Radio7->setcheck(true);
        f.Radio8->setcheck(true);
        f.Edit1->setText(QStringLiteral("4711"));
        f.ton = false;
    }
    QFile datei(ordner.path() + QStringLiteral("/dokumente/zelvor_qmz.ini"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 8); // seven lines, each ended
    EXPECT_EQ(Crypt(QString::fromLatin1(zeilen[2].trimmed())), QStringLiteral("4711"));

    TAnwendung a(std::make_unique<TFestesSystem>(ordner.path()));
    a.umg.takt.faktor = 0;
    ASSERT_TRUE(a.erzeugen());
    TForm1& f = *a.Form1();
    EXPECT_TRUE(f.Radio3->Checked());
    EXPECT_EQ(f.spiel().anzahl(), 10);
    EXPECT_EQ(f.feld->geometry(), QRect(30, 70, 480, 480));
    EXPECT_TRUE(f.Radio5->Checked());
    EXPECT_TRUE(f.Radio7->Checked());
    EXPECT_TRUE(f.Radio8->Checked());
    EXPECT_EQ(f.spiel().levelmax(), 10);
    EXPECT_EQ(f.LabelR8->Caption(), QStringLiteral(" Levelzahl (10)"));
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("4711"));
    EXPECT_FALSE(f.ton);
    EXPECT_EQ(f.LabelR3->FontColor(), TColor(0x0000FFFF));
    EXPECT_EQ(f.LabelR1->FontColor(), clWhite);
}

} // namespace
