// The options panel through the player's hand: the labels choose, the game number takes
// digits only, random mode keeps the number aside, and the panel stays locked from a
// game's first level to its end.
#include "PartieFixture.h"
#include "Zeiger.h"
#include "support/FestesSystem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
constexpr TColor gelb = 0x0000FFFF;
constexpr TColor hellgrau = 0x00EFEBEC;
constexpr TColor hellviolett = 0x00FFA0CC;
constexpr TColor blassblau = 0x00FFE6E6;
constexpr TColor lila = 0x00FFC0C0;

class Optionen : public Partie {
protected:
    std::array<TRadio*, 8> knoepfe() const {
        return {f1->Radio1, f1->Radio2, f1->Radio3, f1->Radio4,
                f1->Radio5, f1->Radio6, f1->Radio7, f1->Radio8};
    }
    std::array<TLabel*, 8> etiketten() const {
        return {f1->LabelR1, f1->LabelR2, f1->LabelR3, f1->LabelR4,
                f1->LabelR5, f1->LabelR6, f1->LabelR7, f1->LabelR8};
    }
    // A press and release on a control of the main window, through the window.
    void drueckenAuf(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        hand.druecken(f1, w->mapTo(f1, w->rect().center()), b);
        hand.loslassen(f1, b);
    }
    static bool gleichesBild(const QImage& a, const char* name) {
        return a.convertToFormat(QImage::Format_RGB32) ==
               ressourcen::bitmap(QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
    }

    // Every choice closed, in the colours of a running game.
    void gesperrt(const char* wann) {
        const auto k = knoepfe();
        const auto e = etiketten();
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_FALSE(k[i]->Enabled()) << wann << " " << i;
            EXPECT_EQ(e[i]->FontColor(), k[i]->Checked() ? hellgrau : hellviolett) << wann << i;
            EXPECT_EQ(e[i]->Cursor(), 99) << wann << " " << i;
        }
        EXPECT_FALSE(f1->Edit1->isEnabled()) << wann;
        EXPECT_EQ(f1->Edit1->Color(), lila) << wann;
        EXPECT_EQ(f1->Label4->FontColor(), hellviolett) << wann;
        EXPECT_FALSE(f1->fbz->Visible()) << wann;
    }
    // Open: chosen options yellow under the arrow, the others white under the hand.
    void offen(bool zufall) {
        const auto k = knoepfe();
        const auto e = etiketten();
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_TRUE(k[i]->Enabled()) << i;
            EXPECT_EQ(e[i]->FontColor(), k[i]->Checked() ? gelb : clWhite) << i;
        }
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(k[i]->Cursor(), k[i]->Checked() ? 99 : 100) << i;
            EXPECT_EQ(e[i]->Cursor(), k[i]->Cursor()) << i;
        }
        EXPECT_EQ(f1->LabelR8->Cursor(), 100);
        EXPECT_EQ(f1->Edit1->isEnabled(), !zufall);
        EXPECT_EQ(f1->Edit1->Color(), blassblau);
        EXPECT_EQ(f1->Label4->FontColor(), clWhite);
        EXPECT_TRUE(f1->fbz->Visible());
        EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Start")});
        EXPECT_EQ(f1->start->Colour(), TColor(0x00CE8880));
    }
};

struct TEtikettFall {
    const char* name;
    int etikett; // index into LabelR1 ... LabelR7
    Qt::MouseButton knopf;
    int gewaehlt; // the option checked afterwards, index as above
    bool klick;   // the click sound
    int seite;    // the board side afterwards
};
void PrintTo(const TEtikettFall& f, std::ostream* os) {
    *os << f.name;
}
class OptionenEtikett : public Optionen, public ::testing::WithParamInterface<TEtikettFall> {};

// A press of any button on a label checks its option through the group's rule; the chosen
// one is yellow with the arrow, the others of its group white with the hand.
TEST_P(OptionenEtikett, waehltSeineOption) {
    const TEtikettFall& f = GetParam();
    einfahren();
    const auto k = knoepfe();
    std::array<int, 7> zeiger{};
    for (std::size_t i = 0; i < 7; ++i) zeiger[i] = etiketten()[i]->Cursor();
    drueckenAuf(etiketten()[std::size_t(f.etikett)], f.knopf);
    EXPECT_TRUE(k[std::size_t(f.gewaehlt)]->Checked());
    // One per group: 8x8 / 9x9 / 10x10, leichter / anstrengend, einfarbig / bunt.
    const int gruppen[7] = {0, 0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 7; ++i) {
        if (gruppen[i] != gruppen[f.gewaehlt]) continue;
        EXPECT_EQ(k[std::size_t(i)]->Checked(), i == f.gewaehlt) << i;
        EXPECT_EQ(etiketten()[std::size_t(i)]->FontColor(), i == f.gewaehlt ? gelb : clWhite);
        // Nothing changed, nothing is redrawn: the cursors stay as they were.
        EXPECT_EQ(etiketten()[std::size_t(i)]->Cursor(), !f.klick          ? zeiger[std::size_t(i)]
                                                         : i == f.gewaehlt ? 99
                                                                           : 100);
    }
    EXPECT_EQ(klaenge(), f.klick ? QStringList{QStringLiteral("tst")} : QStringList{});
    EXPECT_EQ(f1->spiel().anzahl(), f.seite);
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(f.seite));
}

INSTANTIATE_TEST_SUITE_P(
    Etiketten, OptionenEtikett,
    ::testing::Values(TEtikettFall{"neunMitLinks", 1, Qt::LeftButton, 1, true, 9},
                      TEtikettFall{"zehnMitRechts", 2, Qt::RightButton, 2, true, 10},
                      TEtikettFall{"achtSchonGewaehlt", 0, Qt::LeftButton, 0, false, 8},
                      TEtikettFall{"anstrengendMitDerMitte", 4, Qt::MiddleButton, 4, true, 8},
                      TEtikettFall{"leichterSchonGewaehlt", 3, Qt::LeftButton, 3, false, 8},
                      TEtikettFall{"bunt", 6, Qt::LeftButton, 6, true, 8},
                      TEtikettFall{"einfarbigSchonGewaehlt", 5, Qt::RightButton, 5, false, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The first start, with no settings file, looks as after any change of an option: the
// chosen options under the arrow, those that can still be chosen under the hand.
TEST_F(Optionen, beimErstenStartZeigenNurDieWaehlbarenDieHand) {
    ASSERT_FALSE(QFileInfo::exists(f1->doku));
    einfahren();
    offen(false);
    const std::pair<QWidget*, int> unterDemZeiger[] = {
        {f1->LabelR1, 99}, {f1->Radio1, 99},  {f1->LabelR2, 100},
        {f1->Radio3, 100}, {f1->LabelR4, 99}, {f1->LabelR5, 100},
        {f1->LabelR6, 99}, {f1->Radio7, 100}, {f1->LabelR8, 100}};
    for (const auto& [w, nr] : unterDemZeiger) {
        const QCursor ist = zeigerBei(f1, w->mapTo(f1, w->rect().center()));
        EXPECT_TRUE(gleicherZeiger(ist, t.umg().cursors.cursor(nr)))
            << w->objectName().toStdString() << ": " << zeigerText(ist);
    }
}

TEST_F(Optionen, dasEtikettDerLevelzahlSchaltetHinUndHer) {
    einfahren();
    ASSERT_EQ(f1->spiel().levelmax(), 5);
    for (bool zehn : {true, false}) {
        klang->leeren();
        drueckenAuf(f1->LabelR8);
        EXPECT_EQ(f1->Radio8->Checked(), zehn);
        EXPECT_EQ(f1->spiel().levelmax(), zehn ? 10 : 5);
        EXPECT_EQ(f1->LabelR8->Caption(),
                  zehn ? QStringLiteral(" Levelzahl (10)") : QStringLiteral(" Levelzahl (5)"));
        EXPECT_EQ(f1->LabelR8->FontColor(), zehn ? gelb : clWhite);
        EXPECT_EQ(klaenge(), QStringList{QStringLiteral("tst")});
    }
}

// While a game runs the labels' buttons are disabled: a press chooses nothing.
TEST_F(Optionen, waehrendEinesSpielsTunDieEtikettenNichts) {
    starten();
    klang->leeren();
    std::array<bool, 8> vorher{};
    for (std::size_t i = 0; i < 8; ++i) vorher[i] = knoepfe()[i]->Checked();
    for (TLabel* l : etiketten()) drueckenAuf(l);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(knoepfe()[i]->Checked(), vorher[i]) << i;
    EXPECT_TRUE(klaenge().isEmpty());
    EXPECT_EQ(f1->spiel().anzahl(), 8);
    EXPECT_EQ(f1->spiel().levelmax(), 5);
    gesperrt("running");
}

struct TSperrFall {
    const char* name;
    TWahl wahl;
};
void PrintTo(const TSperrFall& f, std::ostream* os) {
    *os << f.name;
}
class OptionenSperre : public Optionen, public ::testing::WithParamInterface<TSperrFall> {};

// Locked from the first level to the last, also while a level-end dialog is open and when
// the next level has begun; open again after the game, the level-count label recoloured.
TEST_P(OptionenSperre, vomErstenBisZumLetztenLevel) {
    const TWahl& w = GetParam().wahl;
    starten(w);
    gesperrt("first level");
    EXPECT_EQ(f1->LabelR8->FontColor(), w.zehn ? hellgrau : hellviolett);
    int dialoge_ = 0;
    dialoge.beimLevelende = [&] {
        ++dialoge_;
        gesperrt("level-end dialog");
    };
    TSpieler sp(hand, dialoge, true);
    int level = 1;
    while (f1->spiel().lauf() && !f1->spiel().endeda() && sp.zug()) {
        if (f1->spiel().lauf() && f1->spiel().level() != level) {
            level = f1->spiel().level();
            gesperrt("next level");
            EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Neu")});
        }
    }
    ASSERT_FALSE(f1->spiel().lauf());
    EXPECT_EQ(dialoge_, w.zehn ? 10 : 5);
    EXPECT_EQ(level, w.zehn ? 10 : 5);
    offen(false);
    EXPECT_EQ(f1->LabelR8->FontColor(), w.zehn ? gelb : clWhite);
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("12345"));
}

INSTANTIATE_TEST_SUITE_P(Spiele, OptionenSperre,
                         ::testing::Values(TSperrFall{"fuenf", {8, true, false, true}},
                                           TSperrFall{"zehn", {10, false, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The game number ----

TEST_F(Optionen, nurZiffernUndRuecktasteKommenDurch) {
    struct Fall {
        char16_t zeichen;
        bool durch;
    } faelle[] = {
        {u'0', true},    {u'5', true},    {u'9', true},  {8, true},     {u'/', false},
        {u':', false},   {u'a', false},   {u'-', false}, {u' ', false}, {u'+', false},
        {9, false},      {13, false},     {27, false},   {127, false},  {0x0663, false},
        {0xFF11, false}, {0x00B2, false},
    };
    for (const Fall& f : faelle) {
        QChar k(f.zeichen);
        f1->Edit1KeyPress(f1->Edit1, k);
        EXPECT_EQ(k, f.durch ? QChar(f.zeichen) : QChar(0)) << int(f.zeichen);
    }
}

// Typed, pasted or dropped, only digits reach the box, and never more than five.
TEST_F(Optionen, getipptEingefuegtOderFallengelassenBleibenNurZiffern) {
    einfahren();
    TEdit* e = f1->Edit1;
    e->setText(QString());
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("1a2- 3"));
    EXPECT_EQ(e->Text(), QStringLiteral("123"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), QStringLiteral("12"));
    QTest::keyClicks(e, QStringLiteral("3456"));
    EXPECT_EQ(e->Text(), QStringLiteral("12345")); // the sixth is refused
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), QStringLiteral("1234"));

    QClipboard* ablage = QGuiApplication::clipboard();
    e->setText(QString());
    ablage->setText(QStringLiteral("4a-5 6"));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->Text(), QStringLiteral("456"));
    ablage->setText(QStringLiteral("7x8y9"));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->Text(), QStringLiteral("45678"));

    e->setText(QStringLiteral("9"));
    QMimeData daten;
    daten.setText(QStringLiteral("x1\t2 -3"));
    const QPoint ende(e->width() - 2, e->height() / 2);
    // A drop reaches only the widget that took the drag in.
    QDragEnterEvent herein(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &herein);
    ASSERT_TRUE(herein.isAccepted());
    QDropEvent fallen(QPointF(ende), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &fallen);
    EXPECT_EQ(e->Text(), QStringLiteral("9123"));
}

// ---- Random mode ----

// One click turns random mode on: the number goes aside, the box says "Zufall", the
// generator is seeded from the clock and runs on through the game. The next click brings
// the number back, however many games were played meanwhile.
TEST_F(Optionen, zufallLegtDieNummerBeiseiteUndGibtSieZurueck) {
    waehlen({}, QStringLiteral("4711"));
    const unsigned vorher = t.umg().uhr.TickCount();
    hand.druecken(f1, f1->fbz->geometry().center());
    const unsigned nachher = t.umg().uhr.TickCount();
    EXPECT_TRUE(gleichesBild(f1->fbz->Picture.Bild, "fzue"));
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("tst")});
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("Zufall"));
    EXPECT_FALSE(f1->Edit1->isEnabled());
    EXPECT_FALSE(f1->Label4->Visible());
    EXPECT_EQ(f1->emerk, QStringLiteral("4711"));
    EXPECT_FALSE(f1->spiel().oben());
    const std::uint32_t saat = t.umg().zufall.RandSeed;
    EXPECT_GE(saat, vorher);
    EXPECT_LE(saat, nachher);
    hand.loslassen(f1);
    EXPECT_TRUE(gleichesBild(f1->fbz->Picture.Bild, "fzue")); // stays on
    EXPECT_EQ(klaenge().size(), 1);

    // Two games in random mode: the first deal comes from the clock's seed, not the number.
    for (int spiel = 0; spiel < 2; ++spiel) {
        const std::uint32_t s = t.umg().zufall.RandSeed;
        // The colours of a deal avoid the three before it, also those of the last game.
        std::array<int, 3> ix = f1->spiel().ix();
        hand.klicken(f1->start);
        ASSERT_TRUE(f1->spiel().lauf());
        modell::TZufall z{s};
        int merk = -1;
        EXPECT_EQ(f1->spiel().merk(), modell::geben(z, merk, ix).satz) << spiel;
        EXPECT_EQ(t.umg().zufall.RandSeed, z.seed) << spiel;
        EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("Zufall"));
        gesperrt("random game");
        hand.klicken(f1->start); // "Neu" before a drop stops without a question
        ASSERT_FALSE(f1->spiel().lauf());
        offen(true); // the box stays closed in random mode
        EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("Zufall"));
    }

    klang->leeren();
    hand.druecken(f1, f1->fbz->geometry().center());
    EXPECT_TRUE(klaenge().isEmpty());
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("Zufall"));
    hand.loslassen(f1);
    EXPECT_TRUE(gleichesBild(f1->fbz->Picture.Bild, "fzoe"));
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("tst")});
    EXPECT_TRUE(f1->spiel().oben());
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("4711"));
    EXPECT_TRUE(f1->Edit1->isEnabled());
    EXPECT_TRUE(f1->Label4->Visible());
    EXPECT_EQ(f1->focusWidget(), f1->Edit1);
    EXPECT_EQ(f1->Edit1->cursorPosition(), 4);
    // Numbered again: level 1 of game 4711 is dealt from 4714.
    std::array<int, 3> ix = f1->spiel().ix();
    hand.klicken(f1->start);
    modell::TZufall z{4714};
    int merk = -1;
    EXPECT_EQ(f1->spiel().merk(), modell::geben(z, merk, ix).satz);
    EXPECT_EQ(t.umg().zufall.RandSeed, z.seed);
}

// A quick click: the release is already waiting when the press lets pending events run.
// It finds random mode on and leaves it on.
TEST_F(Optionen, einSchnellerKlickSchaltetZufallNurEin) {
    waehlen({}, QStringLiteral("4711"));
    bool losgelassen = false;
    leiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art != TArt::ereignisse || losgelassen) return;
        losgelassen = true;
        hand.loslassen(f1);
    };
    hand.druecken(f1, f1->fbz->geometry().center());
    leiste.imWarten = nullptr;
    ASSERT_TRUE(losgelassen);
    EXPECT_FALSE(f1->spiel().oben());
    EXPECT_TRUE(gleichesBild(f1->fbz->Picture.Bild, "fzue"));
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("Zufall"));
    EXPECT_FALSE(f1->Edit1->isEnabled());
    EXPECT_FALSE(f1->Label4->Visible());
    EXPECT_EQ(f1->emerk, QStringLiteral("4711"));
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("tst")});
}

// What the hand chose on the panel is what the next run finds: the file goes through the
// real controls both ways.
TEST(OptionenNeustart, jedeWahlDesPanelsKommtWieder) {
    QTemporaryDir ordner;
    {
        TAnwendung a(std::make_unique<TFestesSystem>(ordner.path()));
        a.umg.takt.faktor = 0;
        ASSERT_TRUE(a.erzeugen());
        TForm1& f = *a.Form1();
        f.show();
        for (TLabel* l : {f.LabelR2, f.LabelR5, f.LabelR7, f.LabelR8})
            l->OnMouseDown(l, Qt::LeftButton, {}, 1, 1);
        f.Edit1->setText(QString());
        f.Edit1->setFocus();
        QTest::keyClicks(f.Edit1, QStringLiteral("4x711"));
        f.fbz->OnMouseDown(f.fbz, Qt::LeftButton, {}, 1, 1);
        f.fbz->OnMouseUp(f.fbz, Qt::LeftButton, {}, 1, 1);
        f.laut->OnMouseUp(f.laut, Qt::LeftButton, {}, 1, 1);
        ASSERT_FALSE(f.ton);
    }
    TAnwendung a(std::make_unique<TFestesSystem>(ordner.path()));
    a.umg.takt.faktor = 0;
    ASSERT_TRUE(a.erzeugen());
    TForm1& f = *a.Form1();
    EXPECT_TRUE(f.Radio2->Checked());
    EXPECT_EQ(f.spiel().anzahl(), 9);
    EXPECT_TRUE(f.Radio5->Checked());
    EXPECT_TRUE(f.Radio7->Checked());
    EXPECT_TRUE(f.Radio8->Checked());
    EXPECT_EQ(f.spiel().levelmax(), 10);
    EXPECT_EQ(f.LabelR8->Caption(), QStringLiteral(" Levelzahl (10)"));
    EXPECT_FALSE(f.ton);
    EXPECT_FALSE(f.spiel().oben());
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("Zufall"));
    EXPECT_FALSE(f.Edit1->isEnabled());
    EXPECT_FALSE(f.Label4->Visible());
    f.show();
    f.fbz->OnMouseDown(f.fbz, Qt::LeftButton, {}, 1, 1);
    f.fbz->OnMouseUp(f.fbz, Qt::LeftButton, {}, 1, 1);
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("4711"));
    EXPECT_TRUE(f.Edit1->isEnabled());
}

} // namespace
