/*
 * Checks which folder and file names the storage code chooses, how version texts are built and how
 * a user number becomes a login name. Each folder test works in its own temporary folder and sets
 * up folders and rights before asking for a path, because the answer depends on what exists and
 * who may write there.
 */
#include "storage/Orte.h"
#include "platform/dienste/Benutzer.h"
#include "storage/Version.h"

#include "support/AlsNutzer.h"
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
    // Neither share nor zelvor exists yet, so the fallback has to be created together with its
    // parent folder.
    const QString ersatz = dir.filePath("share/zelvor");
    ASSERT_TRUE(QDir(dir.path()).mkdir("games"));
    EXPECT_EQ(oeffOrdner(oeffentlich, ersatz), oeffentlich);
    EXPECT_FALSE(QFileInfo::exists(ersatz));

    EXPECT_EQ(oeffOrdner(dir.filePath("fehlt"), ersatz), ersatz);
    EXPECT_TRUE(QFileInfo(ersatz).isDir());
}

// A shared folder the player may not write to sends the list to the player's own folder.
// Root may write anywhere: the check runs as a plain player.
TEST(Orte, schreibgeschuetzterOeffentlicherOrdner) {
    QTemporaryDir dir;
    // A temporary folder is open to its owner only; without this the plain player could not reach
    // anything inside it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString oeffentlich = dir.filePath("games");
    const QString eigen = dir.filePath("eigen");
    const QString ersatz = eigen + QStringLiteral("/share/zelvor");
    ASSERT_TRUE(QDir(dir.path()).mkdir("games"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("eigen"));
    ASSERT_EQ(::chmod(QFile::encodeName(oeffentlich).constData(), 0555), 0);
    // The plain player must be able to create share/zelvor in here.
    ASSERT_EQ(::chmod(QFile::encodeName(eigen).constData(), 0777), 0);
    const auto ersetzt = ohneRootRechte([&] {
        return oeffOrdner(oeffentlich, ersatz) == ersatz &&
               oeffPfad(oeffentlich, ersatz) == ersatz + QStringLiteral("/zelvor_.blt");
    });
    ASSERT_TRUE(ersetzt.has_value());
    EXPECT_TRUE(*ersetzt);
    EXPECT_TRUE(QFileInfo(ersatz).isDir());
}

TEST(Orte, dateinamen) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Dokumente"));
    // A slash already at the end of the folder is not doubled.
    EXPECT_EQ(dokuPfad(dir.filePath("Dokumente/")), dir.filePath("Dokumente/zelvor_qmz.ini"));
    EXPECT_EQ(oeffPfad(dir.path(), dir.filePath("ersatz")), dir.filePath("zelvor_.blt"));
    EXPECT_EQ(mitDatei("/a/", "b"), "/a/b");
    EXPECT_EQ(mitDatei("/a", "b"), "/a/b");
}

TEST(OrteVersion, versi) {
    EXPECT_EQ(Getver("Zelvor"), " Version 1.6.7.0");
    EXPECT_EQ(versiText("Zelvor"), " Version 1.6.7");
    // " Version 12.34" is 14 characters long, so the last two numbers stay out of the comparison.
    EXPECT_EQ(versionsText(12, 34, 5, 6).left(14), " Version 12.34");
}

TEST(OrteBenutzer, anmeldeName) {
    EXPECT_FALSE(WUserName().isEmpty());
    EXPECT_EQ(anmeldeName(0), "root");
    // No user has this number.
    EXPECT_EQ(anmeldeName(uid_t(2147483000)), "Unbekannt");
}
