// The celebration after a game's last level, in the real windows: the star follows the
// game's generator to places in the client area, never under the level-end dialog, and the
// dialog's text blinks every fourth tick.
#include "PartieFixture.h"

#include <set>

namespace {

struct TFeierFall {
    const char* name;
    QPoint fenster; // where the main window stands during the game; none: where it slid in
};
void PrintTo(const TFeierFall& f, std::ostream* os) {
    *os << f.name;
}
class Feier : public Partie, public ::testing::WithParamInterface<TFeierFall> {};

// The place of the rule: a draw below 1024 − 60 for the left, then one below 580 − 57 for
// the top, again until the 60 × 57 star shares no pixel with the dialog.
QPoint erwarteterPlatz(modell::TZufall& z, const QRect& dialog) {
    for (int i = 0; i < 10; ++i) {
        const int x = z.unter(964);
        const int y = z.unter(523);
        if (!QRect(x, y, 60, 57).intersects(dialog)) return {x, y};
    }
    ADD_FAILURE() << "ten places on the dialog in a row";
    return {};
}

TEST_P(Feier, derSternMeidetDenDialogUndFolgtDemGenerator) {
    starten();
    if (!GetParam().fenster.isNull()) f1->move(GetParam().fenster);
    TSpieler sp(hand, dialoge, true);
    int gezeigt = 0;
    std::set<std::pair<int, int>> orte;
    dialoge.beimLevelende = [&] {
        if (f1->spiel().level() <= f1->spiel().levelmax()) return;
        ASSERT_TRUE(f3->isVisible());
        // The dialog in the main window's client area, wherever the main window stands.
        const QRect dialog(f3->pos() - f1->pos(), f3->size());
        ASSERT_EQ(dialog, QRect((1024 - f3->width()) / 2, (580 - f3->height()) / 2, f3->width(),
                                f3->height()));
        modell::TZufall z{t.umg().zufall.RandSeed};
        bool text = f3->Label1->Visible();
        for (int tick = 1; tick <= 2000; ++tick) {
            f1->Timer1->OnTimer();
            if (tick % 4 == 0) text = !text;
            ASSERT_EQ(f3->Label1->Visible(), text) << tick;
            ASSERT_EQ(f1->stern->isVisible(), tick % 2 == 1) << tick;
            if (!f1->stern->isVisible()) continue;
            const QPoint p = f1->stern->pos();
            ASSERT_EQ(p, erwarteterPlatz(z, dialog)) << tick;
            ASSERT_LE(p.x(), 963);
            ASSERT_LE(p.y(), 522);
            ASSERT_GE(p.x(), 0);
            ASSERT_GE(p.y(), 0);
            ASSERT_FALSE(f1->stern->geometry().intersects(dialog)) << tick;
            ++gezeigt;
            orte.insert({p.x() / 100, p.y() / 100});
        }
        ASSERT_EQ(t.umg().zufall.RandSeed, z.seed);
    };
    sp.spielen();
    EXPECT_EQ(gezeigt, 1000);
    // Places all over the client area: every 100-pixel square but those under the dialog.
    EXPECT_GT(orte.size(), 40u);
    // The dialog closed: the celebration is over.
    EXPECT_FALSE(f1->stern->isVisible());
    EXPECT_FALSE(f1->Timer1->laeuft());
    EXPECT_TRUE(f3->Label1->Visible());
}

INSTANTIATE_TEST_SUITE_P(Orte, Feier,
                         ::testing::Values(TFeierFall{"eingefahren", {}},
                                           TFeierFall{"obenLinks", {3, 1}},
                                           TFeierFall{"rechtsUnten", {880, 450}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
