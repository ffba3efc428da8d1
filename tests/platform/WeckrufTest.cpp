// The second start's call to the running copy over the local socket: the line arrives whole,
// a caller that sends too much or nothing is cut short, and nobody listening is no hang.
#include "platform/desktop/Weckruf.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Lets the listener's events run until it has heard n lines.
void warteAuf(const std::vector<QByteArray>& gehoert, std::size_t n) {
    for (int i = 0; i < 200 && gehoert.size() < n; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// Connects and sends raw bytes, as a caller that keeps no rules would.
void roh(const QString& pfad, const QByteArray& daten) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, QFile::encodeName(pfad).constData(), sizeof a.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::write(fd, daten.constData(), std::size_t(daten.size())), daten.size());
    ::close(fd);
}

TEST(Weckruf, zeilenKommenGanzAnUndUeberlangeWerdenGekuerzt) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("ruf"));
    TWeckruf w;
    std::vector<QByteArray> gehoert;
    ASSERT_TRUE(w.lauschen(pfad, [&](const QByteArray& z) { gehoert.push_back(z); }));
    EXPECT_TRUE(TWeckruf::rufen(pfad, "hervor abc-123", 1000));
    warteAuf(gehoert, 1);
    roh(pfad, QByteArray(3 * TWeckruf::hoechstens, 'x'));
    warteAuf(gehoert, 2);
    roh(pfad, {});
    warteAuf(gehoert, 3);
    ASSERT_EQ(gehoert.size(), 3u);
    EXPECT_EQ(gehoert[0], "hervor abc-123");
    EXPECT_EQ(gehoert[1], QByteArray(TWeckruf::hoechstens, 'x'));
    EXPECT_EQ(gehoert[2], QByteArray());
}

TEST(Weckruf, ohneZuhoererEndetDerRufInSeinerZeit) {
    QTemporaryDir d;
    EXPECT_FALSE(TWeckruf::rufen(d.filePath(QStringLiteral("niemand")), "hervor", 100));
}

} // namespace
