/*
 * Runs a PulseAudio server and a parec recorder as child processes in one folder, so that tests
 * can play sound and read back what was heard. The constructor lays out the folder, starten waits
 * until the server's socket accepts a connection, and aufnehmen then records the monitor of the
 * server's null sink until aufnahme stops it and returns the samples. Programs under test find the
 * server through spielerUmgebung, which the recorder uses too. The server has to be up before
 * aufnehmen is called, as parec has nothing to connect to otherwise.
 */
#include "support/Klangserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A polite end gets three seconds before the kill, so a call can block for about six. The QProcess
// object stays in p, and a null or already ended one is left as it is.
void beenden(std::unique_ptr<QProcess>& p, bool hart) {
    if (!p) return;
    if (p->state() != QProcess::NotRunning) {
        if (hart)
            p->kill();
        else
            p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

} // namespace

TKlangServer::TKlangServer(QString ordner) : FOrdner(std::move(ordner)) {
    // The empty suffix makes the folder itself; mkpath also makes missing parents and accepts
    // folders that exist.
    for (const char* unter : {"", "/home", "/laufzeit", "/zustand"}) QDir().mkpath(FOrdner + unter);
    QFile::setPermissions(pfad("laufzeit"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An empty client configuration: nothing of the machine's (a default server, a
    // cookie elsewhere, autospawn) reaches the programs under test.
    QFile leer(pfad("client.conf"));
    leer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The server lets anyone in; a cookie of the folder's own keeps the clients from
    // looking for one in a home folder they may not read.
    QFile keks(pfad("cookie"));
    if (keks.open(QIODevice::WriteOnly | QIODevice::Truncate)) keks.write(QByteArray(256, '\0'));
}

TKlangServer::~TKlangServer() {
    // The recorder goes first, while its connection still stands, and so ends by its own signal
    // and not by losing the server.
    beenden(FRekorder, false);
    beenden(FServer, false);
}

bool TKlangServer::vorhanden(QString* fehlt) {
    for (const char* p : {"pulseaudio", "parec"})
        if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty()) {
            // Only the first missing program is named; fehlt may be null.
            if (fehlt) *fehlt = QLatin1String(p);
            return false;
        }
    return true;
}

QString TKlangServer::pfad(const QString& name) const {
    return FOrdner + '/' + name;
}

QString TKlangServer::adresse() const {
    return QStringLiteral("unix:") + pfad(QStringLiteral("native"));
}

QProcessEnvironment TKlangServer::spielerUmgebung(QProcessEnvironment basis) const {
    basis.insert(QStringLiteral("PULSE_SERVER"), adresse());
    basis.insert(QStringLiteral("PULSE_CLIENTCONFIG"), pfad(QStringLiteral("client.conf")));
    basis.insert(QStringLiteral("PULSE_COOKIE"), pfad(QStringLiteral("cookie")));
    basis.insert(QStringLiteral("XDG_RUNTIME_DIR"), pfad(QStringLiteral("laufzeit")));
    // A sink named by the caller's environment does not exist here. Without the variable, streams
    // go to the server's only sink, the one being recorded.
    basis.remove(QStringLiteral("PULSE_SINK"));
    return basis;
}

// Connects for real, because a killed server leaves its socket file behind and the file alone
// proves nothing.
bool TKlangServer::antwortet() const {
    const QByteArray p = QFile::encodeName(pfad(QStringLiteral("native")));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path needs room for a closing zero, which the zeroed struct supplies: with the 108 bytes
    // of Linux, 107 fit and 108 are refused. starten cannot succeed with a longer path.
    if (size_t(p.size()) >= sizeof a.sun_path) return false;
    std::copy(p.begin(), p.end(), a.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (s >= 0) ::close(s);
    return ok;
}

bool TKlangServer::starten(QString* fehler) {
    beenden(FServer, false);
    FServer = std::make_unique<QProcess>();
    // Built from nothing, not from the caller's environment, so that only PATH comes from outside.
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    u.insert(QStringLiteral("HOME"), pfad(QStringLiteral("home")));
    u.insert(QStringLiteral("XDG_RUNTIME_DIR"), pfad(QStringLiteral("laufzeit")));
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), pfad(QStringLiteral("home/.config")));
    u.insert(QStringLiteral("PULSE_STATE_PATH"), pfad(QStringLiteral("zustand")));
    u.insert(QStringLiteral("PULSE_RUNTIME_PATH"), pfad(QStringLiteral("laufzeit/pulse")));
    FServer->setProcessEnvironment(u);
    // The server logs to stderr; merging the channels brings that into server.log, where protokoll
    // reads it.
    FServer->setProcessChannelMode(QProcess::MergedChannels);
    FServer->setStandardOutputFile(pfad(QStringLiteral("server.log")));
    // -n: no default script, so nothing but these two modules, no hardware, no D-Bus.
    // As root the server only warns that it is not meant to run so; these flags need no
    // rights, and the sockets and files stay in the folder.
    FServer->start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--log-level=warn"),
                    // Without rewinds: a rewind would re-render what the recorder has
                    // already taken, and the recording would repeat or skip a few ms.
                    QStringLiteral("--load=module-null-sink sink_name=zelvor rate=%1 "
                                   "channels=1 norewinds=1")
                        .arg(rate),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                        pfad(QStringLiteral("native"))});
    const QDeadlineTimer frist(10000);
    while (!antwortet()) {
        if (FServer->state() == QProcess::NotRunning || frist.hasExpired()) {
            if (fehler) *fehler = QStringLiteral("pulseaudio did not come up:\n") + protokoll();
            beenden(FServer, true);
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

void TKlangServer::abschiessen() {
    // A hard kill gives the server no chance to say goodbye, so its clients see the connection
    // break as in a crash. What was recorded until then stays in the file for aufnahme.
    beenden(FServer, true);
    // The recorder ends with its connection.
    if (FRekorder) FRekorder->waitForFinished(3000);
}

bool TKlangServer::laeuft() const {
    return FServer && FServer->state() == QProcess::Running;
}

bool TKlangServer::aufnehmen(QString* fehler) {
    const QString datei = pfad(QStringLiteral("aufnahme.raw"));
    beenden(FRekorder, false);
    // The wait below takes any byte in this file as the sign that recording runs, so nothing of an
    // earlier take may remain.
    QFile::remove(datei);
    FRekorder = std::make_unique<QProcess>();
    FRekorder->setProcessEnvironment(spielerUmgebung());
    FRekorder->setStandardOutputFile(datei);
    FRekorder->setStandardErrorFile(pfad(QStringLiteral("rekorder.log")));
    // Recorder and sink share one rate and one channel, so the samples are not resampled on their
    // way into the file.
    FRekorder->start(QStringLiteral("parec"),
                     {QStringLiteral("--device=zelvor.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    const QDeadlineTimer frist(10000);
    // The monitor delivers silence as well, so the file grows before anything is played. Once this
    // returns true, a test can start its sound without losing the beginning.
    while (QFileInfo(datei).size() == 0) {
        if (FRekorder->state() == QProcess::NotRunning || frist.hasExpired()) {
            if (fehler) *fehler = QStringLiteral("parec recorded nothing");
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

hoeren::TSpur TKlangServer::aufnahme() {
    // Stopped before reading, so that the file no longer grows; another take needs a new
    // aufnehmen. Two bytes make a sample: 9600 bytes give 4800.
    beenden(FRekorder, false);
    QFile f(pfad(QStringLiteral("aufnahme.raw")));
    if (!f.open(QIODevice::ReadOnly)) return {rate, {}};
    return hoeren::ausRoh(f.readAll(), rate);
}

QString TKlangServer::protokoll() const {
    QFile f(pfad(QStringLiteral("server.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
