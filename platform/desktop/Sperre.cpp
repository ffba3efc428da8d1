#include "platform/desktop/Sperre.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool sperren(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EINTR) return false;
    }
}

bool dieselbe(int fd, const char* pfad) {
    struct stat offen {};
    struct stat da {};
    return ::fstat(fd, &offen) == 0 && ::stat(pfad, &da) == 0 && offen.st_dev == da.st_dev &&
           offen.st_ino == da.st_ino;
}
} // namespace

TSperre::~TSperre() {
    if (FFd < 0) return;
    ::unlink(FPfad.constData());
    ::close(FFd);
}

bool TSperre::nehmen(const QString& pfad) {
    if (FFd >= 0) return true;
    const QByteArray p = QFile::encodeName(pfad);
    // A holder that ends removes the file: what was opened just before may be a file that is
    // no longer at the path, and its lock would keep nobody out. Then the path is tried
    // again.
    for (int versuch = 0; versuch < 8; ++versuch) {
        const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        if (!sperren(fd)) {
            ::close(fd);
            return false;
        }
        if (dieselbe(fd, p.constData())) {
            FFd = fd;
            FPfad = p;
            return true;
        }
        ::close(fd);
    }
    return false;
}
