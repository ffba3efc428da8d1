#include "storage/Textdatei.h"

#include "VollePlatte.h"
#include "support/AlsNutzer.h"
#include "support/QtDruck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return "<fehlt>";
    return f.readAll();
}

void ablegen(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(b), b.size());
}

mode_t rechte(const QString& pfad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Everything but the given names in the folder: temporary files must not stay behind.
QStringList uebrige(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class Textdatei : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(Textdatei, schreibtUndLiestZurueck) {
    for (TOrdnerArt art : {TOrdnerArt::eigen, TOrdnerArt::geteilt}) {
        const QString p = pfad("a.txt");
        const QStringList z{"eins", "", "\u00fc\u00b7", "\u0141\U0001F422"};
        ASSERT_TRUE(zeilenSchreiben(p, z, art));
        EXPECT_EQ(zeilenLesen(p, art), z);
        EXPECT_EQ(uebrige(dir.path()), QStringList{"a.txt"});
    }
}

TEST_F(Textdatei, fehlendeDateiUndFehlenderOrdner) {
    EXPECT_FALSE(zeilenLesen(pfad("nichts"), TOrdnerArt::eigen));
    EXPECT_FALSE(zeilenSchreiben(pfad("weg/a.txt"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_TRUE(uebrige(dir.path()).isEmpty());
}

TEST_F(Textdatei, leereDateiHatKeineZeilen) {
    ablegen(pfad("leer"), {});
    const auto z = zeilenLesen(pfad("leer"), TOrdnerArt::eigen);
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->isEmpty());
}

TEST_F(Textdatei, grosseDateiGiltAlsUnlesbar) {
    ablegen(pfad("genau"), QByteArray(textGrenze, 'a'));
    ablegen(pfad("gross"), QByteArray(textGrenze + 1, 'a'));
    EXPECT_TRUE(dateiLesen(pfad("genau"), TOrdnerArt::geteilt));
    EXPECT_FALSE(dateiLesen(pfad("gross"), TOrdnerArt::geteilt));
    EXPECT_FALSE(dateiLesen(pfad("gross"), TOrdnerArt::eigen));
}

TEST_F(Textdatei, dieErstenZeilenWieLangSieAuchSind) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
        qsizetype anzahl, laenge;
        QStringList zeilen;
    };
    const QByteArray mb(1 << 20, 'm');
    const Fall faelle[] = {
        {"klein", "eins\r\nzwei\r\n", 7, 4, {"eins", "zwei"}},
        {"jedesZeilenende", "a\rb\nc\r\n\r\n\n\rd", 7, 4, {"a", "b", "c", "", "", "", "d"}},
        {"nurDieErsten", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", 7, 4, {"1", "2", "3", "4", "5", "6", "7"}},
        {"ohneLetztesEnde", "eins\r\nzwei", 7, 4, {"eins", "zwei"}},
        {"leer", "", 7, 4, {}},
        // Each line whole in the count, cut in what is kept.
        {"langeZeilen", "ab" + mb + "\r\ncd" + mb + "\ref" + mb, 2, 3, {"abm", "cdm"}},
        {"eineEinzigeLangeZeile", mb + mb + mb, 7, 5, {"mmmmm"}},
        {"genauDieGrenze", "abc\r\nabcd", 7, 3, {"abc", "abc"}},
        {"utf8", "\xEF\xBB\xBF\xC3\xBC\xC2\xB7\r\n\xC5\x81\r\n", 7, 8, {"\u00fc\u00b7", "\u0141"}},
        {"windows1252", "\xFC\xB7\r\n", 7, 8, {"\u00fc\u00b7"}},
    };
    for (const Fall& f : faelle) {
        ablegen(pfad(f.name), f.inhalt);
        for (TOrdnerArt art : {TOrdnerArt::eigen, TOrdnerArt::geteilt})
            EXPECT_EQ(ersteZeilen(pfad(f.name), art, f.anzahl, f.laenge), f.zeilen) << f.name;
    }
    EXPECT_FALSE(ersteZeilen(pfad("nichts"), TOrdnerArt::eigen, 7, 4));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    EXPECT_FALSE(ersteZeilen(pfad("ordner"), TOrdnerArt::eigen, 7, 4));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("rohr")).constData(), 0600), 0);
    EXPECT_FALSE(ersteZeilen(pfad("rohr"), TOrdnerArt::eigen, 7, 4));
}

// A CR LF split between two pieces of the reading still ends one line, wherever it falls.
TEST_F(Textdatei, einZeilenendeUeberDieStueckgrenzeZaehltEinmal) {
    for (int vor = 1; vor <= 70 * 1024; vor += vor < 64 ? 1 : 509) {
        ablegen(pfad("z"), QByteArray(vor, 'x') + "\r\n" + "y\r\n");
        const auto z = ersteZeilen(pfad("z"), TOrdnerArt::eigen, 7, 1);
        ASSERT_EQ(z, (QStringList{"x", "y"})) << vor;
    }
}

// The lines wanted come first; the rest of the file, however large, is never read.
TEST_F(Textdatei, nachDenErstenZeilenWirdNichtWeitergelesen) {
    const QString p = pfad("riesig");
    ablegen(p, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    // A terabyte of holes: reading it through would take many minutes.
    ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), off_t(1) << 40), 0);
    EXPECT_EQ(ersteZeilen(p, TOrdnerArt::eigen, 7, 4),
              (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(Textdatei, eineZeileOhneEndeEndetNachVierundsechzigMebibyte) {
    const QString p = pfad("ohneEnde");
    ablegen(p, "1\r\n2\r\n");
    // After two lines a terabyte with no line end: the reader stops at 64 MiB and takes
    // the cut third line as the last.
    ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), off_t(1) << 40), 0);
    const auto z = ersteZeilen(p, TOrdnerArt::eigen, 7, 4);
    ASSERT_TRUE(z);
    ASSERT_EQ(z->size(), 3);
    EXPECT_EQ(z->mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(z->at(2), QString(4, QChar(0)));
}

TEST_F(Textdatei, nurGewoehnlicheDateien) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("rohr")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    for (TOrdnerArt art : {TOrdnerArt::eigen, TOrdnerArt::geteilt}) {
        // A pipe nobody writes to would block a plain open for ever.
        EXPECT_FALSE(dateiLesen(pfad("rohr"), art));
        EXPECT_FALSE(dateiLesen(pfad("ordner"), art));
    }
}

TEST_F(Textdatei, geteilterOrdnerFolgtKeinemLink) {
    const QString fremd = pfad("fremd.txt");
    ablegen(fremd, "gehoert jemand anderem\r\n");
    const QString link = pfad("liste");
    ASSERT_TRUE(QFile::link(fremd, link));

    EXPECT_FALSE(dateiLesen(link, TOrdnerArt::geteilt));
    ASSERT_TRUE(zeilenSchreiben(link, {"neu"}, TOrdnerArt::geteilt));
    // The link itself was replaced; the file it pointed to is untouched.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(inhalt(link), "neu\r\n");
    EXPECT_EQ(inhalt(fremd), "gehoert jemand anderem\r\n");
}

TEST_F(Textdatei, geteilterOrdnerUeberschreibtKeinenLinkAufEinenOrdner) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("ziel"));
    const QString link = pfad("liste");
    ASSERT_TRUE(QFile::link(pfad("ziel"), link));
    ASSERT_TRUE(zeilenSchreiben(link, {"neu"}, TOrdnerArt::geteilt));
    EXPECT_EQ(inhalt(link), "neu\r\n");
    EXPECT_TRUE(uebrige(pfad("ziel")).isEmpty());
}

TEST_F(Textdatei, eigenerOrdnerSchreibtDurchDenLinkDesSpielers) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("sammlung"));
    const QString echt = pfad("sammlung/einstellungen");
    ablegen(echt, "alt\r\n");
    const QString link = pfad("zelvor_qmz.ini");
    ASSERT_TRUE(QFile::link(echt, link));

    EXPECT_EQ(zeilenLesen(link, TOrdnerArt::eigen), QStringList{"alt"});
    ASSERT_TRUE(zeilenSchreiben(link, {"neu"}, TOrdnerArt::eigen));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(inhalt(echt), "neu\r\n");
}

TEST_F(Textdatei, einFehlgeschlagenesSchreibenLaesstDieAlteDateiStehen) {
    const QString p = pfad("liste");
    ablegen(p, "alt\r\n");
    {
        TVollePlatte voll(64);
        EXPECT_FALSE(zeilenSchreiben(p, {QString(200, u'x')}, TOrdnerArt::geteilt));
    }
    EXPECT_EQ(inhalt(p), "alt\r\n");
    EXPECT_EQ(uebrige(dir.path()), QStringList{"liste"});
}

TEST_F(Textdatei, einOrdnerUnterDemNamenLaesstSichNichtErsetzen) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("liste/drin"));
    EXPECT_FALSE(zeilenSchreiben(pfad("liste"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_TRUE(QFileInfo(pfad("liste/drin")).isDir());
    EXPECT_EQ(uebrige(dir.path()), QStringList{"liste"});
}

TEST_F(Textdatei, rechte) {
    ASSERT_TRUE(zeilenSchreiben(pfad("geteilt"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_EQ(rechte(pfad("geteilt")), 0644u);
    ASSERT_TRUE(zeilenSchreiben(pfad("eigen"), {"x"}, TOrdnerArt::eigen));
    EXPECT_EQ(rechte(pfad("eigen")), 0600u);
    // A file the player already has keeps the rights they gave it.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("eigen")).constData(), 0640), 0);
    ASSERT_TRUE(zeilenSchreiben(pfad("eigen"), {"y"}, TOrdnerArt::eigen));
    EXPECT_EQ(rechte(pfad("eigen")), 0640u);
}

// However the player's umask is set, the other players can read the new list.
TEST_F(Textdatei, dieGeteilteDateiIstFuerAlleLesbarUnabhaengigVonDerUmask) {
    for (mode_t maske : {mode_t(077), mode_t(0), mode_t(027)}) {
        const mode_t alt = ::umask(maske);
        const bool ok = zeilenSchreiben(pfad("geteilt"), {"x"}, TOrdnerArt::geteilt);
        ::umask(alt);
        ASSERT_TRUE(ok);
        EXPECT_EQ(rechte(pfad("geteilt")), 0644u) << maske;
    }
}

// A reader that opened the old list goes on reading all of the old list; whoever opens the
// name afterwards gets all of the new one. Nobody sees a mixture or half a file.
TEST_F(Textdatei, einLeserSiehtDieAlteOderDieNeueDateiGanz) {
    const QString p = pfad("liste");
    const QStringList alt(20, QString(53, u'a'));
    const QStringList neu(20, QString(53, u'b'));
    ASSERT_TRUE(zeilenSchreiben(p, alt, TOrdnerArt::geteilt));
    QFile leser(p);
    ASSERT_TRUE(leser.open(QIODevice::ReadOnly));
    const QByteArray anfang = leser.read(100);
    ASSERT_TRUE(zeilenSchreiben(p, neu, TOrdnerArt::geteilt));
    EXPECT_EQ(anfang + leser.readAll(), textAlsBytes(alt));
    EXPECT_EQ(zeilenLesen(p, TOrdnerArt::geteilt), neu);
}

// In the shared folder (writable by all, no sticky bit) a player replaces the list another
// player wrote, and that player's list was readable to begin with. With the sticky bit
// only the owner may replace it: the write fails and the old list stays whole.
TEST_F(Textdatei, einSpielerErsetztDieListeEinesAnderen) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const uid_t anderer = nobody;
    const QString p = pfad("liste");
    for (mode_t ordner : {mode_t(0777), mode_t(01777)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), ordner), 0);
        ASSERT_TRUE(zeilenSchreiben(p, {"von root"}, TOrdnerArt::geteilt));
        const auto ergebnis = alsNutzer(anderer, [&] {
            return zeilenLesen(p, TOrdnerArt::geteilt) == QStringList{"von root"} &&
                   zeilenSchreiben(p, {"von nobody"}, TOrdnerArt::geteilt);
        });
        ASSERT_TRUE(ergebnis.has_value());
        const bool ersetzt = ordner == 0777;
        EXPECT_EQ(*ergebnis, ersetzt) << std::oct << ordner;
        EXPECT_EQ(zeilenLesen(p, TOrdnerArt::geteilt),
                  QStringList{ersetzt ? "von nobody" : "von root"});
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, ersetzt ? anderer : 0u);
        EXPECT_EQ(uebrige(dir.path()), QStringList{"liste"});
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// Root may write anywhere: the check runs as a plain player.
TEST_F(Textdatei, schreibgeschuetzterOrdner) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("zu"));
    ablegen(pfad("zu/liste"), "alt\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("zu")).constData(), 0555), 0);
    const auto geschrieben = ohneRootRechte(
        [&] { return zeilenSchreiben(pfad("zu/liste"), {"neu"}, TOrdnerArt::geteilt); });
    ASSERT_TRUE(geschrieben.has_value());
    EXPECT_FALSE(*geschrieben);
    EXPECT_EQ(inhalt(pfad("zu/liste")), "alt\r\n");
    EXPECT_EQ(uebrige(pfad("zu")), QStringList{"liste"});
    ::chmod(QFile::encodeName(pfad("zu")).constData(), 0755);
}

} // namespace
