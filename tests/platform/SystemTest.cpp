// The desktop interface: the single-copy lock of the real desktop, the folders of the
// tests' own.
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Sperre.h"
#include "support/FestesSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <csignal>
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

// Another process holds the lock as long as it runs, and not a moment longer: killed, it
// cleans nothing up, and the next start still takes the lock.
TEST(SystemDesktop, dieSperreEinesAnderenProzessesHaeltBisZuSeinemEnde) {
    const QString pfad = laufzeit() + u'/' + eindeutig() + QStringLiteral(".lock");
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        TSperre s;
        const char ok = s.nehmen(pfad) ? '1' : '0';
        (void)!::write(rohr[1], &ok, 1);
        for (;;) ::pause();
    }
    ASSERT_GT(kind, 0);
    ::close(rohr[1]);
    char ok = 0;
    ASSERT_EQ(::read(rohr[0], &ok, 1), 1);
    ::close(rohr[0]);
    EXPECT_EQ(ok, '1');
    {
        TSperre s;
        EXPECT_FALSE(s.nehmen(pfad));
    }
    // Failing to take it leaves the holder's file alone.
    EXPECT_TRUE(QFileInfo::exists(pfad));
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    TSperre s;
    EXPECT_TRUE(s.nehmen(pfad));
    // The same process cannot take it twice either.
    TSperre zweite;
    EXPECT_FALSE(zweite.nehmen(pfad));
}

// A copy that ends removes its lock, as the next one finds the folder.
TEST(SystemDesktop, eineBeendeteKopieRaeumtIhreSperreWeg) {
    const QString name = eindeutig();
    const QString sperre = laufzeit() + u'/' + name + QStringLiteral(".lock");
    {
        TDesktopSystem s(name, geteilt, {});
        ASSERT_TRUE(s.alleinStarten([] {}));
        EXPECT_TRUE(QFileInfo::exists(sperre));
    }
    EXPECT_FALSE(QFileInfo::exists(sperre));
    TDesktopSystem danach(name, geteilt, {});
    EXPECT_TRUE(danach.alleinStarten([] {}));
}

// Copies built before kept the same file locked through Qt's lock file: a copy of either
// kind keeps the other out.
TEST(SystemDesktop, dieSperreFruehererKopienGiltWeiter) {
    const QString pfad = laufzeit() + u'/' + eindeutig() + QStringLiteral(".lock");
    {
        QLockFile frueher(pfad);
        ASSERT_TRUE(frueher.tryLock(0));
        TSperre s;
        EXPECT_FALSE(s.nehmen(pfad));
    }
    TSperre s;
    ASSERT_TRUE(s.nehmen(pfad));
    QLockFile frueher(pfad);
    EXPECT_FALSE(frueher.tryLock(0));
}

// Where the lock cannot be made, the start counts as a second one: it never runs beside a
// copy it cannot rule out.
TEST(SystemDesktop, ohneSperrdateiKeinStart) {
    TSperre s;
    EXPECT_FALSE(s.nehmen(QStringLiteral("/nirgends/") + eindeutig() + QStringLiteral(".lock")));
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
