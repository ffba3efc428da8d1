// The rules of TForm1::sound, the sound switch picture and its release.
#include "platform/bausteine/Image.h"
#include "platform/dienste/Ressourcen.h"
#include "platform/dienste/Umgebung.h"
#include "support/AufnahmeKlang.h"
#include "support/Programm.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using TAufruf = TAufnahmeKlang::TAufruf;

class Sound : public ::testing::Test {
protected:
    // Declared first on purpose: members are initialised in declaration order, and the reference
    // and pointers below are all taken from this object.
    TTestProgramm programm;
    TUmgebung& umg = programm.umg();
    TAufnahmeKlang* klang = programm.klang;
    TForm2* f2 = programm.anwendung->Form2();
    TForm1* f1 = programm.anwendung->Form1();

    // Shown, without the sound of the first show.
    void zeigen() {
        f1->show();
        // Only plays are dropped from the log. Stops stay in it, so a stop made before the window
        // was shown still counts in stopps().
        std::erase_if(klang->aufrufe, [](const TAufruf& a) { return !a.stopp; });
    }
};

struct TFall {
    const char* was;
    bool ton, doch, sichtbar;
    // 0 is expected to reach the output as true in the second field of the recorded call, 1 as
    // false.
    int mode;
    bool spielt;
};

// googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const TFall& f, std::ostream* os) {
    *os << f.was;
}

class SoundRegel : public Sound, public ::testing::WithParamInterface<TFall> {};

TEST_P(SoundRegel, spieltNurEingeschaltetOderErzwungenUndBeiSichtbaremFenster) {
    const TFall& f = GetParam();
    f1->ton = f.ton;
    // A hidden case skips the clearing in zeigen() too, so its check for an empty log also covers
    // everything recorded since the program was set up.
    if (f.sichtbar) zeigen();
    // The name goes in as upper case and is expected in the log as "joker", so the lower-casing is
    // checked along the way.
    f1->sound(QStringLiteral("JOKER"), f.mode, f.doch);
    if (f.spielt)
        EXPECT_EQ(klang->aufrufe,
                  (std::vector<TAufruf>{{QStringLiteral("joker"), f.mode == 0, false}}));
    else
        EXPECT_TRUE(klang->aufrufe.empty());
}

// The hidden cases show the precedence: doch overrides a muted ton, but not a window that isn't
// visible. The first field becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, SoundRegel,
                         ::testing::Values(TFall{"an", true, false, true, 1, true},
                                           TFall{"anSynchron", true, false, true, 0, true},
                                           TFall{"stumm", false, false, true, 1, false},
                                           TFall{"stummDoch", false, true, true, 1, true},
                                           TFall{"stummDochSynchron", false, true, true, 0, true},
                                           TFall{"versteckt", true, false, false, 1, false},
                                           TFall{"verstecktDoch", true, true, false, 1, false},
                                           TFall{"verstecktStummDoch", false, true, false, 0,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.was); });

TEST_F(Sound, keinNameHaeltAnWasSchalterUndFensterAuchSagen) {
    f1->ton = false;
    f1->sound();
    zeigen();
    f1->sound(QString(), 0, true);
    f1->ton = true;
    f1->sound();
    // One stop while muted and hidden, one forced with a null name while muted and visible, one
    // with ton on: three. The first survives zeigen() because only plays are erased there.
    EXPECT_EQ(klang->stopps(), 3);
    EXPECT_TRUE(klang->gespielt().isEmpty());
}

TEST_F(Sound, wiederVerborgenIstStill) {
    zeigen();
    f1->sound(QStringLiteral("aus"), 0);
    f1->hide();
    f1->sound(QStringLiteral("tst"));
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("aus")});
}

TEST_F(Sound, jederKlangGehtDerReiheNachAnDieAusgabeSodassDerSpaetereDenFrueherenErsetzt) {
    zeigen();
    f1->sound(QStringLiteral("A1"));
    f1->sound(QStringLiteral("POW"));
    f1->sound();
    f1->sound(QStringLiteral("Tst"));
    // The whole log is compared, so order counts. A stop is an entry with an empty name and true
    // in the last field.
    const std::vector<TAufruf> soll{{QStringLiteral("a1"), false, false},
                                    {QStringLiteral("pow"), false, false},
                                    {QString(), false, true},
                                    {QStringLiteral("tst"), false, false}};
    EXPECT_EQ(klang->aufrufe, soll);
}

TEST_F(Sound, schalterbildFolgtTon) {
    // QImage's comparison also looks at the pixel format, so the resource is brought to the one
    // expected of the displayed picture.
    const QImage ton =
        ressourcen::bitmap(QStringLiteral("TON")).convertToFormat(QImage::Format_RGB32);
    const QImage no =
        ressourcen::bitmap(QStringLiteral("NO")).convertToFormat(QImage::Format_RGB32);
    // If both pictures were equal, the checks below would pass even if tonbild() never changed
    // anything.
    ASSERT_NE(ton, no);
    f1->ton = true;
    f1->tonbild();
    EXPECT_EQ(f1->laut->Picture.Bild, ton);
    EXPECT_EQ(f1->laut->size(), QSize(25, 25));
    f1->ton = false;
    f1->tonbild();
    EXPECT_EQ(f1->laut->Picture.Bild, no);
}

TEST_F(Sound, loslassenAufDemSchalterSchaltetUmZeigtUndHebtDasBild) {
    zeigen();
    f1->ton = true;
    f1->tonbild();
    // The press has sunk the picture by one pixel.
    f1->laut->move(943, 8);
    f1->lautMouseUp(f1->laut, Qt::LeftButton, {}, 5, 5);
    EXPECT_FALSE(f1->ton);
    EXPECT_EQ(f1->laut->Picture.Bild,
              ressourcen::bitmap(QStringLiteral("no")).convertToFormat(QImage::Format_RGB32));
    // The release takes back the one pixel in both directions: 943, 8 becomes 942, 7.
    EXPECT_EQ(f1->laut->pos(), QPoint(942, 7));
    // Muted now: ordinary sounds are silent, forced ones are heard.
    f1->sound(QStringLiteral("tst"));
    f1->sound(QStringLiteral("tst"), 1, true);
    // A single entry means that the unforced call was dropped and that the release itself played
    // nothing.
    EXPECT_EQ(klang->gespielt(), QStringList{QStringLiteral("tst")});
    f1->lautMouseUp(f1->laut, Qt::LeftButton, {}, 5, 5);
    EXPECT_TRUE(f1->ton);
    EXPECT_EQ(f1->laut->Picture.Bild,
              ressourcen::bitmap(QStringLiteral("ton")).convertToFormat(QImage::Format_RGB32));
}

} // namespace
