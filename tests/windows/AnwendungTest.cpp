// The application object: which windows it makes, in which order, and how they know each
// other.
#include "FensterFixture.h"
#include "Zeiger.h"
#include "controls/FarbButton.h"
#include "platform/bausteine/GrafikControl.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/dienste/Ressourcen.h"
#include "support/Taste.h"

namespace {

struct TBereich {
    int breite, hoehe;
    bool startet;
};
// Printed by its size: the bytes of a struct hold padding, which changes from build to build,
// and with it the names ctest gives the cases.
void PrintTo(const TBereich& b, std::ostream* os) {
    *os << b.breite << "x" << b.hoehe;
}

class AnwendungArbeitsbereich : public ::testing::TestWithParam<TBereich> {};

// The smallest work area the window fits into starts the game; a pixel less either way
// leaves only the message dialog.
TEST_P(AnwendungArbeitsbereich, kleinerAls1024x580WirdAbgewiesen) {
    const TBereich b = GetParam();
    TTestProgramm t(QRect(0, 0, b.breite, b.hoehe));
    EXPECT_EQ(t.erzeugt, b.startet);
    ASSERT_TRUE(t.anwendung->Form2());
    EXPECT_EQ(t.anwendung->Form2()->abreit, b.breite);
    EXPECT_EQ(t.anwendung->Form2()->ahoch, b.hoehe);
    EXPECT_EQ(t.anwendung->Form1() != nullptr, b.startet);
    EXPECT_EQ(t.anwendung->Form3() != nullptr, b.startet);
    EXPECT_EQ(t.anwendung->Form4() != nullptr, b.startet);
}

INSTANTIATE_TEST_SUITE_P(Groessen, AnwendungArbeitsbereich,
                         ::testing::Values(TBereich{1024, 580, true}, TBereich{1023, 580, false},
                                           TBereich{1024, 579, false}, TBereich{1920, 1040, true},
                                           TBereich{1000, 700, false}),
                         [](const ::testing::TestParamInfo<TBereich>& i) {
                             return std::to_string(i.param.breite) + "x" +
                                    std::to_string(i.param.hoehe);
                         });

TEST(Anwendung, jedesFensterKenntDieAnderen) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    TAnwendung& a = *t.anwendung;
    const TFensterBezug* alle[] = {a.Form1(), a.Form2(), a.Form3(), a.Form4()};
    for (const TFensterBezug* f : alle) {
        EXPECT_EQ(f->Form1, a.Form1());
        EXPECT_EQ(f->Form2, a.Form2());
        EXPECT_EQ(f->Form3, a.Form3());
        EXPECT_EQ(f->Form4, a.Form4());
    }
}

// The message dialog registers the cursors before any other window is made.
TEST(Anwendung, dieMeldungKommtZuerstMitDenZeigern) {
    TTestProgramm t(QRect(0, 0, 800, 600));
    for (int nr : {100, 99, 98, 97}) EXPECT_TRUE(t.umg().cursors.hat(nr)) << nr;
}

// Every window and every control with a cursor number of its own shows that cursor of the
// table, though the controls were made from their descriptions before it was filled. The
// secondary windows make their controls when first needed; here they are needed.
TEST(Anwendung, jedesFensterZeigtDieZeigerDerTabelle) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    TAnwendung& a = *t.anwendung;
    for (TForm* f : std::initializer_list<TForm*>{a.Form1(), a.Form2(), a.Form3(), a.Form4()}) {
        EXPECT_TRUE(gleicherZeiger(f->cursor(), t.umg().cursors.cursor(99)))
            << f->objectName().toStdString();
        if (auto* n = qobject_cast<TNebenfenster*>(f)) n->aufbauen();
        int gesehen = 0;
        for (TGraphicControl* g : f->findChildren<TGraphicControl*>()) {
            if (g->Cursor() == 0) continue;
            ++gesehen;
            EXPECT_TRUE(gleicherZeiger(g->cursor(), t.umg().cursors.cursor(g->Cursor())))
                << g->objectName().toStdString() << " " << g->Cursor() << ": "
                << zeigerText(g->cursor());
        }
        EXPECT_GT(gesehen, 0) << f->metaObject()->className();
    }
}

TEST(Anwendung, dieFensterGreifenNurAufDieEigenenOrdnerZu) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    EXPECT_TRUE(t.anwendung->Form1()->doku.startsWith(t.ordner.path()));
    EXPECT_EQ(t.anwendung->bestzeiten.oeff,
              t.ordner.path() + QStringLiteral("/oeffentlich/zelvor_.blt"));
}

// The main window's close ends the run: waits give up, the loop ends.
TEST(Anwendung, dasSchliessenDesHauptfenstersBeendetDenLauf) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    t.anwendung->Form1()->show();
    EXPECT_TRUE(t.anwendung->Form1()->Close());
    EXPECT_TRUE(t.umg().Terminated);
}

// ---- The secondary windows' controls: none at start, all of them at the first need ----

// What the player sees of a framed ground: the title strip's colour, the frame at the
// bottom left, below the strip, and the tile at a point of the ground.
void grundPruefen(QWidget* f, QRgb farbe, const char* kachel, QPoint wo) {
    const QImage bild = f->grab().toImage();
    EXPECT_EQ(bild.pixel(5, 20), farbe) << "title strip";
    EXPECT_EQ(bild.pixel(1, f->height() - 2), farbe) << "frame";
    const QImage k = ressourcen::bitmap(QLatin1String(kachel));
    ASSERT_FALSE(k.isNull()) << kachel;
    EXPECT_EQ(bild.pixel(wo), k.pixel(wo.x() % k.width(), wo.y() % k.height())) << kachel;
}

enum class TFensterWeg { endfrage, verloren, bestenliste };
struct TOrt {
    const char* name;
    QRect ort;
};
struct TBedarf {
    const char* name;
    TFensterWeg weg;
    QStringList kontrollen; // bottom to top
    std::vector<TOrt> orte;
    QString text;       // of Label1
    int textOben;       // Label1's top; 0: centred in the 40-pixel title strip
    bool textMittig;    // Label1 centred across the window
    QRgb farbe;         // of the title strip and the frame
    const char* kachel; // the ground's tile
    QPoint grund;       // a point of the ground, and the cursor shown there
    int grundZeiger;
};
void PrintTo(const TBedarf& b, std::ostream* os) {
    *os << b.name;
}

class AnwendungBedarf : public Fenster, public ::testing::WithParamInterface<TBedarf> {
protected:
    TNebenfenster* fenster(TFensterWeg w) const {
        switch (w) {
        case TFensterWeg::endfrage: return f2;
        case TFensterWeg::verloren: return f3;
        case TFensterWeg::bestenliste: return f4;
        }
        return nullptr;
    }
    void zeigen(TFensterWeg w) {
        switch (w) {
        case TFensterWeg::endfrage:
            f1->spiel().aufstellen({.lauf = true});
            f1->Close();
            break;
        case TFensterWeg::verloren: f1->holen(f3); break;
        case TFensterWeg::bestenliste: klicken(f1->best); break;
        }
    }
    void schliessen(TFensterWeg w) {
        switch (w) {
        case TFensterWeg::endfrage: f2->nein->Click(); break;
        case TFensterWeg::verloren: klicken(f3->aus); break;
        case TFensterWeg::bestenliste: klicken(f4->aus); break;
        }
    }
};

// Neither the start nor the slide-in makes a secondary window's controls; its first show
// makes all of them, placed, painted and answering as the window's description says, and
// still none of the other windows.
TEST_P(AnwendungBedarf, dieKontrollenKommenMitDemErstenZeigen) {
    const TBedarf& b = GetParam();
    einfahren();
    const TNebenfenster* neben[] = {f2, f3, f4};
    for (const TNebenfenster* f : neben)
        EXPECT_TRUE(kontrollen(f).isEmpty()) << f->metaObject()->className();
    EXPECT_EQ(f2->size(), QSize(364, 228));
    EXPECT_EQ(f3->size(), QSize(341, 140));
    EXPECT_EQ(f4->size(), QSize(650, 355));
    TNebenfenster* f = fenster(b.weg);
    bool gezeigt = false;
    imWarten(QStringLiteral("holen"), [&] {
        gezeigt = true;
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(kontrollen(f), b.kontrollen);
        for (const TOrt& o : b.orte) {
            const auto* w = f->findChild<QWidget*>(QLatin1String(o.name));
            ASSERT_TRUE(w) << o.name;
            EXPECT_EQ(w->geometry(), o.ort) << o.name;
            EXPECT_TRUE(w->isVisible()) << o.name;
        }
        EXPECT_EQ(f->hig->Picture.Bild.size(), f->size());
        const auto* l = f->findChild<TLabel*>(QStringLiteral("Label1"));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Caption(), b.text);
        EXPECT_EQ(l->y(), b.textOben ? b.textOben : (40 - l->height()) / 2);
        if (b.textMittig) {
            EXPECT_EQ(l->x(), (f->width() - l->width()) / 2);
        }
        grundPruefen(f, b.farbe, b.kachel, b.grund);
        const QCursor hand = zeigerBei(f, f->aus->geometry().center());
        EXPECT_TRUE(gleicherZeiger(hand, t.umg().cursors.cursor(100))) << zeigerText(hand);
        const QCursor grund = zeigerBei(f, b.grund);
        EXPECT_TRUE(gleicherZeiger(grund, t.umg().cursors.cursor(b.grundZeiger)))
            << zeigerText(grund);
        for (const TNebenfenster* ander : neben)
            EXPECT_TRUE(ander == f || kontrollen(ander).isEmpty())
                << ander->metaObject()->className();
        rausTakten();
        schliessen(b.weg);
    });
    zeigen(b.weg);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f1->isVisible());
}

const QStringList frage{"hig", "Label1", "Label2", "aus", "OK", "nein"};

INSTANTIATE_TEST_SUITE_P(
    ErsterBedarf, AnwendungBedarf,
    ::testing::Values(
        // Crimson, "beendet": the question whether to end the program.
        TBedarf{.name = "endfrage",
                .weg = TFensterWeg::endfrage,
                .kontrollen = frage,
                .orte = {{"hig", {0, 0, 364, 228}},
                         {"Label2", {0, 0, 364, 40}},
                         {"aus", {331, 8, 25, 25}},
                         {"OK", {54, 171, 100, 30}},
                         {"nein", {208, 171, 100, 30}}},
                .text = QStringLiteral("Soll das laufende Spiel wirklich\rbeendet werden?"),
                .textOben = 80,
                .textMittig = true,
                .farbe = qRgb(0xAF, 0x00, 0x6E),
                .kachel = "hig",
                .grund = {10, 215},
                .grundZeiger = 99},
        // A lost level: dark red on the red tile, the brown arrow; the text is the dialog's
        // own until a caller sets one.
        TBedarf{.name = "verloren",
                .weg = TFensterWeg::verloren,
                .kontrollen = {"hig", "Label2", "aus", "Label1"},
                .orte = {{"hig", {0, 0, 341, 140}},
                         {"Label2", {0, 0, 341, 40}},
                         {"aus", {303, 8, 25, 25}}},
                .text = QStringLiteral("Nichts geht mehr!"),
                .textOben = 66,
                .textMittig = true,
                .farbe = qRgb(0x80, 0x00, 0x20),
                .kachel = "higr",
                .grund = {10, 120},
                .grundZeiger = 98},
        // Before any game: no result in the title strip.
        TBedarf{.name = "bestenliste",
                .weg = TFensterWeg::bestenliste,
                .kontrollen = {"hig", "Label2", "aus", "Label1", "Panel1"},
                .orte = {{"hig", {0, 0, 650, 355}},
                         {"Label2", {0, 0, 650, 40}},
                         {"aus", {618, 7, 25, 25}},
                         {"Panel1", {25, 65, 600, 265}},
                         {"RichEdit1", {0, 0, 600, 265}}},
                .text = QString(),
                .textOben = 0,
                .textMittig = false,
                .farbe = qRgb(0x00, 0x00, 0x80),
                .kachel = "hig",
                .grund = {10, 50},
                .grundZeiger = 99}),
    [](const auto& info) { return std::string(info.param.name); });

// The best-times window's rows are there at its first show, with the title of the list.
TEST_F(AnwendungBedarf, dieBestenlisteZeigtBeimErstenMalIhreZeilen) {
    einfahren();
    imWarten(QStringLiteral("holen"), [&] {
        const auto* re = f4->findChild<TRichEdit*>(QStringLiteral("RichEdit1"));
        ASSERT_TRUE(re);
        const QStringList zeilen = re->toPlainText().split(u'\n');
        ASSERT_EQ(zeilen.size(), 17);
        EXPECT_EQ(zeilen[1], QStringLiteral("Schnellste Spieler"));
        EXPECT_EQ(zeilen[2], QStringLiteral("(Modus: leichter)"));
        klicken(f4->aus);
    });
    klicken(f1->best);
}

// On a screen too small the message dialog is all there is, and it too makes its controls
// only when it is shown: the start-up message centred, no buttons, violet.
TEST(Anwendung, dieMeldungMachtIhreKontrollenBeimZeigen) {
    TTestProgramm t(QRect(0, 0, 1000, 700));
    ASSERT_FALSE(t.erzeugt);
    TForm2* f2 = t.anwendung->Form2();
    EXPECT_TRUE(kontrollen(f2).isEmpty());
    bool gezeigt = false;
    t.umg().zeitleiste.imWarten = [&](const TZeitEintrag& e) {
        if (e.art != TZeitEintrag::TArt::schleife || gezeigt) return;
        gezeigt = true;
        EXPECT_EQ(kontrollen(f2), frage);
        const auto* l = f2->findChild<TLabel*>(QStringLiteral("Label1"));
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->Caption().startsWith(QStringLiteral("Die Bildschirmaufl\u00f6sung ist")));
        EXPECT_EQ(l->pos(), QPoint((364 - l->width()) / 2, 80));
        for (const char* knopf : {"OK", "nein"})
            EXPECT_FALSE(f2->findChild<QWidget*>(QLatin1String(knopf))->isVisible()) << knopf;
        grundPruefen(f2, qRgb(0x60, 0x48, 0xAC), "hig", {10, 215});
        taste(f2, Qt::Key_Escape);
    };
    t.anwendung->zuKleinMelden();
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(f2->isVisible());
}

} // namespace
