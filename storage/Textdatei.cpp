#include "storage/Textdatei.h"

#include "storage/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr char bom[] = "\xEF\xBB\xBF";
// mkostemp fills in six letters or digits behind this.
constexpr qsizetype zufallsLaenge = 6;

QString restVorsatz(QStringView name) {
    return u'.' + name.toString() + u'.';
}

// Closes on every way out.
class TFd {
public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0) ::close(FFd);
    }
    TFd(TFd&& o) noexcept : FFd(std::exchange(o.FFd, -1)) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int get() const { return FFd; }
    bool ok() const { return FFd >= 0; }
    // Close now and report whether the last buffered write made it.
    bool schliessen() {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }

private:
    int FFd;
};

bool allesSchreiben(int fd, QByteArrayView daten) {
    const char* p = daten.data();
    qsizetype rest = daten.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

// The file a write lands on. In the player's own folder a link to an existing file is
// written through, so the link the player made stays a link.
QString schreibZiel(const QString& pfad, TOrdnerArt art) {
    if (art == TOrdnerArt::eigen) {
        const QFileInfo info(pfad);
        if (info.isSymLink() && info.exists()) return info.canonicalFilePath();
    }
    return pfad;
}

mode_t schreibRechte(const QByteArray& ziel, TOrdnerArt art) {
    // Every player reads the shared file; nobody needs to write into it, since a new
    // list always replaces it whole.
    if (art == TOrdnerArt::geteilt) return 0644;
    struct stat st {};
    if (::lstat(ziel.constData(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
    return 0600;
}
} // namespace

QStringList zeilenTeilen(QStringView text) {
    QStringList r;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    while (anfang < n) {
        qsizetype i = anfang;
        while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
        r.append(text.mid(anfang, i - anfang).toString());
        if (i < n) {
            const bool cr = text[i] == u'\r';
            ++i;
            if (cr && i < n && text[i] == u'\n') ++i;
        }
        anfang = i;
    }
    return r;
}

QString textAusBytes(QByteArrayView bytes) {
    if (bytes.startsWith(bom)) return QString::fromUtf8(bytes.sliced(3));
    return ausWindows1252(bytes);
}

QByteArray textAlsBytes(const QStringList& zeilen) {
    QString text;
    for (const QString& z : zeilen) text += z + QStringLiteral("\r\n");
    if (auto b = alsWindows1252(text)) return *b;
    return QByteArray(bom) + text.toUtf8();
}

namespace {
// Opens a regular file for reading; not ok otherwise.
TFd oeffnen(const QString& pfad, TOrdnerArt art) {
    const QByteArray name = QFile::encodeName(pfad);
    // Non-blocking, so that a pipe planted under our name cannot hang the start.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (art == TOrdnerArt::geteilt) flags |= O_NOFOLLOW;
    TFd fd(::open(name.constData(), flags));
    struct stat st {};
    if (fd.ok() && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) return TFd(-1);
    return fd;
}

// Up to n bytes into ziel; how many there were, or -1 when reading failed.
ssize_t lesen(int fd, char* ziel, std::size_t n) {
    for (;;) {
        const ssize_t r = ::read(fd, ziel, n);
        if (r >= 0 || errno != EINTR) return r;
    }
}

// Up to grenze + 1 bytes from the start of the file: one byte more than allowed shows
// that the file goes on.
std::optional<QByteArray> anfangLesen(const QString& pfad, TOrdnerArt art, qint64 grenze) {
    TFd fd = oeffnen(pfad, art);
    if (!fd.ok()) return std::nullopt;
    QByteArray daten(grenze + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n =
            lesen(fd.get(), daten.data() + gelesen, std::size_t(daten.size() - gelesen));
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += n;
    }
    daten.truncate(gelesen);
    return daten;
}
} // namespace

std::optional<QByteArray> dateiLesen(const QString& pfad, TOrdnerArt art) {
    // The size is checked again after reading: the file may grow meanwhile.
    auto daten = anfangLesen(pfad, art, textGrenze);
    if (!daten || daten->size() > textGrenze) return std::nullopt;
    return daten;
}

std::optional<QStringList> ersteZeilen(const QString& pfad, TOrdnerArt art, qsizetype anzahl,
                                       qsizetype laenge) {
    TFd fd = oeffnen(pfad, art);
    if (!fd.ok()) return std::nullopt;
    // What is kept of each line, each ended by LF whatever ended it in the file.
    QByteArray behalten;
    qsizetype zeilen = 0, inZeile = 0;
    bool nachCr = false; // a LF right after a CR ends no second line
    char stueck[16 * 1024];
    // A file that ends no line for a very long way (a sparse file, a device image) would keep
    // the start waiting for minutes; past this much it counts as ended.
    constexpr qsizetype leseGrenze = qsizetype(64) << 20;
    for (qsizetype gelesen = 0; zeilen < anzahl && gelesen < leseGrenze;) {
        const ssize_t n = lesen(fd.get(), stueck, sizeof stueck);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += n;
        for (ssize_t i = 0; i < n && zeilen < anzahl; ++i) {
            const char c = stueck[i];
            const bool zweiteHaelfte = nachCr && c == '\n';
            nachCr = c == '\r';
            if (zweiteHaelfte) continue;
            if (c == '\r' || c == '\n') {
                behalten += '\n';
                ++zeilen;
                inZeile = 0;
            } else if (inZeile++ < laenge) {
                behalten += c;
            }
        }
    }
    return zeilenTeilen(textAusBytes(behalten));
}

std::optional<QStringList> zeilenLesen(const QString& pfad, TOrdnerArt art) {
    const auto daten = dateiLesen(pfad, art);
    if (!daten) return std::nullopt;
    return zeilenTeilen(textAusBytes(*daten));
}

bool dateiSchreiben(const QString& pfad, QByteArrayView inhalt, TOrdnerArt art) {
    const QFileInfo zielInfo(schreibZiel(pfad, art));
    const QByteArray ziel = QFile::encodeName(zielInfo.absoluteFilePath());
    const QByteArray ordner = QFile::encodeName(zielInfo.absolutePath());
    // mkostemp creates the file exclusively: a link planted under the temporary name
    // makes it fail instead of being followed.
    QByteArray vorlage =
        ordner + "/" + QFile::encodeName(restVorsatz(zielInfo.fileName())) + "XXXXXX";
    TFd fd(::mkostemp(vorlage.data(), O_CLOEXEC));
    if (!fd.ok()) return false;
    const bool ok = ::fchmod(fd.get(), schreibRechte(ziel, art)) == 0 &&
                    allesSchreiben(fd.get(), inhalt) && ::fsync(fd.get()) == 0 && fd.schliessen();
    // rename replaces a link at the target itself, never the file it points to.
    if (!ok || ::rename(vorlage.constData(), ziel.constData()) != 0) {
        ::unlink(vorlage.constData());
        return false;
    }
    // Make the new name itself survive a crash as well.
    TFd dir(::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok()) ::fsync(dir.get());
    return true;
}

bool zeilenSchreiben(const QString& pfad, const QStringList& zeilen, TOrdnerArt art) {
    return dateiSchreiben(pfad, textAlsBytes(zeilen), art);
}

bool istRestName(QStringView eintrag, QStringView name) {
    const QString vorsatz = restVorsatz(name);
    if (eintrag.size() != vorsatz.size() + zufallsLaenge || !eintrag.startsWith(vorsatz))
        return false;
    for (QChar c : eintrag.sliced(vorsatz.size()))
        if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
    return true;
}

void resteEntfernen(const QString& ordner, const QString& name) {
    const QDir d(ordner);
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& e : d.entryList({restVorsatz(name) + u'*'}, filter))
        // unlink takes a link away itself, never what it points to, and leaves a folder.
        if (istRestName(e, name)) ::unlink(QFile::encodeName(d.filePath(e)).constData());
}
