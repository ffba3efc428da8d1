// The best-times list of a run: recorded when a best time is made and again at the end,
// through the helper into the shared list, or without it into a folder of the player's.
// The helper here is a stand-in script that keeps what it was handed and gives the answer
// and exit code the test sets.
#include "FixturenInhalt.h"

#include "platform/dienste/Zeit.h"
#include "storage/BestzeitenDienst.h"
#include "storage/Eintragung.h"
#include "storage/Textdatei.h"

#include "support/QtDruck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Bestzeiten;

namespace {
const TDateTime eintragsZeit = EncodeDate(2024, 2, 24) + EncodeTime(9, 5, 30);
const TDateTime zeit83 = EncodeTime(0, 1, 23);

class BestzeitenDienst : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString geteilt = dir.filePath("geteilt");
    QString eigen = dir.filePath("eigen");
    QString helfer = dir.filePath("helfer.sh");

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(geteilt));
        QFile h(helfer);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        h.write("#!/bin/sh\n"
                "cat >>\"$1/auftrag\"\n"
                "echo x >>\"$1/aufrufe\"\n"
                "[ ! -f \"$1/antwort\" ] || cat \"$1/antwort\"\n"
                "exit \"$(cat \"$1/code\" 2>/dev/null || echo 0)\"\n");
        h.close();
        h.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    TBestzeitenDienst::TOrte orte(bool mitHelfer) const {
        return {geteilt, eigen, mitHelfer ? helfer : QString(), {dir.path()}};
    }
    void legen(const char* name, const QByteArray& inhalt) const {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray gelesen(const char* name) const {
        QFile f(dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int aufrufe() const { return int(gelesen("aufrufe").count('\n')); }
};

QStringList mitFremdem(int platz) {
    QStringList bl = leer();
    bl[platz] = Fixturen::zeile("00:00:30", "01.01.2024 10:00", "fremd");
    return bl;
}

TEST_F(BestzeitenDienst, ohneHelferGleichInDieDateiUndMitDemGemischtWasAndereSchrieben) {
    TBestzeitenDienst d(orte(false));
    d.laden();
    EXPECT_EQ(d.oeff, geteilt + "/zelvor_.blt");
    // Another player's end, after our start.
    ASSERT_TRUE(schreiben(d.oeff, mitFremdem(5)));
    int ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 3, false, zeit83, eintragsZeit, "anna"));
    EXPECT_EQ(ak, 2);
    QStringList erwartet = mitFremdem(5);
    erwartet[2] = "00:01:23  24.02.2024 09:05  anna " + QString(20, QChar(0xB7));
    EXPECT_EQ(laden(d.oeff), erwartet) << "written when the time was made";
    EXPECT_EQ(d.BL, erwartet);
    d.schreiben();
    EXPECT_EQ(laden(d.oeff), erwartet);
}

TEST_F(BestzeitenDienst, einFuerDenHelferEingerichteterOrdnerIstOhneIhnTabu) {
    legen("geteilt/zelvor_.sperre", "");
    TBestzeitenDienst d(orte(false));
    d.laden();
    EXPECT_EQ(d.oeff, eigen + "/zelvor_.blt");
    int ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 1, true, zeit83, eintragsZeit, "anna"));
    EXPECT_EQ(laden(d.oeff)[10].left(8), "00:01:23");
    EXPECT_FALSE(QFileInfo::exists(geteilt + "/zelvor_.blt"));
}

TEST_F(BestzeitenDienst, resteImEigenenOrdnerGehenBeimStart) {
    ASSERT_TRUE(QDir().mkpath(eigen));
    const QStringList reste{".zelvor_.blt.a1B2c3", ".zelvor_.blt.XXXXXX"};
    const QStringList bleiben{".zelvor_.blt.a1B2c",  ".zelvor_.blt.a1B2c34",
                              "zelvor_.blt.a1B2c3",  ".zelvor_qmz.ini.a1B2c3",
                              ".zelvor_.blt.a1-2c3", "zelvor_.blt"};
    for (const QString& n : reste + bleiben) {
        QFile f(eigen + '/' + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A link under a leftover's name goes itself; what it points to stays.
    ASSERT_TRUE(QFile::link(geteilt, eigen + "/.zelvor_.blt.Link00"));
    TBestzeitenDienst d(orte(true));
    d.laden();
    QStringList da = QDir(eigen).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                           QDir::NoDotAndDotDot);
    da.sort();
    QStringList erwartet = bleiben;
    erwartet.sort();
    EXPECT_EQ(da, erwartet);
    EXPECT_TRUE(QFileInfo(geteilt).isDir());
}

TEST_F(BestzeitenDienst, mitHelferNurDieEigenenZeitenUndDieGemischteListeGezeigt) {
    ASSERT_TRUE(schreiben(geteilt + "/zelvor_.blt", mitFremdem(5)));
    TBestzeitenDienst d(orte(true));
    d.laden();
    ASSERT_TRUE(d.mitHelfer());
    EXPECT_EQ(d.BL, mitFremdem(5)) << "read straight from the shared list";

    // The helper's merged list holds another player's time in slot 7 as well.
    QStringList gemischt = mitFremdem(7);
    gemischt[2] = "00:01:23  24.02.2024 09:05  anna " + QString(20, QChar(0xB7));
    legen("antwort", listeAlsText(gemischt));
    int ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 3, false, zeit83, eintragsZeit, "anna"));
    EXPECT_EQ(gelesen("auftrag"), "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n");
    EXPECT_EQ(d.BL, gemischt);
    EXPECT_EQ(ak, 2);

    // A slower time changes nothing and calls nobody.
    ASSERT_TRUE(d.eintrag(ak, 3, false, zeit83 * 2, eintragsZeit, "anna"));
    EXPECT_EQ(aufrufe(), 1);

    // Someone was faster meanwhile: the slot shows their entry, not ours in red.
    QStringList schneller = gemischt;
    schneller[12] = Fixturen::zeile("00:00:01", "24.02.2024 09:00", "fremd");
    legen("antwort", listeAlsText(schneller));
    legen("auftrag", "");
    ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 3, true, zeit83, eintragsZeit, "anna"));
    EXPECT_EQ(ak, -1);
    EXPECT_EQ(d.BL, schneller);
    // Every own time of the run goes again, so one the helper missed is not lost.
    EXPECT_EQ(gelesen("auftrag"), "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n"
                                  "anstrengend\t3\t00:01:23\t24.02.2024 09:05\tanna\n");
    legen("auftrag", "");
    d.schreiben();
    EXPECT_EQ(aufrufe(), 3);
    EXPECT_EQ(gelesen("auftrag"), "leichter\t3\t00:01:23\t24.02.2024 09:05\tanna\n"
                                  "anstrengend\t3\t00:01:23\t24.02.2024 09:05\tanna\n");
    EXPECT_FALSE(QFileInfo::exists(eigen + "/zelvor_.blt"));
}

TEST_F(BestzeitenDienst, ohneEigeneZeitRuftDasEndeDenHelferNicht) {
    TBestzeitenDienst d(orte(true));
    d.laden();
    d.schreiben();
    EXPECT_EQ(aufrufe(), 0);
    EXPECT_FALSE(QFileInfo::exists(geteilt + "/zelvor_.blt"));
}

TEST_F(BestzeitenDienst, scheitertDerHelferBleibenDieZeitenBeimSpielerBisEsWiederGeht) {
    for (const QByteArray& code : {QByteArray("4"), QByteArray("5"), QByteArray("139")}) {
        QDir(eigen).removeRecursively();
        legen("aufrufe", "");
        legen("code", code);
        TBestzeitenDienst d(orte(true));
        d.laden();
        int ak = -1;
        ASSERT_TRUE(d.eintrag(ak, 4, false, zeit83, eintragsZeit, "anna"));
        EXPECT_EQ(laden(eigen + "/zelvor_.blt")[3].left(8), "00:01:23") << code.constData();
        EXPECT_EQ(d.BL[3].left(8), "00:01:23");
        EXPECT_EQ(ak, 3);
        // The helper works again: the end hands it the time that it missed.
        legen("code", "0");
        legen("auftrag", "");
        d.schreiben();
        EXPECT_EQ(aufrufe(), 2);
        EXPECT_EQ(gelesen("auftrag"), "leichter\t4\t00:01:23\t24.02.2024 09:05\tanna\n");
    }
    // Nor does a helper that answers with something else than a list make the list wrong.
    legen("code", "0");
    legen("antwort", "Unsinn\n");
    TBestzeitenDienst d(orte(true));
    d.laden();
    int ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 4, false, zeit83, eintragsZeit, "anna"));
    EXPECT_EQ(d.BL[3].left(8), "00:01:23");
    EXPECT_EQ(ak, 3);
}

TEST_F(BestzeitenDienst, einHelferDerFehltOderEinOrdnerDerFehlt) {
    TBestzeitenDienst ohne({geteilt, eigen, dir.filePath("fehlt"), {}});
    ohne.laden();
    EXPECT_FALSE(ohne.mitHelfer());
    QDir(geteilt).removeRecursively();
    TBestzeitenDienst ohneOrdner(orte(true));
    ohneOrdner.laden();
    EXPECT_FALSE(ohneOrdner.mitHelfer());
    EXPECT_EQ(ohneOrdner.oeff, eigen + "/zelvor_.blt");
}

TEST_F(BestzeitenDienst, einNameMitSteuerzeichenKommtAlsFeldBeimHelferAn) {
    TBestzeitenDienst d(orte(true));
    d.laden();
    int ak = -1;
    ASSERT_TRUE(d.eintrag(ak, 1, false, zeit83, eintragsZeit, "a\tb" + QString(30, u'c')));
    const auto e = auftragLesen(gelesen("auftrag"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->at(0).spieler, "a?b" + QString(21, u'c'));
    EXPECT_EQ(e->at(0).zeile(), d.BL[0]);
    // A character pair that the 24th place would cut in half stays out whole.
    legen("auftrag", "");
    ASSERT_TRUE(d.eintrag(ak, 2, false, zeit83, eintragsZeit, QString(23, u'x') + "\U0001F422"));
    const auto paar = auftragLesen(gelesen("auftrag"));
    ASSERT_TRUE(paar);
    EXPECT_EQ(paar->at(1).spieler, QString(23, u'x'));
    EXPECT_EQ(paar->at(1).zeile(), d.BL[1]);
}

} // namespace
