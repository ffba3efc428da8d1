// The player's hand on the pieces: the tolerance and the snap of a drop, the bounds of a drag,
// the slide back, presses that do nothing, and presses while a drop is still running.
// Game 12345 deals set 5 first: w1s3 (slot 0), w4s2lo (slot 1), w3s1 (slot 2).
#include "PartieFixture.h"

#include <QMouseEvent>

namespace {

class Greifen : public Partie {
protected:
    void SetUp() override {
        starten();
        ASSERT_EQ(f1->spiel().merk(), 5);
        brett = f1->feld->geometry();
        klang->leeren();
        leiste.eintraege.clear();
    }
    QRect brett;
    // The places of a piece at every 15 ms step of a slide.
    std::vector<QPoint> wege;
    void schritteZaehlen(teile* p) {
        dialoge.jederEintrag = [this, p](const TZeitEintrag& e) {
            if (e.art == TArt::warten && e.ms == 15) wege.push_back(p->pos());
        };
    }
};

struct TAblage {
    const char* name;
    QPoint versatz; // of the piece's top left from the board's
    bool liegt;
    QPoint zelle;
};
void PrintTo(const TAblage& a, std::ostream* os) {
    *os << a.name;
}
class GreifenAblage : public Greifen, public ::testing::WithParamInterface<TAblage> {};

// w3s1 is 144 x 48 pixels: on the 384-pixel board its right edge is flush at 240.
TEST_P(GreifenAblage, toleranzUndEinrasten) {
    const TAblage& a = GetParam();
    teile* p = stein(2);
    const QPoint heim = p->pos();
    hand.ziehen(p, brett.topLeft() + a.versatz);
    if (a.liegt) {
        EXPECT_FALSE(p->Visible());
        EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("a1")}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f1->spiel().gitter()[a.zelle.x() + i][a.zelle.y()], zelleBelegt);
        EXPECT_EQ(f1->spiel().punkte(), 3);
    } else {
        EXPECT_TRUE(p->Visible());
        EXPECT_EQ(p->pos(), heim);
        EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("bump")}));
        EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
        EXPECT_EQ(f1->spiel().punkte(), 0);
        EXPECT_FALSE(f1->Timer2->laeuft());
    }
    EXPECT_TRUE(p->Enabled());
    EXPECT_FALSE(system->zeigerVerborgen);
    EXPECT_FALSE(f1->spiel().akt());
}

INSTANTIATE_TEST_SUITE_P(Faelle, GreifenAblage,
                         ::testing::Values(TAblage{"links21", {-21, 48}, true, {0, 1}},
                                           TAblage{"links22", {-22, 48}, false, {}},
                                           TAblage{"oben21", {48, -21}, true, {1, 0}},
                                           TAblage{"oben22", {48, -22}, false, {}},
                                           TAblage{"rechts21", {240 + 21, 96}, true, {5, 2}},
                                           TAblage{"rechts22", {240 + 22, 96}, false, {}},
                                           TAblage{"unten21", {0, 336 + 21}, true, {0, 7}},
                                           TAblage{"unten22", {0, 336 + 22}, false, {}},
                                           TAblage{"plus23", {96 + 23, 48 + 23}, true, {2, 1}},
                                           TAblage{"plus24", {96 + 24, 48 + 24}, true, {3, 2}},
                                           TAblage{"minus24", {96 - 24, 48 - 24}, true, {2, 1}},
                                           TAblage{"minus25", {96 - 25, 48 - 25}, true, {1, 0}},
                                           TAblage{"imGeber", {420, 100}, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The piece follows the pointer with its 3-pixel lift lost, stays within 24 pixels of the
// board and the dispenser, and the pointer stays on the spot it grabbed. The motions tell
// where the pointer is; it is set only where the piece is held back.
TEST_F(Greifen, ziehenBleibtInDenGrenzenUndDerZeigerAufDemStein) {
    teile* p = stein(1); // w4s2lo, 192 x 96
    const QPoint heim = p->pos();
    const QPoint g = THand::griff(p);
    hand.druecken(f1, heim + g);
    EXPECT_EQ(p->pos(), heim - QPoint(0, 3));
    EXPECT_TRUE(system->zeigerVerborgen);
    EXPECT_FALSE(p->Enabled());
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("down")});
    const int gefragt = system->zeigerGefragt;
    hand.bewegen(f1, heim + g + QPoint(5, 7));
    EXPECT_EQ(p->pos(), heim + QPoint(5, 7));
    const QRect geber = f1->geber->geometry();
    const struct {
        QPoint zeiger;
        QPoint stein;
        bool gehalten;
    } faelle[] = {
        {{1, 300}, {brett.x() - 24, 300 - g.y()}, true},
        {{300, 1}, {300 - g.x(), brett.y() - 24}, true},
        {{300, 578}, {300 - g.x(), brett.bottom() + 1 + 24 - 96}, true},
        {{1022, 300}, {geber.right() + 1 + 24 - 192, 300 - g.y()}, true},
        {{1, 1}, {brett.x() - 24, brett.y() - 24}, true},
        {{brett.x() - 24 + g.x(), 300}, {brett.x() - 24, 300 - g.y()}, false},
        {{200, 200}, {200 - g.x(), 200 - g.y()}, false},
    };
    for (const auto& f : faelle) {
        const int gesetzt = system->zeigerGesetzt;
        hand.bewegen(f1, f.zeiger);
        EXPECT_EQ(p->pos(), f.stein) << f.zeiger.x() << "," << f.zeiger.y();
        EXPECT_EQ(system->zeigerPos, f1->mapToGlobal(p->pos() + g));
        EXPECT_EQ(system->zeigerGesetzt - gesetzt, f.gehalten ? 1 : 0)
            << f.zeiger.x() << "," << f.zeiger.y();
    }
    EXPECT_EQ(system->zeigerGefragt, gefragt) << "a motion asked where the pointer is";
    // What the player sees at the pointer is the piece.
    EXPECT_EQ(pixel(p->pos() + g), getoent(block(1).pixel(24, 24), std::uint32_t(p->Tag)));
    hand.loslassen(f1);
    EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(system->zeigerVerborgen);
}

struct TRutsch {
    const char* name;
    QPoint los; // where the piece is let go, from its place in the dispenser
    int schritte;
    QPoint schritt; // each step
};
void PrintTo(const TRutsch& r, std::ostream* os) {
    *os << r.name;
}
class GreifenRutsch : public Greifen, public ::testing::WithParamInterface<TRutsch> {};

// A twentieth of the way a step, at least a pixel, 15 ms apart.
TEST_P(GreifenRutsch, zurueckInSchrittenVonEinemZwanzigstel) {
    const TRutsch& r = GetParam();
    teile* p = stein(0); // w1s3 in the dispenser, well off the board
    const QPoint heim = p->pos();
    schritteZaehlen(p);
    if (r.los == QPoint(0, 0)) {
        hand.klicken(p); // up by 3 and straight back down
    } else {
        hand.ziehen(p, heim + r.los, 2);
    }
    ASSERT_EQ(int(wege.size()), r.schritte);
    QPoint erwartet = r.los == QPoint(0, 0) ? heim - QPoint(0, 3) : heim + r.los;
    for (const QPoint w : wege) {
        erwartet += r.schritt;
        EXPECT_EQ(w, erwartet);
    }
    EXPECT_EQ(p->pos(), heim);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("bump")}));
    EXPECT_TRUE(p->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Wege, GreifenRutsch,
                         ::testing::Values(TRutsch{"zehnNachRechts", {-10, 0}, 10, {1, 0}},
                                           TRutsch{"zehnNachLinks", {10, 0}, 10, {-1, 0}},
                                           TRutsch{"hundertNachLinks", {100, 0}, 20, {-5, 0}},
                                           TRutsch{"hundertHinauf", {0, 60}, 20, {0, -3}},
                                           TRutsch{"nurGeklickt", {0, 0}, 3, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece over a filled cell goes back with "BUMP" and changes neither board nor score.
TEST_F(Greifen, ueberEinerBelegtenZelleGehtDerSteinZurueck) {
    hand.legen(stein(0), {0, 0}); // w1s3 on (0,0) ... (0,2)
    const gtt vorher = f1->spiel().gitter();
    const int punkte = f1->spiel().punkte();
    teile* p = stein(2);
    const QPoint heim = p->pos();
    klang->leeren();
    hand.legen(p, {0, 2});
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("bump")}));
    EXPECT_EQ(p->pos(), heim);
    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(f1->spiel().gitter(), vorher);
    EXPECT_EQ(f1->spiel().punkte(), punkte);
    EXPECT_EQ(f1->spiel().weg(), 2);
}

// A press on a white pixel does nothing, and nor does its release.
TEST_F(Greifen, einDruckAufWeissTutNichts) {
    teile* p = stein(1); // w4s2lo: cell (1, 0) is empty
    const QPoint heim = p->pos();
    hand.druecken(f1, heim + QPoint(72, 24));
    EXPECT_EQ(p->pos(), heim);
    EXPECT_TRUE(p->Enabled());
    EXPECT_FALSE(system->zeigerVerborgen);
    hand.bewegen(f1, heim + QPoint(-150, 40));
    EXPECT_EQ(p->pos(), heim);
    hand.loslassen(f1);
    EXPECT_TRUE(klaenge().isEmpty());
    EXPECT_FALSE(f1->spiel().nicht());
    EXPECT_FALSE(f1->spiel().akt());
    // The hover over white shows the arrow, over the piece the hand.
    hand.bewegen(f1, heim + QPoint(72, 24));
    EXPECT_EQ(p->Cursor(), 99);
    hand.bewegen(f1, heim + QPoint(24, 24));
    EXPECT_EQ(p->Cursor(), 100);
}

// A piece that fits nowhere turns grey with "BUMP" and is not lifted; its release only
// gives it back.
TEST_F(Greifen, einSteinOhnePlatzWirdGrauUndBleibtLiegen) {
    // Only column 0, rows 0 ... 2 stay free: w1s3 fits there, w4s2lo nowhere.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            f1->spiel().setzeZelle(x, y, x == 0 && y < 3 ? zelleLeer : zelleBelegt);
    teile* p = stein(1);
    const QPoint heim = p->pos();
    hand.druecken(f1, heim + THand::griff(p));
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("bump")});
    EXPECT_EQ(p->pos(), heim);
    EXPECT_FALSE(p->pst);
    EXPECT_FALSE(system->zeigerVerborgen);
    EXPECT_EQ(pixel(heim + THand::griff(p)), getoent(block(1).pixel(24, 24), 0x00CFCFCF));
    hand.bewegen(f1, heim + QPoint(-200, 0));
    EXPECT_EQ(p->pos(), heim);
    EXPECT_EQ(p->Cursor(), 99);
    hand.loslassen(f1);
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("bump")});
    EXPECT_TRUE(p->Enabled());
    EXPECT_FALSE(f1->spiel().akt());
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_FALSE(f1->spiel().endeda());
    // The piece that still fits can be dropped.
    hand.legen(stein(0), {0, 0});
    EXPECT_FALSE(stein(0)->Visible());
}

// While a drop runs (here its slide back), presses on the pieces only note where they were;
// a white press's release must not swallow the next drop's release.
TEST_F(Greifen, druckeWaehrendEinesRutschens) {
    teile* a = stein(0);
    teile* b = stein(1);
    teile* c = stein(2);
    const QPoint heimB = b->pos(), heimC = c->pos();
    bool einmal = false;
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (einmal || e.art != TArt::warten) return;
        einmal = true;
        // A white press and its release on w4s2lo ...
        hand.druecken(f1, heimB + QPoint(72, 24));
        hand.loslassen(f1);
        // ... and a solid press on w3s1, which neither lifts it nor clicks.
        hand.druecken(f1, heimC + THand::griff(c));
        EXPECT_EQ(c->pos(), heimC);
        EXPECT_TRUE(c->Enabled());
        hand.loslassen(f1);
    };
    hand.ziehen(a, a->pos() + QPoint(60, 0));
    EXPECT_TRUE(einmal);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("bump")}));
    EXPECT_FALSE(f1->spiel().nicht());
    EXPECT_EQ(b->pos(), heimB);
    EXPECT_EQ(c->pos(), heimC);
    dialoge.jederEintrag = nullptr;
    klang->leeren();
    hand.legen(c, {0, 0});
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("a1")}));
    EXPECT_FALSE(c->Visible());
    EXPECT_FALSE(system->zeigerVerborgen);
    EXPECT_FALSE(f1->spiel().akt());
}

// A press that came while a drop ran did nothing, and so does its release when it comes only
// after that drop: it neither drops nor sends back the piece it was made on.
TEST_F(Greifen, einDruckWaehrendEinesAblegensLaesstAuchSeinSpaeteresLoslassen) {
    teile* a = stein(2); // w3s1
    teile* b = stein(1); // w4s2lo
    const QPoint heimB = b->pos();
    bool gedrueckt = false;
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (gedrueckt || e.art != TArt::ereignisse || !f1->spiel().akt()) return;
        gedrueckt = true;
        hand.druecken(f1, heimB + THand::griff(b));
    };
    hand.legen(a, {0, 0});
    ASSERT_TRUE(gedrueckt);
    dialoge.jederEintrag = nullptr;
    EXPECT_FALSE(f1->spiel().akt());
    hand.loslassen(f1);
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("a1")}));
    EXPECT_EQ(b->pos(), heimB);
    EXPECT_TRUE(b->Visible());
    EXPECT_TRUE(b->Enabled());
    gtt brett = neuesGitter(8);
    for (int x = 0; x < 3; ++x) brett[x][0] = zelleBelegt;
    EXPECT_EQ(f1->spiel().gitter(), brett);
    EXPECT_EQ(f1->spiel().punkte(), 3);
    EXPECT_EQ(f1->spiel().weg(), 2);
    EXPECT_FALSE(f1->spiel().akt());
    EXPECT_FALSE(system->zeigerVerborgen);
    // The piece is dropped by a press and release of its own.
    klang->leeren();
    hand.legen(b, {0, 1});
    EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("a1")}));
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(f1->spiel().punkte(), 8);
}

// Other buttons neither pick a piece up nor drop it.
TEST_F(Greifen, nurDieLinkeTasteZaehlt) {
    teile* p = stein(0);
    const QPoint heim = p->pos();
    hand.druecken(f1, heim + THand::griff(p), Qt::RightButton);
    hand.bewegen(f1, hand.zelle({0, 0}) + THand::griff(p));
    hand.loslassen(f1, Qt::RightButton);
    EXPECT_EQ(p->pos(), heim);
    EXPECT_TRUE(p->Visible());
    EXPECT_TRUE(klaenge().isEmpty());
    // A right click in the middle of a drag leaves the drag as it is.
    hand.aufnehmen(p, hand.zelle({2, 2}));
    QTest::mouseClick(f1->windowHandle(), Qt::RightButton, {},
                      f1->mapFromGlobal(system->zeigerPos));
    EXPECT_TRUE(f1->spiel().isdown());
    hand.loslassen(f1);
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(f1->spiel().gitter()[2][2], zelleBelegt);
}

// The third drop of a deal brings the next deal after 200 ms.
TEST_F(Greifen, derDritteSteinBringtNach200msDenNaechstenSatz) {
    hand.legen(stein(0), {0, 0});
    hand.legen(stein(1), {1, 0});
    leiste.eintraege.clear();
    bool leerInDerPause = false;
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (e == schlaf(200))
            leerInDerPause = !stein(0)->Visible() && !stein(1)->Visible() && !stein(2)->Visible();
    };
    hand.legen(stein(2), {5, 0});
    EXPECT_TRUE(folgen({ereignis, schlaf(200)}));
    EXPECT_TRUE(leerInDerPause);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(stein(k)->Visible());
    EXPECT_EQ(f1->spiel().weg(), 3);
    EXPECT_NE(f1->spiel().merk(), 5);
}

// A drag step repaints the piece's old and new place, nothing else.
TEST_F(Greifen, einZiehschrittMaltNurDieAlteUndNeueStelle) {
    teile* p = stein(1);
    const QPoint g = THand::griff(p);
    hand.aufnehmen(p, p->pos() + QPoint(-40, 0));
    QCoreApplication::processEvents();
    QRegion gemalt;
    struct TZaehler : QObject {
        QRegion* r;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                auto* w = static_cast<QWidget*>(o);
                *r += static_cast<QPaintEvent*>(e)->region().translated(
                    w->mapTo(w->window(), QPoint()));
            }
            return false;
        }
    } zaehler;
    zaehler.r = &gemalt;
    std::vector<QWidget*> alle{f1};
    for (QWidget* w : f1->findChildren<QWidget*>()) alle.push_back(w);
    for (QWidget* w : alle) w->installEventFilter(&zaehler);
    const QRect alt = p->geometry();
    hand.bewegen(f1, p->pos() + g + QPoint(-1, 2));
    QCoreApplication::processEvents();
    for (QWidget* w : alle) w->removeEventFilter(&zaehler);
    const QRect neu = p->geometry();
    EXPECT_EQ(neu, alt.translated(-1, 2));
    EXPECT_FALSE(gemalt.isEmpty());
    EXPECT_EQ(gemalt, QRegion(alt).united(neu));
    hand.loslassen(f1);
}

} // namespace
