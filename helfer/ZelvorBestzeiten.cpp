// zelvor-bestzeiten: records best times in the list all players of the computer share.
// It runs setgid games, since only that group may write in the shared folder; the game
// runs with the player's own rights and hands it the entries on standard input (see
// storage/Eintragung.h). It reads no environment, takes no path from its caller and
// follows no link. Under the lock it reads the list as the game does, merges slot by slot,
// writes the result into the spare file and swaps it with the list in one step, so that
// a reader or a crash sees the old list or the new one, whole. The three files belong to
// root, made by the install, so no player owns what another player's times are kept in.
// Standard output: the 20 entries of the merged list. The exit code says what went wrong.
#include "platform/dienste/Benutzer.h"
#include "storage/Bestzeiten.h"
#include "storage/Eintragung.h"
#include "storage/Orte.h"
#include "storage/Textdatei.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {
enum Ausgang : int {
    erfolg = 0,
    falscherAufruf = 2, // arguments given
    falscheEingabe = 3, // the entries are not as agreed, or not the caller's own
    falscherOrdner = 4, // the folder or its files are missing or not as the install made them
    besetzt = 5,        // another helper held the lock too long
    schreibFehler = 6,  // the new list could not be written; the old one stays
};

constexpr int sperrVersuche = 100; // 5 s in steps of 50 ms

int melden(Ausgang a, const char* text) {
    std::fprintf(stderr, "zelvor-bestzeiten: %s\n", text);
    return a;
}

// Closes on every way out.
struct TFd {
    int fd;
    explicit TFd(int f) : fd(f) {}
    ~TFd() {
        if (fd >= 0) ::close(fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
};

// Standard input, output and error open, so that no file of ours ever gets their numbers.
void standardKanaeleSichern() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd) std::_Exit(1);
}

std::optional<QByteArray> allesLesen(int fd, qsizetype grenze) {
    QByteArray daten(grenze + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, std::size_t(daten.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += n;
    }
    daten.truncate(gelesen);
    return daten;
}

bool allesSchreiben(int fd, QByteArrayView daten) {
    while (!daten.isEmpty()) {
        const ssize_t n = ::write(fd, daten.data(), std::size_t(daten.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        daten = daten.sliced(n);
    }
    return true;
}

// A plain file of root's in the folder, closed to players' writes; for the lock also to
// their reading, so that no player can hold it.
int oeffnen(int ordner, const char* name, int art, mode_t verboten) {
    const int fd = ::openat(ordner, name, art | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == 0 &&
        (st.st_mode & verboten) == 0)
        return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool sperren(int fd) {
    for (int i = 0; i < sperrVersuche; ++i) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        const timespec pause{0, 50'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

// What the game's own writes left behind when the folder was still open to all players.
void alteResteEntfernen(int ordner) {
    DIR* d = ::fdopendir(::dup(ordner));
    if (!d) return;
    while (const dirent* e = ::readdir(d))
        if (istRestName(QString::fromLocal8Bit(e->d_name), QString::fromLatin1(listenName)))
            ::unlinkat(ordner, e->d_name, 0);
    ::closedir(d);
}

bool ordnerGeschuetzt(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
           (st.st_mode & S_IWOTH) == 0;
}

std::optional<QStringList> listeLesen(int ordner) {
    TFd fd(oeffnen(ordner, listenName, O_RDONLY, S_IWOTH));
    if (fd.fd < 0) return std::nullopt;
    const auto daten = allesLesen(fd.fd, textGrenze);
    if (!daten) return std::nullopt;
    if (daten->size() > textGrenze) return Bestzeiten::leer();
    return Bestzeiten::ausZeilen(zeilenTeilen(textAusBytes(*daten)));
}

// Into the spare, which then takes the list's place; the old list becomes the next spare.
bool listeSchreiben(int ordner, int ersatz, const QStringList& BL) {
    const QByteArray inhalt = textAlsBytes(Bestzeiten::dateiZeilen(BL));
    if (::ftruncate(ersatz, 0) != 0 || !allesSchreiben(ersatz, inhalt) || ::fsync(ersatz) != 0)
        return false;
    if (::renameat2(ordner, ersatzName, ordner, listenName, RENAME_EXCHANGE) != 0) return false;
    ::fsync(ordner);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    standardKanaeleSichern();
    ::clearenv();
#ifdef ZELVOR_HELFER_PRUEFBAU
    // Built for the tests only, never installed: the test names its own folder.
    if (argc != 2) return melden(falscherAufruf, "Aufruf: zelvor-bestzeiten-pruef ORDNER");
    const char* ordnerPfad = argv[1];
#else
    (void)argv;
    if (argc != 1) return melden(falscherAufruf, "nimmt keine Argumente, nur Eintraege");
    const char* ordnerPfad = ZELVOR_PUBLIC_DIR;
#endif
    const auto eingabe = allesLesen(STDIN_FILENO, Bestzeiten::auftragGrenze);
    const auto neu = eingabe ? Bestzeiten::auftragLesen(*eingabe) : std::nullopt;
    if (!neu) return melden(falscheEingabe, "die Eintraege sind nicht lesbar");
    const QString ich = Bestzeiten::spielerFeld(anmeldeName(::getuid()));
    for (const Bestzeiten::TNeuerEintrag& e : *neu)
        if (Bestzeiten::spielerFeld(e.spieler) != ich)
            return melden(falscheEingabe, "nur eigene Zeiten lassen sich eintragen");

    TFd ordner(::open(ordnerPfad, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (ordner.fd < 0 || !ordnerGeschuetzt(ordner.fd))
        return melden(falscherOrdner, "der gemeinsame Ordner fehlt oder ist nicht geschuetzt");
    TFd sperre(oeffnen(ordner.fd, sperrName, O_RDONLY, S_IRWXO));
    if (sperre.fd < 0) return melden(falscherOrdner, "die Sperrdatei fehlt");
    if (!sperren(sperre.fd)) return melden(besetzt, "die Liste ist zu lange gesperrt");

    const auto alt = listeLesen(ordner.fd);
    if (!alt) return melden(falscherOrdner, "die Liste fehlt oder ist nicht lesbar");
    TFd ersatz(oeffnen(ordner.fd, ersatzName, O_WRONLY, S_IWOTH));
    if (ersatz.fd < 0) return melden(falscherOrdner, "die Ersatzdatei fehlt");
    const QStringList BL = Bestzeiten::mischen(*alt, *neu);
    if (BL != *alt && !listeSchreiben(ordner.fd, ersatz.fd, BL))
        return melden(schreibFehler, "die neue Liste liess sich nicht schreiben");
    alteResteEntfernen(ordner.fd);
    // Recorded, whether or not the caller reads the answer.
    (void)allesSchreiben(STDOUT_FILENO, Bestzeiten::listeAlsText(BL));
    return erfolg;
}
