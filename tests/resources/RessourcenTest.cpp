// Every resource of the game's tables: found by name in any letter case, with its size,
// bit depth, see-through colour, hot spot, and for sounds format, rate and length.
#include "platform/dienste/Ressourcen.h"
#include "platform/dienste/CursorLader.h"
#include "platform/dienste/Cursors.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace {

// "HIGB" -> "hIgB": a spelling neither upper nor lower case.
QString gemischt(const QString& n) {
    QString s = n;
    // Even positions go to lower case, odd ones to upper. Digits have no case, so a name such as
    // "i1" comes out unchanged.
    for (int i = 0; i < s.size(); ++i) s[i] = i % 2 ? s[i].toUpper() : s[i].toLower();
    return s;
}

// The table's colours hold red in the lowest byte and blue in the third, the reverse of QRgb.
// 0x00FF9966 becomes red 0x66, green 0x99, blue 0xFF; qRgb adds full alpha.
QRgb farbe(quint32 tcolor) {
    return qRgb(tcolor & 0xFF, (tcolor >> 8) & 0xFF, (tcolor >> 16) & 0xFF);
}

struct TBildZeile {
    const char* name;
    bool fensterbild; // stored with a window rather than as a bitmap resource
    int w, h, bits;
    // Left empty, the tests skip their checks of the see-through colour for this row.
    std::optional<QRgb> schluessel; // the see-through colour, where the table names one
};

// All of these carry alpha 255, so a pixel must have its alpha forced to 255 before it is compared
// with them.
const QRgb gruen = farbe(0x0000FF00), gelb = farbe(0x0000FFFF), schwarz = 0xFF000000u,
           rot = farbe(0x000000FF), weiss = farbe(0x00FFFFFF);

// Each row runs once through every TEST_P of RessourcenBild. The name is also the end of the
// test's name, so it must be unique and made of letters, digits or underscores only.
const TBildZeile bilder[] = {
    {"BLOCK1", false, 48, 48, 24, {}},
    {"BLOCK2", false, 48, 48, 24, {}},
    {"BLOCK3", false, 48, 48, 24, {}},
    {"BLOCK4", false, 48, 48, 24, {}},
    {"BLOCK5", false, 48, 48, 24, {}},
    {"ELL", false, 28, 42, 24, gruen},
    {"ELLA", false, 28, 42, 24, gruen},
    {"FZOE", false, 76, 22, 24, {}},
    {"FZUE", false, 76, 22, 24, {}},
    {"HIG", false, 80, 80, 8, {}},
    {"HIGB", false, 80, 80, 24, {}},
    {"HIGG", false, 80, 80, 24, {}},
    {"HIGR", false, 80, 80, 24, {}},
    {"NO", false, 25, 25, 24, gelb},
    {"TON", false, 25, 25, 24, gelb},
    {"SB", false, 44, 44, 24, gruen},
    {"SE", false, 44, 44, 24, gruen},
    {"aus", true, 25, 25, 24, schwarz},
    {"min", true, 25, 25, 24, schwarz},
    {"laut", true, 25, 25, 24, gelb},
    {"best", true, 25, 25, 24, rot},
    {"Image1", true, 30, 30, 24, {}},
    {"Image3", true, 30, 30, 24, {}},
    {"i1", true, 30, 44, 24, gruen},
    {"i2", true, 30, 44, 24, gruen},
    {"i3", true, 30, 44, 24, gruen},
    {"i4", true, 30, 44, 24, gruen},
    {"i5", true, 30, 44, 24, gruen},
    {"ellg", true, 30, 43, 24, farbe(0x00FF9966)},
    {"fbz", true, 76, 22, 24, {}},
    {"Image2", true, 107, 48, 24, weiss},
    {"stern", true, 60, 57, 8, farbe(0x00FF2121)},
    {"dlgaus", true, 25, 25, 24, schwarz},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TBildZeile; without it a failure would print the raw bytes of the row.
void PrintTo(const TBildZeile& z, std::ostream* os) {
    *os << z.name;
}

class RessourcenBild : public ::testing::TestWithParam<TBildZeile> {
protected:
    // The two kinds are looked up separately: a name known to one need not be known to the other,
    // so the row decides which lookup is asked.
    QString pfad(const QString& n) const {
        return GetParam().fensterbild ? ressourcen::bildPfad(n) : ressourcen::bitmapPfad(n);
    }
    QImage laden(const QString& n) const {
        return GetParam().fensterbild ? ressourcen::bild(n) : ressourcen::bitmap(n);
    }
    // A file that cannot be opened gives an empty array, which the size check at the start of the
    // test reports before any header byte is read.
    QByteArray datei() const {
        QFile f(pfad(QLatin1String(GetParam().name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_P(RessourcenBild, gefundenInJederSchreibweiseMitSeinerGroesse) {
    const QString n = QLatin1String(GetParam().name);
    for (const QString& s : {n, n.toLower(), n.toUpper(), gemischt(n)}) {
        const QImage b = laden(s);
        ASSERT_FALSE(b.isNull()) << s.toStdString();
        EXPECT_EQ(b.size(), QSize(GetParam().w, GetParam().h)) << s.toStdString();
    }
}

// The file itself has the stated depth, uncompressed, and Qt reads back exactly the
// pixels it holds.
TEST_P(RessourcenBild, dieDateiHatIhreBittiefeUndLiestSichGenauZurueck) {
    const QByteArray d = datei();
    // 54 bytes are the 14 of the file header and the 40 of the info header. The offsets read below
    // all lie inside them, so this check has to come first.
    ASSERT_GE(d.size(), 54);
    ASSERT_TRUE(d.startsWith("BM"));
    auto u32 = [&](int i) { return qFromLittleEndian<quint32>(d.constData() + i); };
    auto u16 = [&](int i) { return qFromLittleEndian<quint16>(d.constData() + i); };
    const int bits = u16(28), w = int(u32(18)), h = int(u32(22));
    EXPECT_EQ(bits, GetParam().bits);
    // The row arithmetic below holds only for uncompressed pixels.
    EXPECT_EQ(u32(30), 0u) << "compressed";
    ASSERT_EQ(QSize(w, h), QSize(GetParam().w, GetParam().h));
    // In a BMP header a colour count of 0 stands for the full palette, 256 entries at 8 bits. At
    // 24 bits there is no palette to index.
    const int farben = bits == 8 ? int(u32(46) ? u32(46) : 256) : 0;
    // Rows are padded to a multiple of 4 bytes. At 25 pixels and 24 bits: 600 bits, (600 + 31) /
    // 32 = 19 words, so 76 bytes, one of them padding.
    const int daten = int(u32(10)), zeile = ((w * bits + 31) / 32) * 4;
    // The exact size rules out trailing bytes and also keeps every read in the loop inside the
    // array.
    ASSERT_EQ(d.size(), daten + zeile * h);
    const QImage b = laden(QLatin1String(GetParam().name));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored from the bottom up: picture row 0 is the last one in the file, row h
            // - 1 starts right at daten.
            const int i = daten + (h - 1 - y) * zeile;
            QRgb soll;
            if (bits == 24) {
                // The file holds blue, green, red in this order, so the bytes are taken backwards.
                const uchar* p = reinterpret_cast<const uchar*>(d.constData()) + i + 3 * x;
                soll = qRgb(p[2], p[1], p[0]);
            } else {
                const int k = uchar(d[i + x]);
                // Checked before the palette is read, so an index beyond the colour count stops
                // the test instead of taking pixel data for a colour.
                ASSERT_LT(k, farben);
                // The palette follows the 54 header bytes with four bytes an entry, again blue
                // first; the fourth byte is not used.
                const uchar* p = reinterpret_cast<const uchar*>(d.constData()) + 54 + 4 * k;
                soll = qRgb(p[2], p[1], p[0]);
            }
            // Alpha is forced to 255 because the file's colours carry none; only red, green and
            // blue are compared.
            ASSERT_EQ(b.pixel(x, y) | 0xFF000000u, soll) << "pixel " << x << "," << y;
        }
}

TEST_P(RessourcenBild, dieDurchsichtigeFarbeIstDerPixelUntenLinks) {
    const QImage b = laden(QLatin1String(GetParam().name));
    ASSERT_FALSE(b.isNull());
    // Rows without a see-through colour end here, having shown only that the picture loads.
    if (!GetParam().schluessel) return;
    const QRgb k = *GetParam().schluessel | 0xFF000000u;
    EXPECT_EQ(b.pixel(0, b.height() - 1) | 0xFF000000u, k);
    // The middle is drawn, not see-through -- except where the table says so.
    const QString n = QLatin1String(GetParam().name);
    // For these two the centre is not checked, since it may have the see-through colour itself.
    if (n != QLatin1String("Image2") && n != QLatin1String("ellg")) {
        EXPECT_NE(b.pixel(b.width() / 2, b.height() / 2) | 0xFF000000u, k);
    }
}

// Each picture also at twice the size for dense screens, in any case of its name, with the
// same depth and the same see-through colour in the bottom-left pixel.
TEST_P(RessourcenBild, doppeltGrossFuerDichteSchirme) {
    const QString n = QLatin1String(GetParam().name);
    const QSize doppelt(GetParam().w * 2, GetParam().h * 2);
    for (const QString& s : {n, gemischt(n)}) {
        // The fixture's laden takes no scale, so the choice between the two lookups is repeated
        // here with a 2.
        const QImage b = GetParam().fensterbild ? ressourcen::bild(s, 2) : ressourcen::bitmap(s, 2);
        ASSERT_EQ(b.size(), doppelt) << s.toStdString();
        EXPECT_EQ(b.devicePixelRatio(), 2.0);
        // Compares only whether both are palette pictures: Qt may hold a 24-bit picture in 32-bit
        // pixels, so the depths themselves need not agree.
        EXPECT_EQ(b.depth() == 8, GetParam().bits == 8) << s.toStdString();
        if (GetParam().schluessel) {
            EXPECT_EQ(b.pixel(0, b.height() - 1) | 0xFF000000u,
                      *GetParam().schluessel | 0xFF000000u);
        }
    }
}

// The lambda puts the resource's name in place of the running index, so a failing row can be read
// from the test's name and picked with a filter.
INSTANTIATE_TEST_SUITE_P(Tabelle, RessourcenBild, ::testing::ValuesIn(bilder),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RessourcenBloecke, hellgrauOhneEinenReinweissenPixel) {
    for (int g = 1; g <= 5; ++g) {
        const QImage b = ressourcen::bitmap(QStringLiteral("block%1").arg(g));
        ASSERT_FALSE(b.isNull());
        long summe = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = b.pixel(x, y);
                // Equal channels make the tile a pure grey, which is why the sum and the bevel
                // checks below need to look at red alone.
                ASSERT_EQ(qRed(p), qGreen(p)) << g;
                ASSERT_EQ(qRed(p), qBlue(p)) << g;
                ASSERT_LT(qRed(p), 255) << "white at " << x << "," << y << " of block" << g;
                // The average is taken by integer division over 48 * 48 = 2304 pixels, so to come
                // out above 170 the sum must reach 171 * 2304 = 393984.
                summe += qRed(p);
            }
        // Light enough that tinted pieces keep their colour.
        EXPECT_GT(summe / (48 * 48), 170) << g;
        // Lit from the top left: the top-left bevel brighter than the bottom-right one.
        EXPECT_GT(qRed(b.pixel(2, 24)), qRed(b.pixel(45, 24)) + 60) << g;
        // The same from top to bottom. 45 mirrors 2 in a tile of 48 (47 - 2), so both samples lie
        // equally deep in their bevels.
        EXPECT_GT(qRed(b.pixel(24, 2)), qRed(b.pixel(24, 45)) + 60) << g;
    }
}

// Twice the size, the block tiles keep the rule of the small ones: no pure white.
TEST(RessourcenBloecke, doppeltGrossOhneEinenReinweissenPixel) {
    for (int g = 1; g <= 5; ++g) {
        const QImage b = ressourcen::bitmap(QStringLiteral("block%1").arg(g), 2);
        // A picture that was not found is null and has size 0 by 0, so this also catches a missing
        // file.
        ASSERT_EQ(b.size(), QSize(96, 96));
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = b.pixel(x, y);
                ASSERT_EQ(qRed(p), qGreen(p)) << g;
                ASSERT_LT(qRed(p), 255) << "white at " << x << "," << y << " of block" << g;
            }
    }
}

// The radio button's faces, only at twice the size: the ring on yellow, the point on black.
TEST(RessourcenRadio, flaechenInDoppelterGroesse) {
    for (const char* n : {"radiohell", "radiodunkel"}) {
        const QImage b = ressourcen::bitmap(QLatin1String(n), 2);
        ASSERT_EQ(b.size(), QSize(24, 24)) << n;
        EXPECT_EQ(b.pixel(0, 23) | 0xFF000000u, qRgb(255, 255, 0)) << n;
        EXPECT_NE(b.pixel(12, 12) | 0xFF000000u, qRgb(255, 255, 0)) << n;
        // Asked for without a scale, the name must give a null picture, not a shrunk copy of the
        // large one.
        EXPECT_TRUE(ressourcen::bitmap(QLatin1String(n)).isNull()) << n;
    }
    // The mixed-case spelling relies on the lookup ignoring case, at this scale too.
    const QImage p = ressourcen::bitmap(QStringLiteral("RadioPunkt"), 2);
    ASSERT_EQ(p.size(), QSize(16, 16));
    EXPECT_EQ(p.pixel(0, 15) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_NE(p.pixel(8, 8) | 0xFF000000u, qRgb(0, 0, 0));
}

TEST(RessourcenKacheln, kachelnOhneNaht) {
    for (const char* n : {"HIG", "HIGB", "HIGG", "HIGR"}) {
        const QImage b = ressourcen::bitmap(QLatin1String(n)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(b.size(), QSize(80, 80));
        // The distance of two colours is the sum of the three channel differences, from 0 for
        // equal colours to 765 for black against white.
        auto diff = [](QRgb a, QRgb c) {
            return std::abs(qRed(a) - qRed(c)) + std::abs(qGreen(a) - qGreen(c)) +
                   std::abs(qBlue(a) - qBlue(c));
        };
        // innen sums the 79 horizontal neighbour pairs of each of the 80 rows. naht sums the pairs
        // that meet when tiles are laid side by side: 80 from right edge to left and 80 from
        // bottom to top. Each is then divided by its own number of pairs, 6320 and 160.
        double innen = 0, naht = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x + 1 < 80; ++x) innen += diff(b.pixel(x, y), b.pixel(x + 1, y));
            naht += diff(b.pixel(79, y), b.pixel(0, y));
        }
        for (int x = 0; x < 80; ++x) naht += diff(b.pixel(x, 79), b.pixel(x, 0));
        innen /= 80 * 79;
        // With an inner average of 10, the seam's must stay below 13. The comparison is strict, so
        // a tile of one flat colour, 0 against 0, would fail.
        naht /= 160;
        // Across the seam neighbours differ no more than anywhere inside the tile.
        EXPECT_LT(naht, innen * 1.3) << n;
    }
}

TEST(RessourcenKacheln, eineTexturInVierFarben) {
    const QImage hig = ressourcen::bitmap(QStringLiteral("hig"));
    // Must hold before the loop below, as pixelIndex works only on palette pictures.
    ASSERT_EQ(hig.format(), QImage::Format_Indexed8);
    EXPECT_EQ(hig.colorCount(), 12);
    for (const char* n : {"HIGB", "HIGG", "HIGR"}) {
        const QImage b = ressourcen::bitmap(QLatin1String(n));
        std::map<int, QRgb> zuordnung;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                // The first pixel with an index fixes that index's colour, since emplace leaves an
                // existing entry alone; each later pixel with the same index must then show the
                // same colour. So the coloured tile may differ from HIG in its colours but not in
                // where they lie.
                const auto [it, neu] = zuordnung.emplace(hig.pixelIndex(x, y), b.pixel(x, y));
                ASSERT_EQ(it->second, b.pixel(x, y))
                    << n << " differs in texture at " << x << "," << y;
            }
        // Keyed by palette index, so 12 entries mean that each of the 12 indices occurs in the
        // texture; it does not prove twelve different colours.
        EXPECT_EQ(zuordnung.size(), 12u) << n;
    }
}

TEST(RessourcenEllipsen, innenfarbenWieDieTabelleSagt) {
    // (14, 21) is the middle of a 28 by 42 ellipse and close to the middle of the 30 by 44 ones.
    // 0x00FFCCCC reads as red 204, green 204, blue 255, a pale blue.
    EXPECT_EQ(ressourcen::bitmap(QStringLiteral("ell")).pixel(14, 21) | 0xFF000000u,
              farbe(0x00FFCCCC));
    EXPECT_EQ(ressourcen::bitmap(QStringLiteral("ella")).pixel(14, 21) | 0xFF000000u, weiss);
    EXPECT_EQ(ressourcen::bild(QStringLiteral("i1")).pixel(14, 21) | 0xFF000000u, weiss);
    EXPECT_EQ(ressourcen::bild(QStringLiteral("i3")).pixel(14, 21) | 0xFF000000u,
              farbe(0x00FFCCCC));
}

TEST(RessourcenFensterbilder, lautZeigtDasTonbildUndFbzDasFzoeBild) {
    // QImage compares contents, so the pair may be two separate files as long as they show the
    // same picture.
    EXPECT_EQ(ressourcen::bild(QStringLiteral("laut")), ressourcen::bitmap(QStringLiteral("ton")));
    EXPECT_EQ(ressourcen::bild(QStringLiteral("fbz")), ressourcen::bitmap(QStringLiteral("fzoe")));
    EXPECT_NE(ressourcen::bitmap(QStringLiteral("fzue")),
              ressourcen::bitmap(QStringLiteral("fzoe")));
}

TEST(RessourcenFensterbilder, unbekannteNamenGebenNichts) {
    EXPECT_TRUE(ressourcen::bitmap(QStringLiteral("block6")).isNull());
    // "hig" exists as a bitmap and "hand" as a cursor: a name must not be found through the lookup
    // of another kind.
    EXPECT_TRUE(ressourcen::bild(QStringLiteral("hig")).isNull());
    EXPECT_TRUE(ressourcen::wave(QStringLiteral("hand")).isEmpty());
    EXPECT_TRUE(ressourcen::bitmap(QStringLiteral("block6"), 2).isNull());
}

struct TZeigerZeile {
    // The number under which cursorsEintragen enters the cursor in the table.
    int nr;
    const char* name;
    // In the pixels of the 32 by 32 picture; the double-size file states twice these values.
    QPoint heiss;
};
const TZeigerZeile zeigerTabelle[] = {
    {100, "HAND", {11, 3}}, {99, "CUR", {0, 7}}, {98, "CURB", {0, 7}}, {97, "CURX", {0, 7}}};

TEST(RessourcenZeiger, bilderMitAlphaUndIhremBrennpunkt) {
    for (const auto& z : zeigerTabelle) {
        const QString n = QLatin1String(z.name);
        for (const QString& s : {n, n.toLower(), gemischt(n)}) {
            // Starts as false, so a loader that never writes it fails the test.
            bool da = false;
            const QCursor c = cursorLaden(s, &da);
            ASSERT_TRUE(da) << s.toStdString();
            EXPECT_EQ(c.hotSpot(), z.heiss) << s.toStdString();
            EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
        }
        // The file is read directly as well, because the HotSpot text it carries cannot be seen
        // through a QCursor.
        const QImage b(ressourcen::cursorPfad(n));
        ASSERT_TRUE(b.hasAlphaChannel()) << z.name;
        EXPECT_EQ(b.text(QStringLiteral("HotSpot")),
                  QStringLiteral("%1,%2").arg(z.heiss.x()).arg(z.heiss.y()));
        // The hot spot sits on the drawing (the finger tip, the arrow's point), and the
        // corners are clear.
        EXPECT_GE(qAlpha(b.pixel(z.heiss)), 128) << z.name;
        EXPECT_EQ(qAlpha(b.pixel(31, 0)), 0) << z.name;
        EXPECT_EQ(qAlpha(b.pixel(31, 31)), 0) << z.name;
    }
    // The arrow's point: nothing of the arrow lies left of or above its hot spot row's tip.
    const QImage pfeil(ressourcen::cursorPfad(QStringLiteral("cur")));
    // The tip is at column 0, so nothing can lie left of it. Rows 0 to 4 must be clear across the
    // full width; the tip itself is in row 7.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(qAlpha(pfeil.pixel(x, y)), 0) << x << "," << y;
}

// Twice the size, each cursor's hot spot in its own pixels: on the same spot of the drawing.
TEST(RessourcenZeiger, doppeltGrossMitVerdoppeltemBrennpunkt) {
    for (const auto& z : zeigerTabelle) {
        const QImage b(ressourcen::cursorPfad(gemischt(QLatin1String(z.name)), 2));
        ASSERT_EQ(b.size(), QSize(64, 64)) << z.name;
        EXPECT_TRUE(b.hasAlphaChannel()) << z.name;
        // The hand's 11,3 becomes "22,6" in the large file. The cursor handed to Qt still reports
        // 11,3, as ZwillingTest.cpp expects, so the loader has to bring the value back to the
        // small scale.
        EXPECT_EQ(b.text(QStringLiteral("HotSpot")),
                  QStringLiteral("%1,%2").arg(z.heiss.x() * 2).arg(z.heiss.y() * 2));
        EXPECT_GE(qAlpha(b.pixel(z.heiss * 2)), 128) << z.name;
        EXPECT_EQ(qAlpha(b.pixel(63, 0)), 0) << z.name;
    }
}

TEST(RessourcenZeiger, nachNummerEingetragen) {
    TCursorTabelle t;
    cursorsEintragen(t);
    for (const auto& z : zeigerTabelle) {
        ASSERT_TRUE(t.hat(z.nr)) << z.nr;
        EXPECT_EQ(t.cursor(z.nr).hotSpot(), z.heiss) << z.nr;
        // A name that fails to load gives the arrow shape, so this shows that a picture really
        // stands behind the number.
        EXPECT_EQ(t.cursor(z.nr).shape(), Qt::BitmapCursor);
    }
    EXPECT_FALSE(t.hat(96));
}

TEST(RessourcenZeiger, einUnbekannterNameGibtDenPfeil) {
    // Starts as true, so the loader has to clear it itself: the arrow it returns is a usable
    // cursor and does not tell that the name was unknown.
    bool da = true;
    EXPECT_EQ(cursorLaden(QStringLiteral("nix"), &da).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(da);
}

struct TKlangZeile {
    const char* name;
    // Samples per second and length in milliseconds; together they fix the sample count, for A1
    // 22000 * 31 / 1000 = 682.
    int rate, ms;
};
const TKlangZeile klangTabelle[] = {
    {"A1", 22000, 31},     {"AUS", 44100, 293},   {"BUMP", 11025, 306},  {"DOWN", 44100, 54},
    {"ENDE", 11025, 1783}, {"ENDEX", 11025, 433}, {"ERROR", 11025, 451}, {"JOKER", 11025, 199},
    {"OK", 11025, 125},    {"POW", 22050, 164},   {"TST", 11025, 37}};

void PrintTo(const TKlangZeile& z, std::ostream* os) {
    *os << z.name;
}

class RessourcenKlang : public ::testing::TestWithParam<TKlangZeile> {};

TEST_P(RessourcenKlang, pcmMono16BitMitSeinerRateUndLaenge) {
    const QString n = QLatin1String(GetParam().name);
    const QByteArray d = ressourcen::wave(n);
    // Two lookups that both find nothing would also be equal; the size check that follows rules
    // this out.
    for (const QString& s : {n.toLower(), gemischt(n)}) EXPECT_EQ(ressourcen::wave(s), d);
    ASSERT_GE(d.size(), 44);
    auto u32 = [&](int i) { return qFromLittleEndian<quint32>(d.constData() + i); };
    auto u16 = [&](int i) { return qFromLittleEndian<quint16>(d.constData() + i); };
    EXPECT_EQ(d.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    EXPECT_EQ(u32(4), quint32(d.size() - 8));
    EXPECT_EQ(d.mid(8, 8), "WAVEfmt ");
    // A format block of just 16 bytes puts the data tag at 36 and the first sample at 44, the
    // fixed offsets used below.
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1) << "PCM";
    EXPECT_EQ(u16(22), 1) << "mono";
    EXPECT_EQ(int(u32(24)), GetParam().rate);
    // Bytes per second: one channel of two bytes a sample.
    EXPECT_EQ(int(u32(28)), GetParam().rate * 2);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    ASSERT_EQ(d.mid(36, 4), "data");
    const int bytes = int(u32(40));
    ASSERT_EQ(d.size(), 44 + bytes);
    const int proben = bytes / 2;
    // Rounded to the nearest whole sample: BUMP has 11025 * 306 / 1000 = 3373.65, so 3374 samples.
    EXPECT_EQ(proben, int(std::lround(GetParam().rate * GetParam().ms / 1000.0)));
    EXPECT_NEAR(1000.0 * proben / GetParam().rate, GetParam().ms, 1.0);

    // Fades at both ends, a peak below full scale, and a sound that is really there.
    auto probe = [&](int i) { return int(qFromLittleEndian<qint16>(d.constData() + 44 + 2 * i)); };
    int spitze = 0;
    for (int i = 0; i < proben; ++i) spitze = std::max(spitze, std::abs(probe(i)));
    // 1 dB below full scale is 32767 * 0.8913, about 29204.
    EXPECT_LE(spitze, 29204) << "above -1 dBFS";
    EXPECT_GE(spitze, 8000) << "hardly audible";
    // A sound that starts or ends far from zero makes an audible click.
    EXPECT_LT(std::abs(probe(0)), 200);
    EXPECT_LT(std::abs(probe(proben - 1)), 200);
    // No offset worth speaking of.
    double mittel = 0;
    // Positive and negative swings should nearly cancel out; the 300 allowed is below one percent
    // of full scale.
    for (int i = 0; i < proben; ++i) mittel += probe(i);
    EXPECT_LT(std::abs(mittel / proben), 300);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, RessourcenKlang, ::testing::ValuesIn(klangTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
