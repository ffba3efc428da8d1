#include "storage/Textdatei.h"

#include "support/QtDruck.h"
#include "VollePlatte.h"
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

class Dateien : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(Dateien, schreibtUndLiestZurueck) {
    for (TOrdnerArt art : {TOrdnerArt::eigen, TOrdnerArt::geteilt}) {
        const QString p = pfad("a.txt");
        const QStringList z{"eins", "", "\u00fc\u00b7", "\u0141\U0001F422"};
        ASSERT_TRUE(zeilenSchreiben(p, z, art));
        EXPECT_EQ(zeilenLesen(p, art), z);
        EXPECT_EQ(uebrige(dir.path()), QStringList{"a.txt"});
    }
}

TEST_F(Dateien, fehlendeDateiUndFehlenderOrdner) {
    EXPECT_FALSE(zeilenLesen(pfad("nichts"), TOrdnerArt::eigen));
    EXPECT_FALSE(zeilenSchreiben(pfad("weg/a.txt"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_TRUE(uebrige(dir.path()).isEmpty());
}

TEST_F(Dateien, leereDateiHatKeineZeilen) {
    ablegen(pfad("leer"), {});
    const auto z = zeilenLesen(pfad("leer"), TOrdnerArt::eigen);
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->isEmpty());
}

TEST_F(Dateien, grosseDateiGiltAlsUnlesbar) {
    ablegen(pfad("genau"), QByteArray(textGrenze, 'a'));
    ablegen(pfad("gross"), QByteArray(textGrenze + 1, 'a'));
    EXPECT_TRUE(dateiLesen(pfad("genau"), TOrdnerArt::geteilt));
    EXPECT_FALSE(dateiLesen(pfad("gross"), TOrdnerArt::geteilt));
    EXPECT_FALSE(dateiLesen(pfad("gross"), TOrdnerArt::eigen));
}

TEST_F(Dateien, nurGewoehnlicheDateien) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("rohr")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    for (TOrdnerArt art : {TOrdnerArt::eigen, TOrdnerArt::geteilt}) {
        // A pipe nobody writes to would block a plain open for ever.
        EXPECT_FALSE(dateiLesen(pfad("rohr"), art));
        EXPECT_FALSE(dateiLesen(pfad("ordner"), art));
    }
}

TEST_F(Dateien, geteilterOrdnerFolgtKeinemLink) {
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

TEST_F(Dateien, geteilterOrdnerUeberschreibtKeinenLinkAufEinenOrdner) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("ziel"));
    const QString link = pfad("liste");
    ASSERT_TRUE(QFile::link(pfad("ziel"), link));
    ASSERT_TRUE(zeilenSchreiben(link, {"neu"}, TOrdnerArt::geteilt));
    EXPECT_EQ(inhalt(link), "neu\r\n");
    EXPECT_TRUE(uebrige(pfad("ziel")).isEmpty());
}

TEST_F(Dateien, eigenerOrdnerSchreibtDurchDenLinkDesSpielers) {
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

TEST_F(Dateien, einFehlgeschlagenesSchreibenLaesstDieAlteDateiStehen) {
    const QString p = pfad("liste");
    ablegen(p, "alt\r\n");
    {
        TVollePlatte voll(64);
        EXPECT_FALSE(zeilenSchreiben(p, {QString(200, u'x')}, TOrdnerArt::geteilt));
    }
    EXPECT_EQ(inhalt(p), "alt\r\n");
    EXPECT_EQ(uebrige(dir.path()), QStringList{"liste"});
}

TEST_F(Dateien, einOrdnerUnterDemNamenLaesstSichNichtErsetzen) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("liste/drin"));
    EXPECT_FALSE(zeilenSchreiben(pfad("liste"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_TRUE(QFileInfo(pfad("liste/drin")).isDir());
    EXPECT_EQ(uebrige(dir.path()), QStringList{"liste"});
}

TEST_F(Dateien, rechte) {
    ASSERT_TRUE(zeilenSchreiben(pfad("geteilt"), {"x"}, TOrdnerArt::geteilt));
    EXPECT_EQ(rechte(pfad("geteilt")), 0644u);
    ASSERT_TRUE(zeilenSchreiben(pfad("eigen"), {"x"}, TOrdnerArt::eigen));
    EXPECT_EQ(rechte(pfad("eigen")), 0600u);
    // A file the player already has keeps the rights they gave it.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("eigen")).constData(), 0640), 0);
    ASSERT_TRUE(zeilenSchreiben(pfad("eigen"), {"y"}, TOrdnerArt::eigen));
    EXPECT_EQ(rechte(pfad("eigen")), 0640u);
}

TEST_F(Dateien, schreibgeschuetzterOrdner) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    ASSERT_TRUE(QDir(dir.path()).mkdir("zu"));
    ablegen(pfad("zu/liste"), "alt\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("zu")).constData(), 0555), 0);
    EXPECT_FALSE(zeilenSchreiben(pfad("zu/liste"), {"neu"}, TOrdnerArt::geteilt));
    EXPECT_EQ(inhalt(pfad("zu/liste")), "alt\r\n");
    ::chmod(QFile::encodeName(pfad("zu")).constData(), 0755);
}
