/*
 * Carries one line from a calling process to a listening one over a Unix stream socket. rufen()
 * connects, sends and closes without reading a reply. On the other side lauschen() sets up the
 * listener, annehmen() gives each connection its own notifier, and lesen() gathers bytes until the
 * line can be handed on. Listening relies on Qt socket notifiers and so needs a running event
 * loop.
 */
#include "platform/desktop/Weckruf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// False when the path does not fit into a socket address.
bool adresse(const QString& pfad, sockaddr_un& a) {
    const QByteArray p = QFile::encodeName(pfad);
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    // One byte stays for the terminating zero left by the memset: with Linux's 108-byte sun_path,
    // 107 bytes fit and 108 are refused.
    if (p.size() >= int(sizeof a.sun_path)) return false;
    std::memcpy(a.sun_path, p.constData(), std::size_t(p.size()));
    return true;
}
} // namespace

TWeckruf::~TWeckruf() {
    for (auto& [fd, a] : FAnrufer) ::close(fd);
    FAnrufer.clear();
    FNotifier.reset();
    if (FLauscher >= 0) ::close(FLauscher);
}

bool TWeckruf::lauschen(const QString& pfad, std::function<void(const QByteArray&)> bei) {
    sockaddr_un a;
    if (!adresse(pfad, a)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    ::unlink(a.sun_path);
    // The socket is made for this user alone, from its first moment on.
    const mode_t vorher = ::umask(077);
    const bool gebunden = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::umask(vorher);
    if (!gebunden || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    FLauscher = fd;
    FBei = std::move(bei);
    FNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] { annehmen(); });
    return true;
}

void TWeckruf::annehmen() {
    // One activation can stand for several waiting callers, so it accepts until accept4 fails,
    // which the non-blocking listener does once none is left.
    for (;;) {
        const int fd = ::accept4(FLauscher, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        auto n = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(n.get(), &QSocketNotifier::activated, this, [this, fd] { lesen(fd); });
        FAnrufer[fd].notifier = std::move(n);
    }
}

void TWeckruf::lesen(int fd) {
    auto& a = FAnrufer.at(fd);
    char puffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        // Nothing more for now: the part read so far stays in a.zeile, and the next activation
        // appends to it.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n > 0) a.zeile.append(puffer, int(n));
        const int ende = a.zeile.indexOf('\n');
        // The line is whole, the caller has gone, or it sends more than any caller would.
        if (n > 0 && ende < 0 && a.zeile.size() <= hoechstens) continue;
        // "ab\ncd" yields "ab"; a caller that closes without a line end yields what it sent,
        // possibly nothing.
        QByteArray zeile = ende >= 0 ? a.zeile.left(ende) : a.zeile.left(hoechstens);
        // This erases the map entry behind a, so the line is copied out before and a must not be
        // used afterwards.
        schliessen(fd);
        if (auto bei = FBei) bei(zeile);
        return;
    }
}

void TWeckruf::schliessen(int fd) {
    // Its notifier is the one that called: it goes once it has returned.
    const auto a = FAnrufer.find(fd);
    a->second.notifier->setEnabled(false);
    a->second.notifier.release()->deleteLater();
    FAnrufer.erase(a);
    ::close(fd);
}

bool TWeckruf::rufen(const QString& pfad, const QByteArray& zeile, int ms) {
    sockaddr_un a;
    if (!adresse(pfad, a)) return false;
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            const QByteArray z = zeile.left(hoechstens - 1) + '\n';
            qsizetype weg = 0;
            while (weg < z.size()) {
                const ssize_t n =
                    ::send(fd, z.constData() + weg, std::size_t(z.size() - weg), MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                weg += n;
            }
            ::close(fd);
            // True means the whole line was handed to the socket, not that the listener has read
            // it.
            return weg == z.size();
        }
        ::close(fd);
        // Checked only after a failed connect, so even ms = 0 makes one attempt.
        if (uhr.elapsed() >= ms) return false;
        QThread::msleep(10);
    }
}
