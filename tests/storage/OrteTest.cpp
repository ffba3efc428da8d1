#include "storage/Orte.h"
#include "platform/Benutzer.h"
#include "storage/Version.h"

#include "support/QtDruck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Orte, oeffentlicherOrdnerOderEigenerErsatz) {
    QTemporaryDir dir;
    const QString oeffentlich = dir.filePath("games");
    const QString ersatz = dir.filePath("share/zelvor");
    ASSERT_TRUE(QDir(dir.path()).mkdir("games"));
    EXPECT_EQ(oeffOrdner(oeffentlich, ersatz), oeffentlich);
    EXPECT_FALSE(QFileInfo::exists(ersatz));

    EXPECT_EQ(oeffOrdner(dir.filePath("fehlt"), ersatz), ersatz);
    EXPECT_TRUE(QFileInfo(ersatz).isDir());
}

TEST(Orte, schreibgeschuetzterOeffentlicherOrdner) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("games"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("games")).constData(), 0555), 0);
    EXPECT_EQ(oeffOrdner(dir.filePath("games"), dir.filePath("ersatz")), dir.filePath("ersatz"));
}

TEST(Orte, dateinamen) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Dokumente"));
    EXPECT_EQ(dokuPfad(dir.filePath("Dokumente/")), dir.filePath("Dokumente/zelvor_qmz.ini"));
    EXPECT_EQ(oeffPfad(dir.path(), dir.filePath("ersatz")), dir.filePath("zelvor_.blt"));
    EXPECT_EQ(mitDatei("/a/", "b"), "/a/b");
    EXPECT_EQ(mitDatei("/a", "b"), "/a/b");
}

TEST(Version, versi) {
    EXPECT_EQ(Getver("Zelvor"), " Version 1.6.7.0");
    EXPECT_EQ(versiText("Zelvor"), " Version 1.6.7");
    EXPECT_EQ(versionsText(12, 34, 5, 6).left(14), " Version 12.34");
}

TEST(Benutzer, anmeldeName) {
    EXPECT_FALSE(WUserName().isEmpty());
    EXPECT_EQ(anmeldeName(0), "root");
    // No user has this number.
    EXPECT_EQ(anmeldeName(uid_t(2147483000)), "Unbekannt");
}
