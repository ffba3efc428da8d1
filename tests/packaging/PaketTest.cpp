// The game as a player's system gets it: `cmake --install` into a staging folder, with
// the validators of the desktop entry and the AppStream file; the Debian package built
// from the finished build, checked by Debian's checker, installed with dpkg, started under
// Xvfb, a level played by an unprivileged player through the installed helper, and
// removed again.
#include "storage/Bestzeiten.h"
#include "support/Ausfuehren.h"
#include "support/Fernspieler.h"
#include "support/Konto.h"
#include "support/XServer.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool vorhanden(const char* programm) {
    return !QStandardPaths::findExecutable(QLatin1String(programm)).isEmpty();
}

const QString id = QStringLiteral("de.qmz_software.Zelvor");
const QString oeffentlich = QStringLiteral(ZELVOR_PUBLIC_DIR);
const int symbolGroessen[] = {16, 24, 32, 48, 64, 128, 256};

// Owner, group and permission bits (setgid included) as "root:games 2775"; "" when missing.
std::string art(const QString& pfad) {
    const QFileInfo i(pfad);
    if (!i.exists()) return "";
    struct stat s {};
    if (::stat(QFile::encodeName(pfad).constData(), &s) != 0) return "";
    return (i.owner() + ':' + i.group()).toStdString() + ' ' +
           QString::number(s.st_mode & 07777, 8).toStdString();
}

// The shared folder and the helper as the install sets them up, below wurzel.
void gemeinsamPruefen(const QString& wurzel, const QString& prefix) {
    const QString o = wurzel + oeffentlich;
    EXPECT_EQ(art(o), "root:games 2775");
    EXPECT_EQ(art(o + "/zelvor_.blt"), "root:games 664");
    EXPECT_EQ(art(o + "/zelvor_.neu"), "root:games 664");
    EXPECT_EQ(art(o + "/zelvor_.sperre"), "root:games 660");
    EXPECT_EQ(art(wurzel + prefix + "/lib/games/zelvor/zelvor-bestzeiten"), "root:games 2755");
}

TEST(PaketInstallation, legtAllesAnSeinenPlatzUndDiePrueferStimmenZu) {
    for (const char* p : {"desktop-file-validate", "appstreamcli"})
        if (!vorhanden(p))
            GTEST_SKIP() << p << " is missing: apt-get install desktop-file-utils appstream";
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    auto u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("DESTDIR"), ziel.path());
    const TErgebnis inst = ausfuehren(QStringLiteral(ZELVOR_CMAKE),
                                      {"--install", ZELVOR_BUILD_DIR, "--prefix", "/usr"}, u);
    ASSERT_EQ(inst.code, 0) << inst.aus << inst.fehler;
    // Only root can give the folder and the helper to the games group.
    if (::geteuid() == 0) {
        EXPECT_EQ(inst.fehler, "") << "no warning, the shared folder included";
    }

    const QString wurzel = ziel.path() + "/usr";
    EXPECT_TRUE(QFileInfo(wurzel + "/games/Zelvor").isExecutable());
    for (const char* d : {"/share/man/man6/Zelvor.6.gz", "/share/doc/zelvor/changelog.gz",
                          "/share/doc/zelvor/copyright"})
        EXPECT_TRUE(QFileInfo(wurzel + d).isFile()) << d;
    const QString desktop = wurzel + "/share/applications/" + id + ".desktop";
    const QString metainfo = wurzel + "/share/metainfo/" + id + ".metainfo.xml";
    const TErgebnis d = ausfuehren(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(d.code, 0) << d.aus << d.fehler;
    EXPECT_EQ(d.aus + d.fehler, "") << "not even a hint";
    const TErgebnis a =
        ausfuehren(QStringLiteral("appstreamcli"), {"validate", "--no-net", metainfo});
    EXPECT_EQ(a.code, 0) << a.aus << a.fehler;

    // What the files promise: the program, its icon, its version, German texts.
    QFile f(desktop);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString eintrag = QString::fromUtf8(f.readAll());
    for (const char* zeile : {"Type=Application", "Exec=/usr/games/Zelvor", "Terminal=false",
                              "Categories=Game;LogicGame;",
                              "Comment=Steine ins Spielfeld einpassen und volle Reihen abräumen"})
        EXPECT_TRUE(eintrag.contains(QString::fromUtf8(zeile) + '\n')) << zeile;
    EXPECT_TRUE(eintrag.contains("Icon=" + id + '\n'));
    QFile m(metainfo);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    const QString meta = QString::fromUtf8(m.readAll());
    EXPECT_TRUE(meta.contains("<id>" + id + "</id>"));
    EXPECT_TRUE(meta.contains(QLatin1String("<release version=\"1.6.7\"")));
    EXPECT_TRUE(meta.contains(QLatin1String("<content_rating type=\"oars-1.1\"/>")));
    EXPECT_TRUE(meta.contains("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"));

    for (const int n : symbolGroessen) {
        const QImage b(wurzel + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(n) + id +
                       ".png");
        EXPECT_EQ(b.size(), QSize(n, n)) << n;
        EXPECT_TRUE(b.hasAlphaChannel()) << n;
    }
    EXPECT_TRUE(QFileInfo::exists(wurzel + "/share/icons/hicolor/scalable/apps/" + id + ".svg"));

    // Writable by the games group only: the helper's, the players' no more.
    if (::geteuid() == 0) gemeinsamPruefen(ziel.path(), "/usr");
}

// Installs into the machine's own system: only as root (CI is), and only where no game is
// installed that the test would remove.
class Paket : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "installing the package needs root (CI runs as root)";
        for (const char* p :
             {"dpkg", "dpkg-shlibdeps", "Xvfb", "xdotool", "xprop", "lintian", "setpriv"})
            if (!vorhanden(p))
                GTEST_SKIP() << p
                             << " is missing: apt-get install dpkg-dev xvfb xdotool x11-utils "
                                "lintian";
        if (status() != "")
            GTEST_SKIP() << "a zelvor package is on this machine; the test would remove it";
        if (QFileInfo::exists(oeffentlich))
            GTEST_SKIP() << oeffentlich.toStdString()
                         << " exists; its players' list stays untouched";
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override {
        if (status() != "") ausfuehren(QStringLiteral("dpkg"), {"--purge", "zelvor"});
    }
    // dpkg's status line of the package, "" when it knows none.
    static std::string status() {
        const TErgebnis s =
            ausfuehren(QStringLiteral("dpkg-query"), {"-W", "-f=${Status}", "zelvor"});
        return s.code == 0 ? s.aus : "";
    }
    // Plays level 1 of game 4711 as nobody, with the test build of the program (the one
    // that answers a player from outside) and the installed helper.
    void levelAlsSpieler() {
        const auto konto = kontoEinrichten(ordner.path(), QStringLiteral("nobody"),
                                           QStringLiteral(ZELVOR_PRUEFLING));
        ASSERT_TRUE(konto);
        const QString heim = konto->heim;
        ASSERT_TRUE(x.arbeitsbereichSetzen(QRect(0, 0, 1920, 1040)));
        QProcessEnvironment mehr;
        mehr.insert(QStringLiteral("ZELVOR_PRUEF_HELFER"),
                    QStringLiteral("/usr/lib/games/zelvor/zelvor-bestzeiten"));
        TFernspieler spieler({.programm = konto->start,
                              .anzeige = x.anzeige(),
                              .heim = heim,
                              .geteilt = oeffentlich,
                              .umgebung = mehr});
        ASSERT_TRUE(spieler.einstellungen({"6", "1", "4711", "1", "4", "", "0"}));
        ASSERT_TRUE(heimUebergeben(*konto));
        const modell::TPlan plan = modell::planen(4711, 8, true, 5);
        ASSERT_TRUE(spieler.starten()) << spieler.meldung.toStdString();
        spieler.klicken(QStringLiteral("start"));
        ASSERT_TRUE(spieler.levelSpielen(plan.level[0])) << spieler.meldung.toStdString();
        // Before the program ends: the time is in the list already.
        const QStringList BL = Bestzeiten::laden(oeffentlich + QStringLiteral("/zelvor_.blt"));
        EXPECT_TRUE(BL[0].endsWith(Bestzeiten::spielerFeld(QStringLiteral("nobody"))))
            << BL[0].toStdString();
        spieler.klicken(QStringLiteral("Form3.aus"));
        ASSERT_TRUE(spieler.warten([](const QJsonObject& z) {
            return !z["fenster"]["Form3"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
        }));
        spieler.klicken(QStringLiteral("aus"));
        ASSERT_TRUE(spieler.warten([](const QJsonObject& z) {
            return TFernspieler::bereit(z, "Form2");
        })) << "no question before the end";
        spieler.klicken(QStringLiteral("Form2.OK"));
        ASSERT_TRUE(spieler.endeAbwarten());
        EXPECT_EQ(spieler.exitCode(), 0);
        EXPECT_EQ(spieler.fehlerAusgabe().toStdString(), "");
        EXPECT_EQ(Bestzeiten::laden(oeffentlich + QStringLiteral("/zelvor_.blt")), BL);
        EXPECT_FALSE(QFileInfo::exists(heim + QStringLiteral("/.local/share/zelvor/zelvor_.blt")))
            << "the time went into the player's own folder";
    }

    QTemporaryDir ordner;
    TXServer x;
};

TEST_F(Paket, installiertStartetUndGehtSauberWieder) {
    // The package of the finished build: nothing is compiled here.
    const TErgebnis bau =
        ausfuehren(QStringLiteral(ZELVOR_CPACK), {"-G", "DEB", "-B", ordner.path(), "--config",
                                                  ZELVOR_BUILD_DIR "/CPackConfig.cmake"});
    ASSERT_EQ(bau.code, 0) << bau.aus << bau.fehler;
    const QStringList debs = QDir(ordner.path()).entryList({QStringLiteral("zelvor_*.deb")});
    ASSERT_EQ(debs.size(), 1);
    const QString deb = ordner.filePath(debs[0]);
    const TErgebnis felder = ausfuehren(
        QStringLiteral("dpkg-deb"), {"-f", deb, "Depends", "Recommends", "Section", "Maintainer"});
    EXPECT_NE(felder.aus.find("libqt6widgets6"), std::string::npos) << felder.aus;
    EXPECT_NE(felder.aus.find("fonts-liberation"), std::string::npos) << felder.aus;
    // Loaded by the program itself, so dpkg-shlibdeps cannot see it.
    EXPECT_NE(felder.aus.find("libpulse0 (>= 0.99.1)"), std::string::npos) << felder.aus;
    EXPECT_NE(felder.aus.find("Section: games"), std::string::npos) << felder.aus;
    // A Wayland session without XWayland needs Qt's Wayland plugin.
    EXPECT_NE(felder.aus.find("qt6-wayland"), std::string::npos) << felder.aus;

    // Debian's checker: no error and no warning.
    const TErgebnis pruef = ausfuehren(
        QStringLiteral("lintian"), {"--fail-on", "error,warning", "--no-tag-display-limit", deb});
    EXPECT_EQ(pruef.code, 0) << pruef.aus << pruef.fehler;
    EXPECT_EQ(pruef.aus.find("\nE: "), std::string::npos) << pruef.aus;
    EXPECT_EQ(pruef.aus.find("\nW: "), std::string::npos) << pruef.aus;
    EXPECT_NE(pruef.aus.rfind("E: ", 0), 0u) << pruef.aus;
    EXPECT_NE(pruef.aus.rfind("W: ", 0), 0u) << pruef.aus;

    const TErgebnis inst = ausfuehren(QStringLiteral("dpkg"), {"-i", deb});
    ASSERT_EQ(inst.code, 0) << inst.aus << inst.fehler;
    gemeinsamPruefen(QString(), "/usr");
    const TErgebnis liste = ausfuehren(QStringLiteral("dpkg"), {"-L", "zelvor"});
    QStringList dateien;
    for (const QString& z : QString::fromStdString(liste.aus).split('\n', Qt::SkipEmptyParts))
        if (QFileInfo(z).isFile()) dateien << z;
    EXPECT_TRUE(dateien.contains(QLatin1String("/usr/games/Zelvor"))) << liste.aus;
    EXPECT_TRUE(dateien.contains(QLatin1String("/usr/lib/games/zelvor/zelvor-bestzeiten")))
        << liste.aus;

    // The installed program, as a player would start it from the menu: a window of its
    // own appears, and nothing is printed (no sound server here either).
    ASSERT_TRUE(x.starten(QStringLiteral("1920x1080"))) << "Xvfb did not start";
    QDir(ordner.path()).mkpath(QStringLiteral("laufzeit"));
    QFile::setPermissions(ordner.filePath(QStringLiteral("laufzeit")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile(ordner.filePath(QStringLiteral("client.conf"))).open(QIODevice::WriteOnly);
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    u.insert(QStringLiteral("HOME"), ordner.path());
    u.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner.filePath(QStringLiteral("laufzeit")));
    u.insert(QStringLiteral("DISPLAY"), x.anzeige());
    u.insert(QStringLiteral("PULSE_SERVER"), "unix:" + ordner.filePath(QStringLiteral("keiner")));
    u.insert(QStringLiteral("PULSE_CLIENTCONFIG"), ordner.filePath(QStringLiteral("client.conf")));
    QProcess spiel;
    spiel.setProcessEnvironment(u);
    spiel.start(QStringLiteral("/usr/games/Zelvor"), {});
    ASSERT_TRUE(spiel.waitForStarted());
    QString fenster;
    const QDeadlineTimer frist(20000);
    while (fenster.isEmpty() && !frist.hasExpired() && spiel.state() == QProcess::Running) {
        const TErgebnis s =
            ausfuehren(QStringLiteral("xdotool"),
                       {"search", "--onlyvisible", "--pid", QString::number(spiel.processId())}, u);
        fenster = QString::fromStdString(s.aus).section('\n', 0, 0);
        if (fenster.isEmpty()) QThread::msleep(50);
    }
    ASSERT_FALSE(fenster.isEmpty()) << "no window of the program";
    const TErgebnis name = ausfuehren(QStringLiteral("xdotool"), {"getwindowname", fenster}, u);
    EXPECT_NE(name.aus.find("Zelvor"), std::string::npos) << name.aus;
    spiel.terminate();
    ASSERT_TRUE(spiel.waitForFinished(10000));
    EXPECT_EQ(spiel.readAllStandardError().toStdString(), "");
    EXPECT_EQ(spiel.readAllStandardOutput().toStdString(), "");

    // A level won by a player without rights of their own in the folder goes into the
    // shared list through the installed helper, at once.
    levelAlsSpieler();
    if (HasFatalFailure()) return;
    gemeinsamPruefen(QString(), "/usr");

    // Removing keeps the players' list; purging takes it and the folder away.
    const QFile liste2(oeffentlich + QStringLiteral("/zelvor_.blt"));
    const TErgebnis weg = ausfuehren(QStringLiteral("dpkg"), {"-r", "zelvor"});
    ASSERT_EQ(weg.code, 0) << weg.aus << weg.fehler;
    for (const QString& d : dateien) EXPECT_FALSE(QFileInfo::exists(d)) << d.toStdString();
    EXPECT_TRUE(QFileInfo::exists(liste2.fileName())) << "the best times survive a removal";
    const TErgebnis rein = ausfuehren(QStringLiteral("dpkg"), {"--purge", "zelvor"});
    ASSERT_EQ(rein.code, 0) << rein.aus << rein.fehler;
    EXPECT_FALSE(QFileInfo::exists(oeffentlich));
    EXPECT_EQ(status(), "");
}

} // namespace
