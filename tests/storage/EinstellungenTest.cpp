/*
 * Checks how the seven settings lines become values, how those values reach a panel, and how they
 * go back to disk. lesen or ausZeilen yields a TEinstellungen whose fields are set for the lines
 * that exist; the panel double applies them with anwenden and logs each step in protokoll, and
 * wert collects its state for schreiben. Missing lines leave the panel alone, while unknown text
 * takes the fallback of its line. The file tests run in a temporary folder, with each line
 * scrambled by Crypt.
 */
#include "Attrappe.h"
#include "FixturenInhalt.h"

#include "storage/Crypt.h"
#include "storage/Einstellungen.h"
#include "storage/Textdatei.h"

#include "VollePlatte.h"
#include "support/QtDruck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Pairs a settings file in a temporary folder with a panel in its starting state. gtest builds a
// new object for each test, so neither file nor panel carries over. dir must be declared before
// doku, whose initialiser uses it.
class EinstellungenDatei : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString doku = dir.filePath("zelvor_qmz.ini");
    TPanelAttrappe panel;

    // The old file is removed first because QFile::copy does not overwrite, and loops call this
    // again on the same path.
    void fixtur(const char* name) {
        QFile::remove(doku);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVOR_FIXTUREN "/") + QLatin1String(name), doku));
    }
    QByteArray datei() const {
        QFile f(doku);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's lines, unscrambled.
    QStringList klar() const {
        QStringList r;
        for (const QString& z : zeilenTeilen(textAusBytes(datei()))) r << Crypt(z);
        return r;
    }
};

// The panel before any settings: Radio6, Radio1 and Radio4 chosen, Radio8 off. What a missing or
// short file leaves alone is measured against this.
void erwarteAnfangszustand(const TPanelAttrappe& p) {
    EXPECT_EQ(p.auswahl(), "614-8");
    EXPECT_EQ(p.edit1, "99999");
    EXPECT_TRUE(p.edit1Aktiv);
    EXPECT_TRUE(p.label4Sichtbar);
    EXPECT_EQ(p.fbzBild, "FZOE");
    EXPECT_TRUE(p.oben);
    EXPECT_TRUE(p.tonAn);
    EXPECT_EQ(p.emerkWert, "");
}

TEST(Einstellungen, spielNummer) {
    struct Fall {
        const char* zeile;
        const char* nummer;
    };
    // The result is text, so 04711 keeps its zero. Six digits are cut to the first five; a sign, a
    // blank, a letter or an empty line gives 99999 rather than the digits found so far.
    const Fall faelle[] = {
        {"0", "0"},       {"12345", "12345"},  {"123456", "12345"}, {"04711", "04711"},
        {"12a", "99999"}, {"1234a6", "99999"}, {"", "99999"},       {"-1", "99999"},
        {" 12", "99999"}, {"+12", "99999"},    {"$1F", "99999"},    {"Zufal", "99999"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Einstellungen::spielNummer(QString::fromLatin1(f.zeile)), f.nummer) << f.zeile;
    }
}

TEST(Einstellungen, jedeZeileMitIhremErsatzwertUndIhremHalt) {
    struct Fall {
        QStringList zeilen;
        QStringList protokoll;
    };
    const Fall faelle[] = {
        {{"7"}, {"Radio7=1"}},
        {{"8"}, {"Radio6=1"}},
        {{"7", "2"}, {"Radio7=1", "Radio2=1"}},
        {{"7", "0"}, {"Radio7=1", "Radio1=1"}},
        {{"6", "3", "123456"}, {"Radio6=1", "Radio3=1", "Edit1=12345"}},
        {{"6", "3", "12a"}, {"Radio6=1", "Radio3=1", "Edit1=99999"}},
        {{"6", "1", "Zufall"},
         {"Radio6=1", "Radio1=1", "Edit1=Zufall", "zufallZeigen", "oben=0", "saeen",
          "emerk=99999"}},
        {{"6", "1", "zufall"}, {"Radio6=1", "Radio1=1", "Edit1=99999"}},
        {{"6", "1", "5", "0"}, {"Radio6=1", "Radio1=1", "Edit1=5", "ton=0"}},
        {{"6", "1", "5", ""}, {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1"}},
        {{"6", "1", "5", "00"}, {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1"}},
        {{"6", "1", "5", "1", "4"}, {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio4=1"}},
        // Anything but 4 or 5 is the demanding mode, not the panel's first choice.
        {{"6", "1", "5", "1", "x"}, {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio5=1"}},
        {{"6", "1", "5", "1", "4", "777"},
         {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio4=1", "emerk=777"}},
        {{"6", "1", "5", "1", "4", ""},
         {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio4=1", "emerk=99999"}},
        {{"6", "1", "5", "1", "4", "1", "1"},
         {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio4=1", "emerk=1", "Radio8=1"}},
        {{"6", "1", "5", "1", "4", "1", "true", "7", "3"},
         {"Radio6=1", "Radio1=1", "Edit1=5", "ton=1", "Radio4=1", "emerk=1", "Radio8=0"}},
    };
    for (const Fall& f : faelle) {
        // A new panel for each case, so that protokoll holds the steps of this case alone.
        TPanelAttrappe p;
        p.anwenden(Einstellungen::ausZeilen(f.zeilen));
        EXPECT_EQ(p.protokoll, f.protokoll) << f.zeilen.join('|').toStdString();
    }
}

// The lines as plain values: only the lines there are, each read by its own rule.
TEST(Einstellungen, dieZeilenAlsWerte) {
    struct Fall {
        QStringList zeilen;
        TEinstellungen wert;
    };
    const Fall faelle[] = {
        {{}, {}},
        {{"7"}, {.einfarbig = false}},
        {{"6", "3"}, {.einfarbig = true, .seite = 10}},
        {{"x", "2", "Zufall"},
         {.einfarbig = true, .seite = 9, .nummer = "Zufall", .emerk = "99999"}},
        {{"6", "1", "Zufall", "0", "4", "00042"},
         {.einfarbig = true,
          .seite = 8,
          .nummer = "Zufall",
          .ton = false,
          .leichter = true,
          .emerk = "00042"}},
        {{"7", "9", "0815", "1", "5", "12", "0"},
         {.einfarbig = false,
          .seite = 8,
          .nummer = "0815",
          .ton = true,
          .leichter = false,
          .emerk = "12",
          .zehn = false}},
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(Einstellungen::ausZeilen(f.zeilen) == f.wert)
            << f.zeilen.join('|').toStdString();
}

// A choice left empty is written as its fallback; the rest as it is.
TEST(Einstellungen, werteAlsZeilen) {
    // Writing has fallbacks of its own: an unset mode becomes 4, though unknown text on that line
    // reads as 5, and an unset number becomes 0, not 99999.
    EXPECT_EQ(Einstellungen::zeilen({}), (QStringList{"6", "1", "0", "1", "4", "", "0"}));
    const TEinstellungen e{.einfarbig = false,
                           .seite = 10,
                           .nummer = "Zufall",
                           .ton = false,
                           .leichter = false,
                           .emerk = "4711",
                           .zehn = true};
    EXPECT_EQ(Einstellungen::zeilen(e), (QStringList{"7", "3", "Zufall", "0", "5", "4711", "1"}));
    EXPECT_TRUE(Einstellungen::ausZeilen(Einstellungen::zeilen(e)) == e);
}

TEST(Einstellungen, zufallMitGemerkterNummer) {
    TPanelAttrappe p;
    p.anwenden(Einstellungen::ausZeilen(Fixturen::zufallsEinstellungen()));
    EXPECT_EQ(p.auswahl(), "625-8");
    EXPECT_EQ(p.edit1, "Zufall");
    EXPECT_FALSE(p.edit1Aktiv);
    EXPECT_FALSE(p.label4Sichtbar);
    EXPECT_EQ(p.fbzBild, "FZUE");
    EXPECT_FALSE(p.oben);
    EXPECT_EQ(p.gesaet, 1);
    // Line 6 is empty, which is no number.
    EXPECT_EQ(p.emerkWert, "99999");
}

TEST_F(EinstellungenDatei, ohneDateiBleibtAllesWieEsIst) {
    panel.anwenden(Einstellungen::lesen(doku));
    // With no file, lesen returns values with nothing set, so anwenden takes no step at all, not
    // even one that repeats the current state.
    EXPECT_TRUE(panel.protokoll.isEmpty());
    erwarteAnfangszustand(panel);
}

TEST_F(EinstellungenDatei, leereDateiAendertNichts) {
    fixtur("einstellungen_leer.ini");
    panel.anwenden(Einstellungen::lesen(doku));
    EXPECT_TRUE(panel.protokoll.isEmpty());
}

TEST_F(EinstellungenDatei, gueltigeDateiInJedemZeilenende) {
    for (const char* name :
         {"einstellungen_gueltig.ini", "einstellungen_nur_cr.ini", "einstellungen_nur_lf.ini"}) {
        fixtur(name);
        // A panel shared by the three files would keep the first one's values and hide a later
        // file that failed to load.
        TPanelAttrappe p;
        p.anwenden(Einstellungen::lesen(doku));
        EXPECT_EQ(p.auswahl(), "734+8") << name;
        EXPECT_EQ(p.edit1, "04711") << name;
        EXPECT_FALSE(p.tonAn) << name;
        EXPECT_EQ(p.emerkWert, "12345") << name;
        EXPECT_TRUE(p.oben) << name;
    }
}

TEST_F(EinstellungenDatei, kurzeDateiSetztNurFarbeUndGroesse) {
    fixtur("einstellungen_kurz.ini");
    panel.anwenden(Einstellungen::lesen(doku));
    EXPECT_EQ(panel.protokoll, (QStringList{"Radio7=1", "Radio3=1"}));
    // The 4 and the -8 are left from the starting 614-8, since the file ends after line two.
    EXPECT_EQ(panel.auswahl(), "734-8");
    EXPECT_EQ(panel.edit1, "99999");
    EXPECT_TRUE(panel.tonAn);
}

TEST_F(EinstellungenDatei, unbekannteWerteNehmenIhrenErsatz) {
    fixtur("einstellungen_unbekannt.ini");
    panel.anwenden(Einstellungen::lesen(doku));
    // The starting panel shows 614-8, so the 5 proves that the unknown mode was applied as a
    // fallback and not skipped.
    EXPECT_EQ(panel.auswahl(), "615-8");
    EXPECT_EQ(panel.edit1, "99999");
    EXPECT_TRUE(panel.tonAn);
    EXPECT_EQ(panel.emerkWert, "99999");
}

TEST_F(EinstellungenDatei, schreibtSiebenZeilenInDieserReihenfolge) {
    panel.setcheck("Radio7", true);
    panel.setcheck("Radio2", true);
    panel.setcheck("Radio5", true);
    panel.setcheck("Radio8", true);
    panel.edit1.clear();
    panel.tonAn = false;
    panel.emerkWert.clear();
    // wert is what puts "0" into the empty box; schreiben gets just the resulting values.
    ASSERT_TRUE(Einstellungen::schreiben(doku, panel.wert()));
    // An empty box is stored, and left, as "0".
    EXPECT_EQ(panel.edit1, "0");
    EXPECT_EQ(klar(), (QStringList{"7", "2", "0", "0", "5", "", "1"}));
    const QByteArray b = datei();
    EXPECT_EQ(b.count("\r\n"), 7);
    EXPECT_TRUE(b.endsWith("\r\n"));
    // Seven each of CR, LF and CR LF: no line end stands alone, and the empty sixth line is still
    // written.
    EXPECT_EQ(b.count('\r'), 7);
    EXPECT_EQ(b.count('\n'), 7);
    // Scrambled: no line reads as itself.
    EXPECT_FALSE(b.startsWith("7\r\n"));
}

TEST_F(EinstellungenDatei, hinUndZurueck) {
    fixtur("einstellungen_gueltig.ini");
    panel.anwenden(Einstellungen::lesen(doku));
    ASSERT_TRUE(Einstellungen::schreiben(doku, panel.wert()));
    // What the fixture holds is exactly what is written back.
    QFile f(QStringLiteral(ZELVOR_FIXTUREN "/einstellungen_gueltig.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei(), f.readAll());

    panel.setEdit1Text("Zufall");
    panel.setEmerk("00042");
    ASSERT_TRUE(Einstellungen::schreiben(doku, panel.wert()));
    TPanelAttrappe neu;
    neu.anwenden(Einstellungen::lesen(doku));
    EXPECT_EQ(neu.auswahl(), panel.auswahl());
    EXPECT_EQ(neu.edit1, "Zufall");
    EXPECT_FALSE(neu.oben);
    // Reading "Zufall" first sets 99999; line six then replaces it with 00042, zeros kept.
    EXPECT_EQ(neu.emerkWert, "00042");
    EXPECT_FALSE(neu.tonAn);
}

TEST_F(EinstellungenDatei, zeilenNachDerSiebtenZaehlenNicht) {
    QStringList z;
    // Taken as a new first and second line, these two would turn 734+8 into 614+8.
    for (const QString& s : Fixturen::gueltigeEinstellungen() + QStringList{"6", "1"})
        z << Crypt(s);
    ASSERT_TRUE(zeilenSchreiben(doku, z, TOrdnerArt::eigen));
    panel.anwenden(Einstellungen::lesen(doku));
    EXPECT_EQ(panel.auswahl(), "734+8");
}

// However long a line, it is one line: a very long third line, or whatever follows the
// seven lines however much, leaves all seven applied.
TEST_F(EinstellungenDatei, eineUebergrosseDateiGibtIhreSiebenZeilen) {
    QStringList gueltig;
    for (const QString& s : Fixturen::gueltigeEinstellungen()) gueltig << Crypt(s);
    QStringList dritteLang = gueltig;
    dritteLang[2] = Crypt(QStringLiteral("04711") + QString(1 << 20, u'8'));
    const QStringList dahinter = gueltig + QStringList{QString(int(textGrenze), u'x'), Crypt(u"6")};
    for (const QStringList& z : {dritteLang, dahinter}) {
        ASSERT_TRUE(zeilenSchreiben(doku, z, TOrdnerArt::eigen));
        // Guards the test itself: a file under the limit would prove nothing. Unlike laden for the
        // best times, lesen does not reject a file for its size.
        ASSERT_GT(QFileInfo(doku).size(), textGrenze);
        TPanelAttrappe p;
        p.anwenden(Einstellungen::lesen(doku));
        EXPECT_EQ(p.auswahl(), "734+8");
        EXPECT_EQ(p.edit1, "04711");
        EXPECT_FALSE(p.tonAn);
        EXPECT_EQ(p.emerkWert, "12345");
    }
}

// Seven lines of a megabyte each: every one is read and applied. A value with more behind
// it is no longer that value, so the long lines take the fallbacks, and the numbers their
// first five characters.
TEST_F(EinstellungenDatei, siebenSehrLangeZeilenGeltenAlle) {
    QStringList z;
    for (const char* s : {"7x", "3x", "047118", "0x", "4x", "123458", "1x"}) {
        const QString wert = QString::fromLatin1(s);
        // The last character is repeated 2^20 times: "7x" becomes 7 and a megabyte of x, no longer
        // a plain 7, whereas "047118" still begins with 04711.
        z << Crypt(wert.chopped(1) + QString(1 << 20, wert.back()));
    }
    ASSERT_TRUE(zeilenSchreiben(doku, z, TOrdnerArt::eigen));
    ASSERT_GT(QFileInfo(doku).size(), 7 << 20);
    panel.anwenden(Einstellungen::lesen(doku));
    EXPECT_EQ(panel.protokoll, (QStringList{"Radio6=1", "Radio1=1", "Edit1=04711", "ton=1",
                                            "Radio5=1", "emerk=12345", "Radio8=0"}));
}

TEST_F(EinstellungenDatei, einFehlgeschlagenesSchreibenMeldetSichUndLaesstDieAlteDatei) {
    fixtur("einstellungen_unbekannt.ini");
    const QByteArray alt = datei();
    {
        // Saving has to fail while voll exists; the inner block ends it before the folder is
        // looked at.
        TVollePlatte voll(8);
        EXPECT_FALSE(Einstellungen::schreiben(doku, panel.wert()));
    }
    EXPECT_EQ(datei(), alt);
    // Hidden files are listed too, so a half-written temporary file left behind would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"zelvor_qmz.ini"});
    EXPECT_FALSE(Einstellungen::schreiben(dir.filePath("fehlt/zelvor_qmz.ini"), panel.wert()));
}

} // namespace
