/*
 * Drives TRadio buttons on a shown window and judges them in three ways: by the checked state, by
 * the pixels grabbed from the window and by the senders that OnChange reported. The fixture builds
 * each button in a fixed order of calls, so that its setup reports nothing and the list of reports
 * holds just what a test did. The first tests cover the colour tables and the drawing made from
 * them; the later ones cover groups, where a button's check can uncheck another one, with the
 * variants locked, open and group 0. Since an unchecked neighbour loses its check silently, most
 * group tests compare the states and the reports together.
 */
#include "controls/Radio.h"
#include "Pixel.h"
#include "support/Nachfolger.h"

#include <QTest>
#include <vector>

namespace {

class Radio : public FensterTest {
protected:
    // Every button stands 20 pixels right of the one before, so the 12 pixel wide buttons never
    // overlap and bildVon shows one alone: the third starts at x = 10 + 20 * 2 = 50.
    TRadio* knopf(std::uint16_t gruppe, bool an, bool sperre = false) {
        auto* r = new TRadio(form.get());
        r->move(10 + 20 * int(alle.size()), 10);
        r->setcheck(an); // before the group, so it leaves the group's member alone
        r->setindex(gruppe);
        r->setGroupLock(sperre);
        r->setPunkt(TRadioColor::trcOrange);
        // Set after the check and the group, since a new button starts checked and setcheck(false)
        // above would otherwise be reported as a change.
        r->OnChange = [this](QObject* s) { meldungen.push_back(s); };
        // The window is already visible, and Qt keeps a child added later hidden until it is shown
        // itself; without this the grab would hold only the green ground.
        r->show();
        alle.push_back(r);
        return r;
    }

    // Clicks near the middle of the 12 x 12 button, with press and release.
    void klick(TRadio* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, 6)); }

    // In order of creation; its size gives the next button's place.
    std::vector<TRadio*> alle;
    // The senders in the order of their reports, so a test can check who reported and how often.
    std::vector<QObject*> meldungen;
};

// The pixel of the point at (row, column) of its picture, on the button.
std::tuple<int, int, int> punktPixel(const QImage& b, int zeile, int spalte) {
    // The point's 8 x 8 picture lies 2 pixels in from the left and the top. The row comes first
    // here but x comes first in rgb: row 1, column 2 is the button's pixel x = 4, y = 3.
    return rgb(b, 2 + spalte, 2 + zeile);
}

// The tables hold three bytes a pixel without padding between rows, so a pixel starts at (row *
// width + column) * 3. For row 2, pixel 3 of the 12 wide ring that is 27 * 3 = 81, with blue at
// 81, green at 82 and red at 83.
TEST(RadioTabellen, vorlagenSindBlauGruenRotAbgelegt) {
    // Row 2, pixel 3 is EDEDEE: red ED, green ED, blue EE.
    EXPECT_EQ(TRadio::bld[(2 * 12 + 3) * 3 + 0], 0xEE);
    EXPECT_EQ(TRadio::bld[(2 * 12 + 3) * 3 + 1], 0xED);
    EXPECT_EQ(TRadio::bld[(2 * 12 + 3) * 3 + 2], 0xED);
    // Row 0 starts with the see-through yellow: blue 0, green and red FF.
    EXPECT_EQ(TRadio::bld[0], 0x00);
    EXPECT_EQ(TRadio::bld[1], 0xFF);
    EXPECT_EQ(TRadio::bld[2], 0xFF);
    // The entries of hll are byte offsets into bld, each at a pixel's blue byte, not pixel
    // numbers.
    for (std::uint16_t o : TRadio::hll) {
        EXPECT_EQ(TRadio::bld[o + 2], 0xB9) << o;
        EXPECT_EQ(TRadio::bld[o + 1], 0xBA) << o;
    }
    // The point's table is 8 pixels wide, so its row factor is 8 instead of 12.
    EXPECT_EQ(TRadio::pkt[(2 * 8 + 2) * 3], 255);
    EXPECT_EQ(TRadio::pkt[(7 * 8 + 3) * 3 + 1], 198);
}

TEST_F(Radio, einNeuerKnopfIstGewaehltBlauOhneGruppeAufHellemGrund) {
    TRadio r(form.get());
    EXPECT_TRUE(r.Checked());
    EXPECT_EQ(r.GroupIndex(), 0);
    EXPECT_FALSE(r.GroupLock());
    EXPECT_TRUE(r.BrightGround());
    EXPECT_EQ(r.PointColor(), TRadioColor::trcBlue);
    EXPECT_EQ(r.size(), QSize(12, 12));
    // The size is fixed: a resize from outside must leave the button at 12 x 12.
    r.resize(30, 40);
    EXPECT_EQ(r.size(), QSize(12, 12));
}

TEST_F(Radio, ringUndPunktWerdenAusDenTabellenGezeichnet) {
    TRadio* r = knopf(0, true);
    const QImage i = bildVon(r);
    // Yellow corners show the window, the ring its own greys, the point in the middle.
    EXPECT_EQ(i.pixel(0, 0), grund);
    EXPECT_EQ(i.pixel(11, 11), grund);
    EXPECT_EQ(rgb(i, 4, 0), std::make_tuple(0x71, 0x72, 0x72));
    EXPECT_EQ(rgb(i, 11, 6), std::make_tuple(0x88, 0x89, 0x89));
    EXPECT_EQ(rgb(i, 3, 0), std::make_tuple(0xB9, 0xBA, 0xBA));
    EXPECT_EQ(punktPixel(i, 2, 2), std::make_tuple(252, 185, 0));
    EXPECT_EQ(punktPixel(i, 1, 2), std::make_tuple(154, 113, 0));
    // The point's own black corners let the ring through.
    EXPECT_EQ(punktPixel(i, 0, 0), std::make_tuple(0xC3, 0xC3, 0xC3));

    // Without the check the same place shows the ring's own middle instead of the point.
    r->setcheck(false);
    const QImage aus = bildVon(r);
    EXPECT_EQ(punktPixel(aus, 2, 2), std::make_tuple(0xCB, 0xCF, 0xD5));
}

// Each channel is the grey times the colour's full value divided by 255, rounded down. Grey 255
// gives the colour itself; grey 156 with a channel of 135 gives 156 * 135 / 255 = 82.58, so 82.
TEST_F(Radio, jedePunktfarbeSkaliertDieGrautoene) {
    struct Fall {
        TRadioColor farbe;
        std::tuple<int, int, int> bei255, bei156;
    };
    const Fall faelle[] = {
        {TRadioColor::trcRed, {255, 135, 135}, {156, 82, 82}},
        {TRadioColor::trcBlue, {140, 150, 255}, {85, 91, 156}},
        {TRadioColor::trcGreen, {140, 250, 140}, {85, 152, 85}},
        {TRadioColor::trcYellow, {255, 255, 30}, {156, 156, 18}},
        {TRadioColor::trcFuchsia, {255, 150, 255}, {156, 91, 156}},
        {TRadioColor::trcOrange, {252, 185, 0}, {154, 113, 0}},
    };
    TRadio* r = knopf(0, true);
    for (const Fall& f : faelle) {
        r->setPunkt(f.farbe);
        EXPECT_EQ(r->PointColor(), f.farbe);
        const QImage i = bildVon(r);
        EXPECT_EQ(punktPixel(i, 2, 2), f.bei255) << int(f.farbe);
        EXPECT_EQ(punktPixel(i, 1, 2), f.bei156) << int(f.farbe);
    }
}

TEST_F(Radio, gesperrtZeigtDenGrauenPunkt) {
    TRadio* r = knopf(0, true);
    // While disabled the point shows the table's greys unscaled, whatever colour is chosen.
    r->SetEnabled(false);
    QImage i = bildVon(r);
    EXPECT_EQ(punktPixel(i, 2, 2), std::make_tuple(255, 255, 255));
    EXPECT_EQ(punktPixel(i, 1, 2), std::make_tuple(156, 156, 156));
    // A colour chosen while disabled shows once enabled again.
    r->setPunkt(TRadioColor::trcGreen);
    EXPECT_EQ(punktPixel(bildVon(r), 2, 2), std::make_tuple(255, 255, 255));
    r->SetEnabled(true);
    EXPECT_EQ(punktPixel(bildVon(r), 2, 2), std::make_tuple(140, 250, 140));
    r->setPunkt(TRadioColor::trcOrange);
    // Qt's own setEnabled must change the picture just as SetEnabled does above.
    r->setEnabled(false);
    EXPECT_EQ(punktPixel(bildVon(r), 2, 2), std::make_tuple(255, 255, 255));
    r->setEnabled(true);
    EXPECT_EQ(punktPixel(bildVon(r), 2, 2), std::make_tuple(252, 185, 0));
}

TEST_F(Radio, einGesperrterKnopfNimmtKeineKlicks) {
    TRadio* r = knopf(0, false);
    r->SetEnabled(false);
    klick(r);
    EXPECT_FALSE(r->Checked());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Radio, dunklerGrundAendertNurDieKantenDiesesKnopfs) {
    TRadio* dunkel = knopf(0, false);
    TRadio* hell = knopf(0, false);
    // The tables are static and serve every button, so the dark edges must not show up on the
    // second button, which is drawn after this call.
    dunkel->sethell(false);
    const QImage d = bildVon(dunkel), h = bildVon(hell);
    const std::pair<int, int> ecken[] = {{3, 0}, {8, 0},  {0, 3},  {11, 3},
                                         {0, 8}, {11, 8}, {3, 11}, {8, 11}};
    for (auto [x, y] : ecken) {
        EXPECT_EQ(rgb(d, x, y), std::make_tuple(113, 113, 113)) << x << "," << y;
        EXPECT_EQ(rgb(h, x, y), std::make_tuple(0xB9, 0xBA, 0xBA)) << x << "," << y;
    }
    // Everything else of the ring stays.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            bool ecke = false;
            for (auto [ex, ey] : ecken) ecke |= ex == x && ey == y;
            if (!ecke) {
                EXPECT_EQ(d.pixel(x, y), h.pixel(x, y)) << x << "," << y;
            }
        }
    // Going back to bright writes an even grey of 185, while the table has 185, 186, 186 there, so
    // these pixels end one step away from those of a button that was never dark.
    dunkel->sethell(true);
    EXPECT_EQ(rgb(bildVon(dunkel), 3, 0), std::make_tuple(185, 185, 185));
}

// The click on b also unchecks a, but a stays silent; a handler learns of the change only through
// the newly checked member.
TEST_F(Radio, eineGesperrteGruppeMeldetNurDasNeueMitglied) {
    TRadio* a = knopf(1, true, true);
    TRadio* b = knopf(1, false, true);
    TRadio* c = knopf(1, false, true);
    klick(b);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(c->Checked());
    EXPECT_EQ(meldungen, std::vector<QObject*>{b});
    EXPECT_EQ(rgb(bildVon(a), 4, 4), std::make_tuple(0xCB, 0xCF, 0xD5));
    EXPECT_EQ(punktPixel(bildVon(b), 2, 2), std::make_tuple(252, 185, 0));

    // The checked member of a locked group stays, by click or in code.
    klick(b);
    // The refused change must not be reported either, hence still one report below.
    b->setcheck(false);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(meldungen.size(), 1u);
    // Checking another in code follows the same rule.
    c->setcheck(true);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(meldungen, (std::vector<QObject*>{b, c}));
}

// Without the lock a second click unchecks the member, and that is reported too, so b appears
// twice and a never does.
TEST_F(Radio, eineOffeneGruppeKannOhneGewaehltenEnden) {
    TRadio* a = knopf(2, true);
    TRadio* b = knopf(2, false);
    klick(b);
    EXPECT_FALSE(a->Checked());
    klick(b);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(meldungen, (std::vector<QObject*>{b, b}));
}

// Group 0 ignores both other buttons and the lock: einzeln is locked and still goes on, off, on
// with three clicks, each one reported.
TEST_F(Radio, gruppeNullIstEinEigenstaendigerSchalter) {
    TRadio* einzeln = knopf(0, false, true);
    TRadio* andere = knopf(0, true);
    klick(einzeln);
    klick(einzeln);
    klick(einzeln);
    EXPECT_TRUE(einzeln->Checked());
    EXPECT_TRUE(andere->Checked());
    EXPECT_EQ(meldungen.size(), 3u);
    // A quick second click is a double click: it toggles only once.
    meldungen.clear();
    // It is checked at this point, so one toggle ends unchecked with one report; a second toggle
    // would end checked with two.
    klick(einzeln);
    QTest::mouseDClick(einzeln, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(einzeln, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(einzeln->Checked());
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(Radio, derWechselInGruppeNullBeruehrtNiemanden) {
    TRadio* a = knopf(3, true);
    TRadio* b = knopf(3, false);
    // The check goes to b and back to a first, so that a is the group's current member when it
    // leaves.
    b->setcheck(true);
    ASSERT_FALSE(a->Checked());
    a->setcheck(true);
    ASSERT_FALSE(b->Checked());
    meldungen.clear();
    a->setindex(0);
    b->setcheck(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(meldungen, std::vector<QObject*>{b});
}

TEST_F(Radio, einVerschobenerGewaehlterKnopfHebtDasMitgliedDerAnderenGruppeAuf) {
    TRadio* eins = knopf(1, true);
    TRadio* zwei = knopf(2, true);
    TRadio* zweiB = knopf(2, false);
    meldungen.clear();
    // The newcomer keeps its check and the member already there loses it; neither side reports, as
    // no button was checked by a click or by setcheck.
    eins->setindex(2);
    EXPECT_TRUE(eins->Checked());
    EXPECT_FALSE(zwei->Checked());
    EXPECT_FALSE(zweiB->Checked());
    EXPECT_TRUE(meldungen.empty());
    // An unchecked button changes groups without touching anyone.
    zwei->setindex(1);
    zwei->setindex(2);
    EXPECT_TRUE(eins->Checked());
}

TEST_F(Radio, einNeuerKnopfUebernimmtSeineGruppe) {
    TRadio* alt = knopf(4, true, true);
    auto* neu = new TRadio(form.get());
    // A new button is checked from the start, so joining is enough to take the check from alt,
    // even in a locked group.
    neu->setindex(4);
    EXPECT_TRUE(neu->Checked());
    EXPECT_FALSE(alt->Checked());
}

TEST_F(Radio, gruppenGeltenJeBesitzer) {
    TRadio* hier = knopf(1, true);
    // A second owner inside the same window. As a local it is destroyed before the form, taking
    // dort with it, and Qt then removes it from the form's children.
    QWidget anderer(form.get());
    auto* dort = new TRadio(&anderer);
    dort->setindex(1);
    EXPECT_TRUE(hier->Checked());
    EXPECT_TRUE(dort->Checked());
}

TEST_F(Radio, keineAenderungsereignisseWaehrendDasFensterEntsteht) {
    // While this flag is set the group rules still apply, as a loses its check to b, but no change
    // is reported.
    form->wirdGeladen = true;
    TRadio* a = knopf(1, true, true);
    TRadio* b = knopf(1, false, true);
    TRadio* c = knopf(0, false);
    b->setcheck(true);
    c->setcheck(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(meldungen.empty());
    form->wirdGeladen = false;
    c->setcheck(false);
    EXPECT_EQ(meldungen, std::vector<QObject*>{c});
}

TEST_F(Radio, klickErreichtAuchOnClick) {
    TRadio* r = knopf(0, false);
    int klicks = 0;
    // Counts only calls that name the button itself as the sender.
    r->OnClick = [&](QObject* s) { klicks += s == r; };
    klick(r);
    EXPECT_EQ(klicks, 1);
    EXPECT_TRUE(r->Checked());
    QTest::mouseClick(r, Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_EQ(klicks, 1);
    EXPECT_TRUE(r->Checked());
}

TEST_F(Radio, einAenderungsHandlerDarfSichErsetzen) {
    TRadio* r = knopf(0, false);
    QStringList log;
    // The handler is exchanged while it is being called. Three clicks leave only two log entries,
    // yet all three still toggle: from unchecked they end checked.
    nachfolgerEinsetzen(r->OnChange, log, QStringLiteral("OnChange"));
    for (int i = 0; i < 3; ++i) klick(r);
    EXPECT_EQ(log, (QStringList{"OnChange 1", "OnChange 2"}));
    EXPECT_TRUE(r->Checked());
}

} // namespace
