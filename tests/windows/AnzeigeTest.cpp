// What the main window shows for what the game object says, drop by drop through a whole
// level: the score, the target, the waiting pieces in their colours, the board's cells.
#include "PartieFixture.h"

namespace {

class Anzeige : public Partie {
protected:
    // The board as the player sees it: a taken cell shows a piece, an empty one is black.
    ::testing::AssertionResult brettWieImSpiel() const {
        const TSpiel& s = f1->spiel();
        for (int x = 0; x < s.anzahl(); ++x)
            for (int y = 0; y < s.anzahl(); ++y) {
                const bool schwarz =
                    qRgb(0, 0, 0) == (pixel(hand.zelle({x, y}) + QPoint(24, 24)) | 0xFF000000u);
                if (schwarz != (s.gitter()[x][y] == zelleLeer))
                    return ::testing::AssertionFailure() << "cell " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }
    void pruefen() const {
        const TSpiel& s = f1->spiel();
        EXPECT_EQ(f1->pkt->Caption(), QString::number(s.punkte()));
        EXPECT_EQ(f1->pkt->FontColor(), s.punkte() == 0 ? TColor(0x00FB3B6B) : clBlack);
        EXPECT_EQ(f1->Label7->Caption(),
                  QStringLiteral("Mindestziel: ") + QString::number(s.ziel()));
        int wartend = 0;
        for (int k = 0; k < 3; ++k) {
            if (!stein(k)->Visible()) continue;
            ++wartend;
            EXPECT_EQ(std::uint32_t(stein(k)->Tag),
                      modell::farben[std::size_t(s.ix()[std::size_t(k)])]);
        }
        EXPECT_EQ(wartend, s.weg());
        EXPECT_TRUE(brettWieImSpiel());
    }
};

TEST_F(Anzeige, jederAbwurfZeigtWasDasSpielSagt) {
    starten();
    pruefen();
    TSpieler sp(hand, dialoge, true);
    int zuege = 0;
    while (dialoge.levelenden == 0 && sp.zug()) {
        ++zuege;
        if (dialoge.levelenden == 0) pruefen();
    }
    EXPECT_GT(zuege, 20);
    ASSERT_EQ(dialoge.levelenden, 1);
    EXPECT_FALSE(sp.abweichung);
    // Level 2 has begun: its target, no points, an empty board, a fresh deal.
    EXPECT_EQ(f1->spiel().level(), 2);
    pruefen();
}

} // namespace
