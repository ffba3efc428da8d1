#include "FixturenInhalt.h"

#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"
#include "storage/Crypt.h"
#include "storage/Textdatei.h"

#include "support/QtDruck.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Bestzeiten;

namespace {
const QString dots(int n) {
    return QString(n, QChar(0x00B7));
}

// Each test gets a temporary folder of its own. dir has to stand before oeff, whose initialiser
// asks it for the path.
class Bestzeitenliste : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString oeff = dir.filePath("zelvor_.blt");

    // QFile::copy refuses to overwrite, so the old file goes first; that lets a loop call this
    // repeatedly. A failed ASSERT returns from this helper, not from the calling test.
    void fixtur(const char* name) {
        QFile::remove(oeff);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVOR_FIXTUREN "/") + QLatin1String(name), oeff));
    }
    QByteArray datei() const {
        QFile f(oeff);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A moment to stamp entries with: 24.02.2024 09:05.
const TDateTime jetzt = EncodeDate(2024, 2, 24) + EncodeTime(9, 5, 30);

TEST(Bestzeiten, leererPlatz) {
    const QString s = leererPlatz();
    EXPECT_EQ(s, "00:00:00  00.00.0000 00:00  -------------------------");
    // 8 for the time, 2 blanks, 16 for date and clock time, 2 blanks, 25 for the name: the name
    // field starts at column 28.
    EXPECT_EQ(s.size(), 53);
    EXPECT_EQ(leer(), QStringList(20, s));
}

TEST(Bestzeiten, platzFuerBeideModi) {
    struct Fall {
        int level;
        bool anstrengend;
        int platz;
    };
    for (const Fall& f : {Fall{1, false, 0}, Fall{5, false, 4}, Fall{10, false, 9},
                          Fall{1, true, 10}, Fall{3, true, 12}, Fall{10, true, 19}})
        EXPECT_EQ(platz(f.level, f.anstrengend), f.platz) << f.level << f.anstrengend;
}

TEST(Bestzeiten, spielerFeld) {
    EXPECT_EQ(spielerFeld("anna"), "anna " + dots(20));
    EXPECT_EQ(spielerFeld("Unbekannt"), "Unbekannt " + dots(15));
    EXPECT_EQ(spielerFeld(""), " " + dots(24));
    EXPECT_EQ(spielerFeld(QString(24, u'x')), QString(24, u'x') + " ");
    // 30 characters: the first 24, a blank, no dots.
    EXPECT_EQ(spielerFeld("abcdefghijklmnopqrstuvwxyz0123"), "abcdefghijklmnopqrstuvwx ");
    // A pair cut in half would not survive the file: the half goes, a dot fills in.
    const QString paar = QString(23, u'x') + QStringLiteral("\U0001F422");
    // The cut after 24 units falls inside the pair, which starts at index 23. Dropping its first
    // half leaves 23 units, so the blank and one dot bring the field back to 25.
    EXPECT_EQ(spielerFeld(paar), QString(23, u'x') + " " + dots(1));
    EXPECT_EQ(spielerFeld(QString(22, u'x') + QStringLiteral("\U0001F422")),
              QString(22, u'x') + QStringLiteral("\U0001F422") + " ");
    EXPECT_EQ(spielerFeld("a\r\nb"), "a??b " + dots(20));
    for (const QString& n : {QString("anna"), paar, QString(40, u'y')})
        EXPECT_EQ(spielerFeld(n).size(), 25);
}

TEST(Bestzeiten, prf10SiehtNurDieErstenZehn) {
    QStringList bl = leer();
    EXPECT_TRUE(prf10(bl));
    bl[15] = "kaputt";
    EXPECT_TRUE(prf10(bl));
    for (const char* falsch : {"24:00:00  x", "00:00:0", "00:00:00", "0:00:00  x", "aa:00:00  x"}) {
        QStringList b = leer();
        b[9] = QLatin1String(falsch);
        EXPECT_FALSE(prf10(b)) << falsch;
    }
    bl = leer();
    bl[3] = "23:59:59 ";
    EXPECT_TRUE(prf10(bl));
}

TEST(Bestzeiten, eintragInLeerenSchnellerenGleichenLangsameren) {
    struct Fall {
        const char* alt; // time already in the slot, empty slot when null
        int sekunden;    // time offered
        bool gespeichert;
    };
    // Only a strictly shorter time wins. 137 s is 00:02:17, so 136 replaces it and 137 does not.
    // An empty slot takes even 0 s, although its own text reads 00:00:00 and would otherwise beat
    // everything.
    const Fall faelle[] = {
        {nullptr, 137, true},          {nullptr, 0, true},       {"00:02:17", 136, true},
        {"00:02:17", 137, false},      {"00:02:17", 138, false}, {"00:02:17", 3600, false},
        {"00:59:59", 3600 + 1, false}, {"01:00:00", 3599, true},
    };
    for (const Fall& f : faelle) {
        QStringList bl = leer();
        if (f.alt) bl[12] = Fixturen::zeile(f.alt, "01.01.2024 10:00", "alt");
        const QStringList vorher = bl;
        int ak = -1;
        const auto e = eintrag(bl, ak, 3, true, f.sekunden / 86400.0, jetzt, "neu");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->gespeichert, f.gespeichert) << f.sekunden;
        if (f.gespeichert) {
            EXPECT_EQ(ak, 12);
            EXPECT_EQ(e->farbe, 0x00FFCECEu);
            EXPECT_EQ(bl[12],
                      langeZeit(f.sekunden / 86400.0) + "  24.02.2024 09:05  neu " + dots(21));
            EXPECT_EQ(bl[12].size(), 53);
        } else {
            EXPECT_EQ(ak, -1);
            EXPECT_EQ(e->farbe, 0x009090FFu);
        }
        // Only the one slot may change.
        for (int i = 0; i < 20; ++i)
            if (i != 12) {
                EXPECT_EQ(bl[i], vorher[i]);
            }
    }
}

TEST(Bestzeiten, eintragTrifftDenPlatzSeinesModus) {
    for (bool anstrengend : {false, true})
        for (int level = 1; level <= 10; ++level) {
            QStringList bl = leer();
            int ak = -1;
            ASSERT_TRUE(eintrag(bl, ak, level, anstrengend, EncodeTime(0, 1, 0), jetzt, "p"));
            const int i = level - 1 + (anstrengend ? 10 : 0);
            EXPECT_EQ(ak, i);
            for (int j = 0; j < 20; ++j) EXPECT_EQ(bl[j] == leererPlatz(), j != i);
        }
}

TEST(Bestzeiten, eintragOhnePlatzAendertNichts) {
    // The level itself must be checked, not the computed slot: level 11 in the easier mode would
    // give 10, the demanding mode's first row, and level 0 in the demanding mode would give 9.
    for (int level : {0, 11, -5}) {
        QStringList bl = leer();
        int ak = 7;
        EXPECT_FALSE(eintrag(bl, ak, level, false, 0.001, jetzt, "p"));
        EXPECT_FALSE(eintrag(bl, ak, level, true, 0.001, jetzt, "p"));
        EXPECT_EQ(ak, 7);
        EXPECT_EQ(bl, leer());
    }
}

TEST_F(Bestzeitenliste, ohneDateiLeerUndDanach21Zeilen) {
    const QStringList bl = laden(oeff);
    EXPECT_EQ(bl, leer());
    ASSERT_TRUE(schreiben(oeff, bl));
    const QStringList z = zeilenTeilen(textAusBytes(datei()));
    ASSERT_EQ(z.size(), 21);
    const QString pruef = Crypt(z[20]);
    EXPECT_EQ(pruef.size(), 32);
    for (QChar c : pruef) EXPECT_TRUE(c.isDigit());
    EXPECT_EQ(Crypt(z[0]), leererPlatz());
    EXPECT_TRUE(datei().endsWith("\r\n"));
    EXPECT_EQ(datei().count("\r\n"), 21);
    // Equal counts of LF and of CR LF mean no line end stands alone.
    EXPECT_EQ(datei().count('\n'), 21);
}

TEST_F(Bestzeitenliste, gueltigeDateiInJedemZeilenende) {
    for (const char* name : {"liste_gueltig.blt", "liste_nur_cr.blt", "liste_nur_lf.blt"}) {
        fixtur(name);
        EXPECT_EQ(laden(oeff), Fixturen::gueltigeListe()) << name;
    }
    // The 30-character name of slot 9 was stored cut to 24.
    EXPECT_EQ(laden(oeff)[9].mid(28), "abcdefghijklmnopqrstuvwx ");
}

TEST_F(Bestzeitenliste, schlechteDateienGebenEineLeereListe) {
    for (const char* name :
         {"liste_leer.blt", "liste_kurz.blt", "liste_ohne_pruef.blt", "liste_22_zeilen.blt",
          "liste_geaendert.blt", "liste_zeit_leicht.blt", "einstellungen_gueltig.ini"}) {
        fixtur(name);
        EXPECT_EQ(laden(oeff), leer()) << name;
    }
}

TEST_F(Bestzeitenliste, eineFalscheZeitDesSchwerenModusFaelltNurDerPruefsummeAuf) {
    fixtur("liste_zeit_schwer.blt");
    const QStringList bl = laden(oeff);
    // Row 14 is level 5 of the demanding mode, outside the ten rows prf10 looks at. The check
    // string in this file fits the altered row, so laden returns the impossible hour as stored.
    EXPECT_EQ(bl[14].left(8), "24:00:00");
    EXPECT_EQ(bl[0], Fixturen::gueltigeListe()[0]);
}

TEST_F(Bestzeitenliste, fremdeZeichenKommenUnveraendertZurueck) {
    fixtur("liste_fremde_zeichen.blt");
    EXPECT_TRUE(datei().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(laden(oeff), Fixturen::listeFremdeZeichen());

    // Straight from an entry, through a save, into the next start.
    QStringList bl = leer();
    int ak = -1;
    ASSERT_TRUE(eintrag(bl, ak, 2, false, EncodeTime(0, 0, 9), jetzt, Fixturen::fremderName()));
    ASSERT_TRUE(schreiben(oeff, bl));
    EXPECT_EQ(laden(oeff), bl);
    // Without this, a name already altered by eintrag would pass, since the round trip compares
    // the list with itself.
    EXPECT_TRUE(bl[1].contains(Fixturen::fremderName()));
}

TEST_F(Bestzeitenliste, hinUndZurueckWieDieFixtur) {
    ASSERT_TRUE(schreiben(oeff, Fixturen::gueltigeListe()));
    QFile f(QStringLiteral(ZELVOR_FIXTUREN "/liste_gueltig.blt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei(), f.readAll());
    // Code page 1252 where it fits: one byte per character.
    EXPECT_EQ(datei().size(), 20 * 55 + 34);
}

// The check string once more, straight from its formula with the file format's constants
// (start 20240224, first pass 7, multiplier 69069, modulus 2^31 - 1), apart from the game's
// own code.
QString zweiteRechnung(const QString& s) {
    unsigned long long zustand = 20240224;
    QString ziffern;
    // 32 passes, 7 to 38, give one digit each. zustand carries over from pass to pass, so each
    // digit depends on everything before it.
    for (unsigned long long pass = 7; pass < 7 + 32; ++pass) {
        for (qsizetype pos = 1; pos <= s.size(); ++pos) {
            // Positions count from 1: odd ones weigh 1, even ones the pass number. In pass 7 the
            // "b" of "ab" counts seven times, which makes swapped characters show.
            const unsigned long long w = pos % 2 == 1 ? 1 : pass;
            // The product stays below 69069 * 2^31, about 1.5 * 10^14, so 64 bits hold it; 32
            // would not.
            zustand = (w * s.at(pos - 1).unicode() + 69069 * zustand) % 2147483647;
        }
        ziffern += QString::number(zustand % 10);
    }
    return ziffern;
}

// The two fixtures here were not made by the game: a separate script built them from the
// formula, the scrambler's key and the format, and worked out their check strings.
TEST_F(Bestzeitenliste, pruefTextUndDateiUnabhaengigGerechnet) {
    const QString leerPruef = QStringLiteral("21693150729666415646277589101398");
    QString leerText;
    // The check string covers the readable rows, not the scrambled ones, each with its CR LF, the
    // last included: 20 * 55 = 1100 characters.
    for (int i = 0; i < 20; ++i) leerText += leererPlatz() + QStringLiteral("\r\n");
    EXPECT_EQ(zweiteRechnung(leerText), leerPruef);
    EXPECT_EQ(pruefText(leer()), leerPruef);
    ASSERT_TRUE(schreiben(oeff, leer()));
    QFile f(QStringLiteral(ZELVOR_FIXTUREN "/liste_leer_gueltig.blt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei(), f.readAll());

    // One entry with middle dots: read back as written elsewhere, so the check passed.
    QStringList eine = leer();
    eine[3] = QStringLiteral("00:04:56  07.08.2024 19:30  greta ") + dots(19);
    EXPECT_EQ(pruefText(eine), QStringLiteral("34362234501125652339512413004709"));
    fixtur("liste_ein_eintrag.blt");
    EXPECT_EQ(laden(oeff), eine);
}

TEST_F(Bestzeitenliste, einLinkWirdNichtGelesenUndNurSelbstErsetzt) {
    const QString echt = dir.filePath("echt.blt");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVOR_FIXTUREN "/liste_gueltig.blt"), echt));
    ASSERT_TRUE(QFile::link(echt, oeff));
    EXPECT_EQ(laden(oeff), leer());
    ASSERT_TRUE(schreiben(oeff, leer()));
    EXPECT_FALSE(QFileInfo(oeff).isSymLink());
    // schreiben put a plain file in the link's place and left the target as it was.
    EXPECT_EQ(laden(echt), Fixturen::gueltigeListe());
}

TEST_F(Bestzeitenliste, eineRiesigeDateiGiltNicht) {
    // Entry 15 is long but the check string matches: only the size gives it away.
    QStringList bl = Fixturen::gueltigeListe();
    // prf10 does not look at row 15, and dateiZeilen works out the check string after this change,
    // so neither can reject the list.
    bl[15] += QString(int(textGrenze), u'x');
    ASSERT_TRUE(zeilenSchreiben(oeff, dateiZeilen(bl), TOrdnerArt::eigen));
    EXPECT_GT(QFileInfo(oeff).size(), textGrenze);
    EXPECT_EQ(laden(oeff), leer());
    // The same bytes, taken apart without laden's size limit, give the list back, which shows that
    // nothing else was wrong with the file.
    EXPECT_EQ(ausZeilen(zeilenTeilen(textAusBytes(datei()))), bl);
}

TEST_F(Bestzeitenliste, einFehlgeschlagenesSchreibenLaesstDieAlteListe) {
    fixtur("liste_gueltig.blt");
    const QByteArray alt = datei();
    EXPECT_FALSE(schreiben(dir.filePath("fehlt/zelvor_.blt"), leer()));
    EXPECT_EQ(datei(), alt);
}

} // namespace
