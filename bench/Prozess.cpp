/*
 * Starts a program in a temporary folder of its own and reads what the kernel shows about it under
 * /proc. TProzess and TKlangDienst share the helpers for the folder, the start and the kill; each
 * owns one child and one folder, and its destructor ends the child before it removes the folder.
 * Since the figures come from /proc by process id, they have to be read while the child still
 * runs.
 */
#include "Prozess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// Milliseconds on the steady clock, whose zero is arbitrary: only differences between two calls
// mean anything, and a change of the system time does not disturb them.
double jetztMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void schlafenMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

namespace {
std::string neuerOrdner() {
    char muster[] = "/tmp/zelvor-bench-XXXXXX";
    const char* o = mkdtemp(muster);
    return o ? o : "/tmp";
}

// Same name: the later entry wins.
bool gleicherName(const std::string& a, const std::string& b) {
    // Compares up to and including the equals sign, so "HOME=/a" and "HOME=/b" match on "HOME="
    // whatever the values are.
    return a.compare(0, a.find('=') + 1, b, 0, b.find('=') + 1) == 0;
}

// Returns the child's process id, or -1 when the spawn fails. The program is named by its path, as
// posix_spawn does not search PATH.
pid_t starten(const std::vector<std::string>& argumente, const std::vector<std::string>& zusatz) {
    std::vector<std::string> umg;
    for (char** e = environ; *e; ++e) umg.emplace_back(*e);
    for (const std::string& z : zusatz) {
        // Dropping the inherited or earlier entry first leaves one per name; this is how a
        // caller's PULSE_SERVER displaces the default set by TProzess.
        std::erase_if(umg, [&z](const std::string& s) { return gleicherName(s, z); });
        umg.push_back(z);
    }
    // These arrays only point into the strings, so umg must be complete before they are filled: a
    // later push_back could move its strings. Both end in a null pointer, as exec expects.
    std::vector<char*> a, u;
    for (const std::string& s : argumente) a.push_back(const_cast<char*>(s.c_str()));
    for (const std::string& s : umg) u.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    u.push_back(nullptr);
    posix_spawn_file_actions_t f;
    posix_spawn_file_actions_init(&f);
    // What the programs print would only clutter the report.
    posix_spawn_file_actions_addopen(&f, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&f, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, a[0], &f, nullptr, a.data(), u.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&f);
    return pid;
}

void beenden(pid_t pid) {
    // For kill, 0 means the own process group and -1 every process it may signal, so a failed
    // start must stop here.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie; blocks until it is gone.
    waitpid(pid, nullptr, 0);
}
} // namespace

TProzess::TProzess(const std::vector<std::string>& befehl, const std::vector<std::string>& umgebung)
    : FOrdner(neuerOrdner()) {
    std::filesystem::create_directories(FOrdner + "/heim");
    std::filesystem::create_directories(FOrdner + "/laufzeit");
    std::filesystem::permissions(FOrdner + "/laufzeit", std::filesystem::perms::owner_all);
    // No socket is created at this PULSE_SERVER path, so the program finds no sound server unless
    // umgebung, appended after it, names another.
    std::vector<std::string> u{
        "HOME=" + FOrdner + "/heim", "XDG_RUNTIME_DIR=" + FOrdner + "/laufzeit",
        "PULSE_SERVER=unix:" + FOrdner + "/kein-klang", "QT_QPA_PLATFORM=xcb"};
    u.insert(u.end(), umgebung.begin(), umgebung.end());
    FPid = starten(befehl, u);
    // A failed start counts as already ended: laeuft() is false at once and abschiessen() does
    // nothing.
    FZuEnde = FPid <= 0;
}

TProzess::~TProzess() {
    abschiessen();
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code f;
    std::filesystem::remove_all(FOrdner, f);
}

bool TProzess::laeuft() {
    return !abwarten(0);
}

// Checks at least once, so a wait of 0 is a plain poll. The check that finds the end also collects
// the child; FZuEnde remembers this, because the id may then be reused and must not be waited for
// or killed again.
bool TProzess::abwarten(int ms) {
    const double frist = jetztMs() + ms;
    while (!FZuEnde) {
        if (waitpid(FPid, nullptr, WNOHANG) == FPid)
            FZuEnde = true;
        else if (jetztMs() >= frist)
            break;
        else
            schlafenMs(0.2);
    }
    return FZuEnde;
}

void TProzess::abschiessen() {
    if (FZuEnde) return;
    beenden(FPid);
    FZuEnde = true;
}

double TProzess::rssMB() const {
    std::ifstream s("/proc/" + std::to_string(FPid) + "/status");
    // The line gives kB after the six characters of "VmRSS:", and atof skips the blanks: 51200 kB
    // becomes 50 MB.
    for (std::string z; std::getline(s, z);)
        if (z.rfind("VmRSS:", 0) == 0) return std::atof(z.c_str() + 6) / 1024.0;
    return 0;
}

int TProzess::bibliotheken() const {
    std::ifstream s("/proc/" + std::to_string(FPid) + "/maps");
    // A library is mapped in several pieces, one line each; the set of paths counts it once.
    std::set<std::string> b;
    for (std::string z; std::getline(s, z);) {
        const auto p = z.find('/');
        if (p != std::string::npos && z.find(".so", p) != std::string::npos) b.insert(z.substr(p));
    }
    return int(b.size());
}

// Sums the first schedstat field of each thread, its time on the CPU in nanoseconds. A thread that
// ends between the listing and the read adds nothing.
double TProzess::cpuMs() const {
    const std::string o = "/proc/" + std::to_string(FPid) + "/task";
    double ns = 0;
    DIR* d = opendir(o.c_str());
    if (!d) return 0;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream s(o + "/" + e->d_name + "/schedstat");
        double n = 0;
        if (s >> n) ns += n;
    }
    closedir(d);
    return ns / 1e6;
}

TKlangDienst::TKlangDienst() : FOrdner(neuerOrdner()) {
    const std::string sockel = FOrdner + "/native";
    std::filesystem::create_directories(FOrdner + "/laufzeit/pulse");
    // Staying in the foreground keeps FPid the server itself, so the destructor can end it.
    FPid = starten({"/usr/bin/pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no",
                    "--exit-idle-time=-1", "--realtime=no", "--high-priority=no",
                    "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
                    "--load=module-null-sink sink_name=zelvor",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + sockel},
                   {"HOME=" + FOrdner, "XDG_RUNTIME_DIR=" + FOrdner + "/laufzeit",
                    "XDG_CONFIG_HOME=" + FOrdner + "/config", "PULSE_STATE_PATH=" + FOrdner,
                    "PULSE_RUNTIME_PATH=" + FOrdner + "/laufzeit/pulse"});
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, sockel.c_str(), sizeof a.sun_path - 1);
    // The socket accepts connections only once the server is up, so it is tried up to 500 times
    // with 10 ms between, about 5 s. FAdresse is set only after a connection succeeds.
    for (int i = 0; i < 500 && FPid > 0; ++i) {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool da = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        if (da) {
            FAdresse = "unix:" + sockel;
            return;
        }
        schlafenMs(10);
    }
}

TKlangDienst::~TKlangDienst() {
    beenden(FPid);
    std::error_code f;
    std::filesystem::remove_all(FOrdner, f);
}
