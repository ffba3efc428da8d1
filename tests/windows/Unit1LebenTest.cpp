// The main window's life: the slide in, the close request with its question, the slide
// out, and the settings written at the end and read at the next start.
#include "FensterFixture.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/Edit.h"
#include "platform/FestesSystem.h"
#include "storage/Crypt.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
using TArt = TZeitEintrag::TArt;

TEST_F(Fenster, dasErsteZeigenSpieltAusUndFaehrtIn50erSchrittenEin) {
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

TEST_F(Fenster, ohneLaufendesSpielSchliesstEsOhneFrageMitAusUndFaehrtHinaus) {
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

class Frage : public Fenster, public ::testing::WithParamInterface<TAntwort> {};

// While a level runs the close asks "beendet" in crimson; yes ends the program once, no
// leaves it running.
TEST_P(Frage, waehrendEinesLevelsFragtDasSchliessen) {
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

INSTANTIATE_TEST_SUITE_P(Antworten, Frage,
                         ::testing::Values(TAntwort{"ja", true, true},
                                           TAntwort{"nein", false, false}),
                         [](const auto& info) { return std::string(info.param.was); });

// What the program chose in one run it finds again at the next start.
TEST(Einstellungen, dieWahlDesEinenLaufsGiltImNaechsten) {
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
