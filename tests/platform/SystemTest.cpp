// The desktop interface: the single-copy lock of the real desktop, the folders of the
// tests' own.
#include "platform/desktop/DesktopSystem.h"
#include "support/FestesSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString eindeutig() {
    return QStringLiteral("zelvor-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The lock has nothing to do with the shared folder.
const QString geteilt = QStringLiteral("/nirgends");

QString laufzeit() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

TEST(SystemDesktop, dieZweiteKopieWecktDieErste) {
    const QString name = eindeutig();
    TDesktopSystem erste(name, geteilt, {}), zweite(name, geteilt, {});
    int geweckt = 0;
    ASSERT_TRUE(erste.alleinStarten([&] { ++geweckt; }));
    EXPECT_FALSE(zweite.alleinStarten([] { FAIL() << "the second copy is never woken"; }));
    for (int i = 0; i < 200 && geweckt == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(geweckt, 1);
}

// The socket lies in the user's runtime folder and is open to this user only.
TEST(SystemDesktop, sperreUndSocketNurFuerDenBenutzer) {
    const QString name = eindeutig();
    TDesktopSystem s(name, geteilt, {});
    ASSERT_TRUE(s.alleinStarten([] {}));
    const QString sock = laufzeit() + u'/' + name;
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sock).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

// A copy killed without a chance to clean up leaves its lock behind; the next start takes it.
TEST(SystemDesktop, eineVerwaisteSperreHaeltNichtAuf) {
    const QString name = eindeutig();
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ASSERT_GT(kind, 0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    QFile sperre(laufzeit() + u'/' + name + QStringLiteral(".lock"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write(QByteArray::number(qint64(kind)) + "\nZelvor\n" +
                 QSysInfo::machineHostName().toUtf8() + "\n");
    sperre.close();
    // And the socket it left.
    QFile(laufzeit() + u'/' + name).open(QIODevice::WriteOnly);
    TDesktopSystem s(name, geteilt, {});
    EXPECT_TRUE(s.alleinStarten([] {}));
}

TEST(SystemFestes, eigeneOrdnerUndGesetzteAntworten) {
    QTemporaryDir d;
    TFestesSystem s(d.path(), QRect(0, 0, 1024, 580));
    for (const QString& o : {s.dokumente(), s.oeffentlich(), s.eigeneDaten()}) {
        EXPECT_TRUE(o.startsWith(d.path()));
        EXPECT_TRUE(QFileInfo(o).isDir());
    }
    EXPECT_EQ(s.arbeitsbereich(), QRect(0, 0, 1024, 580));
    s.setZeiger(QPoint(3, 4));
    EXPECT_EQ(s.zeiger(), QPoint(3, 4));
    int aktiv = 0;
    s.OnActivate = [&] { ++aktiv; };
    s.aktivieren();
    EXPECT_EQ(aktiv, 1);
}

} // namespace
