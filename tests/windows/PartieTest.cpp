// A seeded game end to end: the deals a game number gives, the score of drops and lines,
// the clock, the won level, and the end of the game.
#include "PartieFixture.h"
#include "storage/Bestzeiten.h"
#include "windows/Unit4.h"

#include <QGuiApplication>
#include <QWindow>
#include <map>

namespace {

// Game 12345 seeds level 1 with 12348; every deal of the level follows from that seed.
TEST_F(Partie, spiel12345GibtDieSaetzeUndFarbenDesGenerators) {
    starten();
    EXPECT_EQ(klaenge(), QStringList{QStringLiteral("joker")});
    modell::TZufall z{12348};
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    TSpieler sp(hand, dialoge, false);
    for (int gabe = 0; gabe < 6; ++gabe) {
        const modell::TGabe g = modell::geben(z, merk, ix);
        ASSERT_EQ(f1->spiel().merk(), g.satz) << gabe;
        ASSERT_EQ(t.umg().zufall.RandSeed, z.seed) << gabe;
        const auto s = modell::satz(g.satz);
        for (int k = 0; k < 3; ++k) {
            const modell::TForm fm = modell::form(QLatin1String(s[std::size_t(k)]));
            teile* p = stein(k);
            ASSERT_TRUE(p->Visible());
            EXPECT_EQ(p->size(), QSize(fm.w * 48, fm.s * 48)) << fm.name;
            const std::uint32_t farbe = modell::farben[std::size_t(g.farbe[std::size_t(k)])];
            EXPECT_EQ(std::uint32_t(p->Tag), farbe);
            // What the player sees in the middle of the piece's first cell.
            const QPoint mitte = p->pos() + THand::griff(p);
            EXPECT_EQ(pixel(mitte), getoent(block(1).pixel(24, 24), farbe)) << fm.name;
        }
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(sp.zug());
        ASSERT_FALSE(sp.abweichung);
        ASSERT_EQ(dialoge.levelenden, 0);
    }
}

struct TNummer {
    const char* name;
    const char* text; // in the game-number box at the start
    std::uint32_t seed;
    const char* gezeigt;
};
void PrintTo(const TNummer& n, std::ostream* os) {
    *os << n.name;
}
class PartieNummer : public Partie, public ::testing::WithParamInterface<TNummer> {};

// Level 1 of game g is dealt from the seed g + 3; the box shows the number it was read as.
TEST_P(PartieNummer, dieSpielnummerSaetDenErstenLevel) {
    const TNummer& n = GetParam();
    starten({}, QLatin1String(n.text));
    modell::TZufall z{n.seed};
    int merk = -1;
    std::array<int, 3> ix{255, 255, 255};
    const modell::TGabe g = modell::geben(z, merk, ix);
    EXPECT_EQ(f1->spiel().merk(), g.satz);
    EXPECT_EQ(f1->spiel().ix(), g.farbe);
    EXPECT_EQ(t.umg().zufall.RandSeed, z.seed);
    EXPECT_EQ(f1->Edit1->Text(), QLatin1String(n.gezeigt));
}

INSTANTIATE_TEST_SUITE_P(Faelle, PartieNummer,
                         ::testing::Values(TNummer{"spiel12345", "12345", 12348, "12345"},
                                           TNummer{"leer", "", 3, "0"},
                                           TNummer{"fuehrendeNullen", "00042", 45, "42"},
                                           TNummer{"hoechste", "99999", 100002, "99999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Partie, einLevelBeginntMitGesperrtenOptionenUndZiel) {
    starten();
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Neu")});
    EXPECT_EQ(f1->start->Colour(), TColor(0x008F99DE));
    EXPECT_EQ(f1->Edit1->Text(), QStringLiteral("12345"));
    EXPECT_FALSE(f1->Edit1->isEnabled());
    EXPECT_EQ(f1->Edit1->Color(), TColor(0x00FFC0C0));
    EXPECT_FALSE(f1->fbz->Visible());
    for (TRadio* r : {f1->Radio1, f1->Radio2, f1->Radio3, f1->Radio4, f1->Radio5, f1->Radio6,
                      f1->Radio7, f1->Radio8})
        EXPECT_FALSE(r->Enabled());
    EXPECT_EQ(f1->LabelR1->FontColor(), TColor(0x00EFEBEC)); // chosen
    EXPECT_EQ(f1->LabelR2->FontColor(), TColor(0x00FFA0CC));
    EXPECT_TRUE(f1->Label7->Visible());
    EXPECT_EQ(f1->Label7->Caption(), QStringLiteral("Mindestziel: 350"));
    EXPECT_TRUE(f1->ellg->Visible());
    EXPECT_EQ(f1->ellg->x(), f1->i1->x());
    EXPECT_TRUE(f1->Label3->Visible()); // the first start shows the hint
    EXPECT_FALSE(f1->wiederholen->Visible());
}

// Every cell of a drop is a point; the first drop starts the clock at 0.
TEST_F(Partie, einAblegenZaehltJedeZelleUndStartetDieUhr) {
    const TDateTime jetzt = 45000.25;
    t.umg().uhr.festsetzen(jetzt);
    starten();
    EXPECT_FALSE(f1->ispause());
    EXPECT_FALSE(f1->Timer2->laeuft());
    const modell::TForm fm = modell::form(formen()[2]);
    teile* p = stein(2);
    const std::uint32_t farbe = std::uint32_t(p->Tag);
    hand.legen(p, {0, 0});
    EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(f1->Label3->Visible());
    EXPECT_EQ(f1->spiel().punkte(), int(fm.zellen.size()));
    EXPECT_EQ(f1->pkt->Caption(), QString::number(fm.zellen.size()));
    EXPECT_EQ(f1->pkt->FontColor(), clBlack);
    for (const QPoint c : fm.zellen) {
        EXPECT_EQ(f1->spiel().gitter()[c.x()][c.y()], zelleBelegt);
        // The piece is drawn into its cells on the board.
        EXPECT_EQ(pixel(hand.zelle(c) + QPoint(24, 24)), getoent(block(1).pixel(24, 24), farbe));
    }
    EXPECT_EQ(klaenge(),
              (QStringList{QStringLiteral("joker"), QStringLiteral("down"), QStringLiteral("a1")}));
    EXPECT_EQ(f1->Timer2->Interval(), 1000);
    EXPECT_EQ(f1->Label2->Caption(), QStringLiteral("Zeit:  00:00:00  (Level 1)"));
    EXPECT_EQ(f1->Label2->x(), (1024 - f1->Label2->width()) / 2);
    EXPECT_TRUE(f1->spiel().durch());
    EXPECT_EQ(f4->ak, -1);
    // The clock counts on from the first drop.
    t.umg().uhr.festsetzen(jetzt + 65.4 / 86400);
    f1->Timer2->OnTimer();
    EXPECT_EQ(f1->Label2->Caption(), QStringLiteral("Zeit:  00:01:05  (Level 1)"));
    // A second drop leaves the running clock alone.
    const TDateTime start = f1->spiel().tdt();
    TSpieler sp(hand, dialoge, false);
    sp.brett.legen(fm, 0, 0);
    sp.punkte = f1->spiel().punkte();
    ASSERT_TRUE(sp.zug());
    EXPECT_EQ(f1->spiel().tdt(), start);
    EXPECT_FALSE(sp.abweichung);
}

// A full line shows hearts while "POW" plays, then goes black and scores twice the side.
TEST_F(Partie, eineVolleLinieZeigtHerzenUndZaehlt) {
    starten();
    TSpieler sp(hand, dialoge, true);
    // Drop by the model until a drop is predicted to clear a line.
    for (int n = 0; n < 40; ++n) {
        modell::TBrett probe = sp.brett;
        std::array<bool, 3> wartet{};
        for (std::size_t k = 0; k < 3; ++k) wartet[k] = f1->aoi[k]->Visible();
        const auto z = modell::guterZug(sp.brett, formen(), wartet);
        ASSERT_TRUE(z);
        const modell::TForm fm = modell::form(formen()[std::size_t(z->slot)]);
        const auto [zellen, linien] = probe.legen(fm, z->zelle.x(), z->zelle.y());
        if (linien == 0) {
            ASSERT_TRUE(sp.zug());
            continue;
        }
        // The cells the clearing empties: filled before it, empty after.
        std::vector<QPoint> weg;
        modell::TBrett vorher = sp.brett;
        for (const QPoint c : fm.zellen)
            vorher.z[std::size_t(z->zelle.x() + c.x())][std::size_t(z->zelle.y() + c.y())] = 1;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (vorher.z[std::size_t(x)][std::size_t(y)] &&
                    !probe.z[std::size_t(x)][std::size_t(y)])
                    weg.push_back({x, y});
        std::vector<QRgb> herzen;
        klang->beimSpielen = [&](const QString& n) {
            if (n != QStringLiteral("pow")) return;
            for (const QPoint c : weg) herzen.push_back(pixel(hand.zelle(c) + QPoint(23, 26)));
        };
        const int punkte = f1->spiel().punkte();
        leiste.eintraege.clear();
        klang->leeren();
        ASSERT_TRUE(sp.zug());
        EXPECT_FALSE(sp.abweichung);
        EXPECT_EQ(f1->spiel().punkte(), punkte + zellen + 16 * linien);
        EXPECT_EQ(klaenge(), (QStringList{QStringLiteral("down"), QStringLiteral("a1"),
                                          QStringLiteral("pow")}));
        EXPECT_TRUE(folgen({ton("a1"), ereignis, schlaf(200), ton("pow"), ereignis, schlaf(333)}));
        // The red heart in the middle of every cleared cell, then black.
        const QRgb rot = ressourcen::bitmap(QStringLiteral("sb")).pixel(22, 25);
        ASSERT_EQ(herzen.size(), weg.size());
        for (QRgb h : herzen) EXPECT_EQ(h, rot);
        for (const QPoint c : weg) EXPECT_EQ(pixel(hand.zelle(c) + QPoint(23, 26)), qRgb(0, 0, 0));
        return;
    }
    FAIL() << "no line in 40 drops";
}

// The drop that reaches the target wins at once: the empty cells take the title colour,
// "OK" follows 150 ms later, the time goes into the best times, and after the dialog the
// next level starts 200 ms later on an empty board.
TEST_F(Partie, dasZielGewinntDenLevelUndDerNaechsteBeginntLeer) {
    t.umg().uhr.festsetzen(45000.5);
    starten();
    TSpieler sp(hand, dialoge, true);
    QString text;
    int zeiger = 0;
    QRgb leereZelle = 0;
    std::vector<QPoint> leer;
    std::array<int, 3> ixVorher{};
    dialoge.beimLevelende = [&] {
        text = f3->Label1->Caption();
        zeiger = f3->hig->Cursor();
        EXPECT_EQ(f3->Label1->FontColor(), clWhite);
        EXPECT_EQ(f3->Label2->Caption(), QStringLiteral("     Zelvor "));
        const QImage bild = f3->grab().toImage();
        EXPECT_EQ(bild.pixel(5, 20), qRgb(0x40, 0x00, 0x80));
        const QImage kachel = ressourcen::bitmap(QStringLiteral("hig"));
        EXPECT_EQ(bild.pixel(10, 130), kachel.pixel(10, 130 % kachel.height()));
        klang->leeren();
        ixVorher = f1->spiel().ix();
        EXPECT_FALSE(f1->start->isVisible());
        EXPECT_FALSE(f1->Timer2->laeuft());
        EXPECT_EQ(f1->spiel().level(), 2);
        EXPECT_EQ(f1->spiel().punkte(), 0);
        EXPECT_TRUE(f1->spiel().fertig());
        for (int x = 0; x < 8 && leer.empty(); ++x)
            for (int y = 0; y < 8 && leer.empty(); ++y)
                if (f1->spiel().gitter()[x][y] == zelleLeer) leer.push_back({x, y});
        // The snapshot over the game area shows the painted board.
        if (!leer.empty())
            leereZelle =
                f1->alles->Picture.Bild.pixel(hand.zelle(leer[0]) + QPoint(24, 24) - QPoint(0, 40));
    };
    bool neueGabeNachPause = false;
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (e == schlaf(200) && dialoge.levelenden == 1 && !f1->aoi[0]->Visible())
            neueGabeNachPause =
                f1->spiel().lauf() && f1->spiel().level() == 2 && f1->spiel().punkte() == 0;
    };
    int vorher = 0;
    while (dialoge.levelenden == 0 && f1->spiel().lauf()) {
        vorher = f1->spiel().punkte();
        leiste.eintraege.clear();
        klang->leeren();
        ASSERT_TRUE(sp.zug());
        ASSERT_FALSE(f1->spiel().endeda());
    }
    EXPECT_GE(vorher, 0);
    EXPECT_LT(vorher, 350);
    EXPECT_EQ(text, QStringLiteral("Level 1 geschafft"));
    EXPECT_EQ(zeiger, 99);
    ASSERT_FALSE(leer.empty());
    EXPECT_EQ(leereZelle, qRgb(96, 72, 172));
    EXPECT_TRUE(folgen({schlaf(150), ton("ok"), runde("holen")}));
    // The close picture cuts "OK" off and cheers.
    ASSERT_GE(klang->aufrufe.size(), 2u);
    EXPECT_TRUE(klang->aufrufe[0].stopp);
    EXPECT_EQ(klang->aufrufe[1].name, QStringLiteral("joker"));
    EXPECT_TRUE(neueGabeNachPause);
    // A won level brings neither the repeat button nor the blinking highlight back.
    EXPECT_FALSE(f1->wiederholen->isVisible());
    EXPECT_FALSE(f1->Timer1->laeuft());
    // Level 2 on an empty board, the first set dealt from the seed of level 2.
    EXPECT_TRUE(f1->spiel().lauf());
    EXPECT_FALSE(f1->spiel().fertig());
    EXPECT_EQ(f1->spiel().level(), 2);
    EXPECT_EQ(f1->spiel().punkte(), 0);
    EXPECT_EQ(f1->pkt->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(8));
    EXPECT_EQ(pixel(hand.zelle(leer[0]) + QPoint(24, 24)), qRgb(0, 0, 0));
    // Level 2 of game 12345 is dealt from 12351, the colours going on from the last deal's.
    modell::TZufall z{12345 + 6};
    int merk = -1;
    const modell::TGabe g = modell::geben(z, merk, ixVorher);
    EXPECT_EQ(f1->spiel().merk(), g.satz);
    EXPECT_EQ(f1->spiel().ix(), g.farbe);
    EXPECT_EQ(t.umg().zufall.RandSeed, z.seed);
    EXPECT_EQ(f1->Label7->Caption(), QStringLiteral("Mindestziel: 360"));
    EXPECT_EQ(f1->ellg->x(), f1->i2->x());
    EXPECT_TRUE(f1->start->isVisible());
    EXPECT_FALSE(f1->alles->isVisible());
    EXPECT_FALSE(f1->Radio1->Enabled()); // the panel stays locked between levels
    EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software"));
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(stein(s)->Visible());
    // The best times hold the level's time under the player's name.
    EXPECT_EQ(f4->ak, 0);
    EXPECT_TRUE(f4->BL[0].startsWith(QStringLiteral("00:00:00  ")));
    EXPECT_TRUE(f4->BL[0].contains(QStringLiteral("spieler ")));
    EXPECT_EQ(f4->Label1->FontColor(), TColor(0x00FFCECE)); // pale blue
}

// Every level after a won one begins with a whole set: two drops leave one piece waiting
// and deal nothing new; the third deals the next set, as the model deals it.
TEST_F(Partie, nachEinemGewonnenenLevelHaeltDerErsteSatzDreiZuege) {
    starten();
    TSpieler sp(hand, dialoge, true);
    int wartendBeimSieg = 0;
    dialoge.beimLevelende = [&] {
        for (int k = 0; k < 3; ++k) wartendBeimSieg += stein(k)->Visible() ? 1 : 0;
    };
    int geprueft = 0;
    int level = 1;
    while (f1->spiel().lauf() && !f1->spiel().endeda()) {
        ASSERT_TRUE(sp.zug());
        if (!f1->spiel().lauf() || f1->spiel().level() == level) continue;
        level = f1->spiel().level();
        const int merk = f1->spiel().merk();
        const std::uint32_t seed = t.umg().zufall.RandSeed;
        std::array<int, 3> ix = f1->spiel().ix();
        for (int zug = 1; zug <= 2; ++zug) {
            ASSERT_TRUE(sp.zug());
            ASSERT_EQ(f1->spiel().level(), level);
            int wartend = 0;
            for (int k = 0; k < 3; ++k) wartend += stein(k)->Visible() ? 1 : 0;
            EXPECT_EQ(wartend, 3 - zug) << "level " << level << ", drop " << zug;
            EXPECT_EQ(f1->spiel().merk(), merk) << "level " << level << ", drop " << zug;
            EXPECT_EQ(t.umg().zufall.RandSeed, seed) << "level " << level << ", drop " << zug;
        }
        ASSERT_TRUE(sp.zug());
        modell::TZufall z{seed};
        int m = merk;
        const modell::TGabe g = modell::geben(z, m, ix);
        EXPECT_EQ(f1->spiel().merk(), g.satz) << "level " << level;
        EXPECT_EQ(f1->spiel().ix(), g.farbe) << "level " << level;
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(stein(k)->Visible()) << "level " << level;
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 4);
    // Some level was won with pieces of its set still waiting, which a set carried over
    // would have shortened.
    EXPECT_GT(wartendBeimSieg, 0);
}

struct TKomplett {
    const char* name;
    TWahl wahl;
    const char* titel;
    TColor titelFarbe;
    const char* kachel;
};
void PrintTo(const TKomplett& k, std::ostream* os) {
    *os << k.name;
}
class PartieKomplett : public Partie, public ::testing::WithParamInterface<TKomplett> {};

// The last level won: "Spiel komplett" with "ENDE" and the celebration, then an idle program
// at level 1 with score 0, the panel open again.
TEST_P(PartieKomplett, derLetzteLevelBeendetDasSpiel) {
    const TKomplett& k = GetParam();
    waehlen(k.wahl);
    // The idle row of level pictures, 1 ... 5 without a marker, as the game ends with it.
    std::vector<QImage> reihe;
    for (TImage* i : {f1->i1, f1->i2, f1->i3, f1->i4, f1->i5}) reihe.push_back(i->Picture.Bild);
    hand.klicken(f1->start);
    const int levelmax = k.wahl.zehn ? 10 : 5;
    TSpieler sp(hand, dialoge, true);
    bool gesehen = false;
    int gewonnen = 0;
    // Every dialog before the last has the plain look of a won level.
    const auto geschafft = [&] {
        ++gewonnen;
        EXPECT_EQ(f3->Label1->Caption(),
                  QStringLiteral("Level %1 geschafft").arg(f1->spiel().level() - 1));
        EXPECT_EQ(f3->Label2->Caption(), QStringLiteral("     Zelvor "));
        for (TGraphicControl* c :
             std::initializer_list<TGraphicControl*>{f3->hig, f3->Label1, f3->Label2})
            EXPECT_EQ(c->Cursor(), 99) << c->objectName().toStdString();
        EXPECT_EQ(f3->Label1->FontColor(), clWhite);
        const QImage bild = f3->grab().toImage();
        EXPECT_EQ(bild.pixel(5, 20), qRgb(0x40, 0x00, 0x80)) << gewonnen;
        const QImage kachel = ressourcen::bitmap(QStringLiteral("hig"));
        EXPECT_EQ(bild.pixel(10, 130), kachel.pixel(10, 130 % kachel.height())) << gewonnen;
        EXPECT_FALSE(f1->spiel().komplett());
    };
    // Every level shows its own target while it runs, the last one too.
    std::map<int, QString> ziele;
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (e == ton("down") && f1->spiel().lauf() && f1->Label7->Visible())
            ziele.emplace(f1->spiel().level(), f1->Label7->Caption());
    };
    dialoge.beimLevelende = [&] {
        if (f1->spiel().level() <= levelmax) return geschafft();
        gesehen = true;
        EXPECT_EQ(f3->Label1->Caption(), QStringLiteral("Spiel komplett"));
        EXPECT_EQ(f3->Label2->Caption(), QLatin1String(k.titel));
        EXPECT_EQ(f3->hig->Cursor(), 97);
        EXPECT_EQ(f3->Label1->FontColor(), clBlack);
        const QImage bild = f3->grab().toImage();
        EXPECT_EQ(bild.pixel(5, 20), alsQRgb(k.titelFarbe));
        const QImage kachel = ressourcen::bitmap(QLatin1String(k.kachel));
        EXPECT_EQ(bild.pixel(10, 130), kachel.pixel(10 % kachel.width(), 130 % kachel.height()));
        EXPECT_TRUE(f1->spiel().komplett());
        EXPECT_EQ(f1->Timer1->Interval(), 100);
        // The celebration: the star shows every second tick away from the dialog, the text
        // blinks every fourth.
        const QRect dialog(f3->pos() - f1->pos(), f3->size());
        for (int tick = 1; tick <= 8; ++tick) {
            f1->Timer1->OnTimer();
            EXPECT_EQ(f1->stern->isVisible(), tick % 2 == 1) << tick;
            if (f1->stern->isVisible()) {
                EXPECT_FALSE(f1->stern->geometry().intersects(dialog)) << tick;
                EXPECT_TRUE(QRect(0, 0, 1024, 580).contains(f1->stern->geometry()));
            }
            EXPECT_EQ(f3->Label1->Visible(), tick < 4 || tick >= 8) << tick;
        }
    };
    const int zuege = sp.spielen();
    EXPECT_FALSE(sp.abweichung);
    EXPECT_GT(zuege, 100);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(gewonnen, levelmax - 1);
    EXPECT_EQ(dialoge.levelenden, levelmax);
    for (int l = 1; l <= levelmax; ++l)
        EXPECT_EQ(ziele[l], QStringLiteral("Mindestziel: %1")
                                .arg(modell::ziel(l, k.wahl.seite, k.wahl.leichter, levelmax)))
            << "level " << l;
    EXPECT_TRUE(folgen({schlaf(150), ton("ende"), runde("holen")}));
    const QStringList kl = klaenge();
    EXPECT_EQ(kl.mid(kl.indexOf(QStringLiteral("ende"))),
              (QStringList{QStringLiteral("ende"), QStringLiteral("tst")}));
    // Idle: level 1, score 0, empty board, no pieces, the panel open.
    EXPECT_FALSE(f1->spiel().lauf());
    EXPECT_EQ(f1->spiel().level(), 1);
    EXPECT_EQ(f1->spiel().punkte(), 0);
    EXPECT_EQ(f1->pkt->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f1->spiel().gitter(), neuesGitter(k.wahl.seite));
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(stein(s)->Visible());
    EXPECT_FALSE(f1->Label7->Visible());
    EXPECT_FALSE(f1->ellg->Visible());
    EXPECT_FALSE(f1->stern->isVisible());
    EXPECT_FALSE(f1->Timer1->laeuft());
    EXPECT_TRUE(f3->Label1->Visible());
    EXPECT_EQ(f1->start->Words(), QStringList{QStringLiteral("Start")});
    EXPECT_TRUE(f1->Radio1->Enabled());
    EXPECT_TRUE(f1->Edit1->isEnabled());
    EXPECT_EQ(f1->Label4->FontColor(), clWhite);
    EXPECT_EQ(f1->LabelR8->FontColor(), k.wahl.zehn ? TColor(0x0000FFFF) : clWhite);
    // The row shows levels 1 ... 5 without a marker.
    std::size_t r = 0;
    for (TImage* i : {f1->i1, f1->i2, f1->i3, f1->i4, f1->i5})
        EXPECT_EQ(i->Picture.Bild, reihe[r++]);
    EXPECT_EQ(f1->Label2->Caption().left(12), QStringLiteral("QMZ-Software"));
    EXPECT_TRUE(f1->spiel().komplett());
    EXPECT_TRUE(f1->best->isVisible());
    // Every level of the game went into the best times of its mode.
    const int erster = k.wahl.leichter ? 0 : 10;
    for (int l = 0; l < levelmax; ++l)
        EXPECT_FALSE(f4->BL[erster + l].startsWith(QStringLiteral("00:00:00  00.00.0000")));
}

INSTANTIATE_TEST_SUITE_P(
    Spiele, PartieKomplett,
    ::testing::Values(
        TKomplett{"fuenfLeichter", {8, true, false, true}, "     Zelvor (5)", 0x00999900, "higg"},
        TKomplett{"zehnAnstrengend10x10",
                  {10, false, true, false},
                  "     Zelvor (10)",
                  0x00008000,
                  "higb"}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc in the "Spiel komplett" dialog ends the program at once: the game is over, nothing
// is left to ask about.
TEST_F(Partie, escImDialogSpielKomplettBeendetOhneFrage) {
    starten();
    TSpieler sp(hand, dialoge, true);
    dialoge.antwort = [] { return false; };
    dialoge.levelendeOffen = true;
    // Every round of the slide out is one tick of the animation timer.
    dialoge.jederEintrag = [&](const TZeitEintrag& e) {
        if (e == runde("raus") && f1->Timer1->laeuft()) f1->Timer1->OnTimer();
    };
    bool gedrueckt = false;
    dialoge.beimLevelende = [&] {
        if (f1->spiel().level() <= f1->spiel().levelmax()) {
            hand.klicken(f3->aus);
            return;
        }
        ASSERT_EQ(f3->Label1->Caption(), QStringLiteral("Spiel komplett"));
        // The player waits until the dialog has the focus. The key goes to the window with
        // the focus, as the desktop sends it, and on to whichever of its controls has it.
        const bool fokus = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == f3->windowHandle(); }, 1000);
        EXPECT_TRUE(fokus);
        if (!fokus) {
            hand.klicken(f3->aus);
            return;
        }
        gedrueckt = true;
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    };
    sp.spielen();
    EXPECT_TRUE(gedrueckt);
    EXPECT_EQ(dialoge.fragen, 0);
    EXPECT_FALSE(f2->isVisible());
    EXPECT_FALSE(f1->isVisible());
    EXPECT_TRUE(t.umg().Terminated);
}

// A new game after a complete one asks again before it is closed.
TEST_F(Partie, nachEinemKomplettenSpielFragtDasSchliessenWieder) {
    starten();
    TSpieler sp(hand, dialoge, true);
    sp.spielen();
    ASSERT_FALSE(f1->spiel().lauf());
    ASSERT_EQ(f1->spiel().level(), 1);
    hand.klicken(f1->start);
    ASSERT_TRUE(f1->spiel().lauf());
    EXPECT_FALSE(f1->spiel().komplett());
    dialoge.antwort = [] { return false; };
    EXPECT_FALSE(f1->Close());
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_TRUE(f1->isVisible());
    EXPECT_EQ(f2->Label1->Caption(),
              QStringLiteral("Soll das laufende Spiel wirklich\rbeendet werden?"));
}

} // namespace
