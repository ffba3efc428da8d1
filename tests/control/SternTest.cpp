#include "control/Stern.h"

#include <gtest/gtest.h>

namespace {
const QSize client(1024, 580);
const QSize stern(60, 57);
// The level-end dialog, 341 x 140, centred on the 1024 x 580 client area.
const QRect dialogMitte(341, 220, 341, 140);

// The generator once more from its rule: seed := seed · 134775813 + 1 mod 2^32, a draw below
// n is the high half of seed · n.
struct TModell {
    std::uint64_t seed;
    int zug(std::uint64_t n) {
        seed = (seed * 134775813ull + 1ull) % 4294967296ull;
        return int(seed * n / 4294967296ull);
    }
};

// The star (x, y, 60 x 57) and the dialog share no pixel.
bool ausserhalb(QPoint p, const QRect& d) {
    return p.x() + 60 <= d.left() || p.x() >= d.left() + d.width() || p.y() + 57 <= d.top() ||
           p.y() >= d.top() + d.height();
}

struct TModellPlatz {
    QPoint platz;
    bool gefunden;
};
// Up to ten places, left before top; the first that keeps off the dialog.
TModellPlatz modellPlatz(TModell& m, const QRect& dialog) {
    QPoint p;
    for (int i = 0; i < 10; ++i) {
        const int x = m.zug(1024 - 60);
        const int y = m.zug(580 - 57);
        p = {x, y};
        if (ausserhalb(p, dialog)) return {p, true};
    }
    return {p, false};
}
} // namespace

TEST(Stern, bleibtImClientUndErreichtDieFerneEcke) {
    TRandom zufall;
    zufall.RandSeed = 12345;
    int maxX = 0, maxY = 0;
    for (int i = 0; i < 20000; ++i) {
        const QPoint p = sternPlatz(zufall, client, stern, QRect());
        ASSERT_GE(p.x(), 0);
        ASSERT_GE(p.y(), 0);
        ASSERT_LE(p.x(), 963);
        ASSERT_LE(p.y(), 522);
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    EXPECT_EQ(maxX, 963);
    EXPECT_EQ(maxY, 522);
}

TEST(Stern, nieAufDemDialog) {
    for (std::uint32_t seed : {0u, 1u, 42u, 99999u * 3u, 0xFFFFFFFFu}) {
        TRandom zufall;
        zufall.RandSeed = seed;
        for (int i = 0; i < 4000; ++i) {
            const QPoint p = sternPlatz(zufall, client, stern, dialogMitte);
            ASSERT_TRUE(ausserhalb(p, dialogMitte)) << seed << ": " << p.x() << "," << p.y();
            ASSERT_LE(p.x(), 963);
            ASSERT_LE(p.y(), 522);
        }
    }
}

TEST(Stern, zweiZuegeJePlatzWieDasModell) {
    TRandom zufall;
    zufall.RandSeed = 777;
    TModell m{777};
    for (int i = 0; i < 5000; ++i) {
        const TModellPlatz erwartet = modellPlatz(m, dialogMitte);
        // One place in six lands on the dialog: ten in a row do not happen here.
        ASSERT_TRUE(erwartet.gefunden);
        ASSERT_EQ(sternPlatz(zufall, client, stern, dialogMitte), erwartet.platz) << i;
        ASSERT_EQ(zufall.RandSeed, std::uint32_t(m.seed)) << i;
    }
}

TEST(Stern, ohneFreienPlatzEndetEsBeimLetztenZug) {
    const QRect alles(0, 0, 1024, 580);
    for (std::uint32_t seed : {0u, 5u, 123456789u}) {
        TRandom zufall;
        zufall.RandSeed = seed;
        TModell m{seed};
        const TModellPlatz erwartet = modellPlatz(m, alles);
        EXPECT_FALSE(erwartet.gefunden);
        EXPECT_EQ(sternPlatz(zufall, client, stern, alles), erwartet.platz) << seed;
        EXPECT_EQ(zufall.RandSeed, std::uint32_t(m.seed)) << seed; // all twenty draws
    }
}

TEST(Stern, nachZehnFehlzuegenNebenDenDialog) {
    // Only a strip on the right is free (left 900 ... 963): about one place in two misses it
    // ten times, and then the last one is moved right beside the dialog.
    const QRect breit(0, 0, 900, 580);
    TRandom zufall;
    zufall.RandSeed = 31;
    TModell m{31};
    int verschoben = 0;
    for (int i = 0; i < 200; ++i) {
        const TModellPlatz erwartet = modellPlatz(m, breit);
        const QPoint platz = erwartet.gefunden ? erwartet.platz : QPoint(900, erwartet.platz.y());
        ASSERT_EQ(sternPlatz(zufall, client, stern, breit), platz) << i;
        ASSERT_EQ(zufall.RandSeed, std::uint32_t(m.seed)) << i;
        verschoben += erwartet.gefunden ? 0 : 1;
    }
    EXPECT_GT(verschoben, 0); // the seed reaches the moved case
    EXPECT_LT(verschoben, 200);
}

TEST(Stern, kleinerClientZiehtNull) {
    TRandom zufall;
    zufall.RandSeed = 9;
    TModell m{9};
    EXPECT_EQ(sternPlatz(zufall, QSize(50, 40), stern, QRect()), QPoint(0, 0));
    m.zug(0);
    m.zug(0);
    EXPECT_EQ(zufall.RandSeed, std::uint32_t(m.seed));
}

TEST(Stern, ausweichenZumNaechstenFreienPlatz) {
    const QPoint groesst(963, 522);
    struct Fall {
        const char* was;
        QPoint wurf;
        QRect dialog;
        std::optional<QPoint> platz;
    } faelle[] = {
        {"free already", {0, 0}, dialogMitte, QPoint(0, 0)},
        // Left to 281 is 69 away, up to 163 only 67.
        {"nearest is up", {350, 230}, dialogMitte, QPoint(350, 163)},
        {"nearest is left", {300, 300}, dialogMitte, QPoint(281, 300)},
        {"nearest is right", {670, 300}, dialogMitte, QPoint(682, 300)},
        {"nearest is down", {500, 350}, dialogMitte, QPoint(500, 360)},
        // 80 pixels every way: left wins, then right.
        {"tie", {120, 123}, QRect(100, 100, 100, 103), QPoint(40, 123)},
        {"tie without left", {20, 123}, QRect(0, 100, 100, 103), QPoint(100, 123)},
        {"only below", {500, 10}, QRect(0, 0, 1024, 300), QPoint(500, 300)},
        {"dialog partly outside", {10, 10}, QRect(-100, -100, 400, 400), QPoint(300, 10)},
        {"right edge just fits", {10, 10}, QRect(0, 0, 963, 580), QPoint(963, 10)},
        {"right edge one too far", {10, 10}, QRect(0, 0, 964, 580), std::nullopt},
        {"nothing free", {10, 10}, QRect(0, 0, 1024, 580), std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ausweichen(f.wurf, groesst, stern, f.dialog), f.platz) << f.was;
}

// Seeds from all over the 32-bit range, against dialogs that leave ever less room: the
// place is always found, in the client area, and off the dialog wherever any room is left.
TEST(Stern, jedeSaatEndetNebenDemDialog) {
    const struct {
        const char* was;
        QRect dialog;
    } faelle[] = {
        {"centred dialog", dialogMitte},
        {"a strip of 4 left on the right", QRect(0, 0, 960, 580)},
        {"one row free at the bottom", QRect(0, 0, 1024, 522)},
        {"only the last column free", QRect(0, 0, 963, 580)},
    };
    for (const auto& f : faelle) {
        for (std::uint64_t s = 0; s < 4294967296ull; s += 65537ull * 7) {
            TRandom zufall;
            zufall.RandSeed = std::uint32_t(s);
            const QPoint p = sternPlatz(zufall, client, stern, f.dialog);
            ASSERT_GE(p.x(), 0) << f.was << " " << s;
            ASSERT_GE(p.y(), 0) << f.was << " " << s;
            ASSERT_LE(p.x(), 963) << f.was << " " << s;
            ASSERT_LE(p.y(), 522) << f.was << " " << s;
            ASSERT_TRUE(ausserhalb(p, f.dialog))
                << f.was << " " << s << ": " << p.x() << "," << p.y();
        }
    }
}
