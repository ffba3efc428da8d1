// The built program itself into a private sound server: a short session played with the
// mouse under Xvfb, recorded and listened to. What the game does is heard in order, each
// sound whole, and what the mute switch silences is not heard.
#include "support/Ausfuehren.h"
#include "support/Hoeren.h"
#include "support/KlangFixture.h"
#include "support/Klangserver.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using hoeren::TGehoert;

// A session of the program with the mouse: it slides in, then each click follows the one
// before after `schrittMs`.
class ProgrammKlang : public TKlangFixture {
protected:
    void SetUp() override {
        TKlangFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* p : {"Xvfb", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                GTEST_SKIP() << p << " is missing: apt-get install xvfb xdotool x11-utils";
        QString fehler;
        ASSERT_TRUE(server->starten(&fehler)) << fehler.toStdString();
        ASSERT_TRUE(x.starten(QStringLiteral("1920x1080")));
        // A work area as a desktop's panel would leave it: the window slides to 448, 230.
        auto u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("DISPLAY"), x.anzeige());
        ASSERT_EQ(ausfuehren(QStringLiteral("xprop"),
                             {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                              "0, 0, 1920, 1040"},
                             u)
                      .code,
                  0);
        ASSERT_TRUE(server->aufnehmen(&fehler)) << fehler.toStdString();
    }
    void TearDown() override {
        if (spiel.state() != QProcess::NotRunning) {
            spiel.kill();
            spiel.waitForFinished();
        }
        TKlangFixture::TearDown();
    }

    QProcessEnvironment umgebung() const {
        QProcessEnvironment basis;
        basis.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        basis.insert(QStringLiteral("HOME"), ordner.path());
        basis.insert(QStringLiteral("DISPLAY"), x.anzeige());
        return server->spielerUmgebung(basis);
    }
    // Waits until the main window has slid in.
    bool eingeglitten() {
        const QDeadlineTimer frist(20000);
        while (!frist.hasExpired() && spiel.state() == QProcess::Running) {
            const TErgebnis f = ausfuehren(QStringLiteral("xdotool"),
                                           {"search", "--onlyvisible", "--pid",
                                            QString::number(spiel.processId()), "--name", "Zelvor"},
                                           umgebung());
            const QString id = QString::fromStdString(f.aus).section('\n', 0, 0);
            if (!id.isEmpty()) {
                const TErgebnis g = ausfuehren(QStringLiteral("xdotool"),
                                               {"getwindowgeometry", "--shell", id}, umgebung());
                if (g.aus.find("X=448\nY=230\nWIDTH=1024\nHEIGHT=580") != std::string::npos)
                    return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    // A click at that point of the main window.
    void klicken(int x, int y) {
        ausfuehren(QStringLiteral("xdotool"),
                   {"mousemove", QString::number(448 + x), QString::number(230 + y), "click", "1"},
                   umgebung());
        QThread::msleep(schrittMs);
    }

    static constexpr int schrittMs = 500;
    TXServer x;
    QProcess spiel;
};

TEST_F(ProgrammKlang, TheSessionIsHeardAndTheMuteSwitchSilencesIt) {
    spiel.setProcessEnvironment(umgebung());
    spiel.start(QStringLiteral(ZELVOR_PROGRAMM), {});
    ASSERT_TRUE(spiel.waitForStarted());
    ASSERT_TRUE(eingeglitten()) << "the main window did not slide in: "
                                << spiel.readAllStandardError().toStdString();
    QThread::msleep(schrittMs);
    const int levelzahl[] = {866, 240}, laut[] = {954, 19}, aus[] = {1004, 19};
    klicken(levelzahl[0], levelzahl[1]); // "tst"
    klicken(laut[0], laut[1]);           // "tst" even so, and muted
    klicken(levelzahl[0], levelzahl[1]); // silent
    klicken(laut[0], laut[1]);           // "tst", and on again
    klicken(levelzahl[0], levelzahl[1]); // "tst"
    klicken(aus[0], aus[1]);             // "aus" to its end, the slide out, the end
    ASSERT_TRUE(spiel.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(spiel.exitCode(), 0);
    EXPECT_EQ(spiel.readAllStandardError().toStdString(), "");

    const auto g = hoeren::hoeren(server->aufnahme(), hoeren::spielklaenge());
    const std::string beschrieben = hoeren::beschreiben(g).toStdString();
    QStringList namen;
    for (const TGehoert& h : g) namen << h.name;
    ASSERT_EQ(namen.join(' ').toStdString(), "aus tst tst tst tst aus") << beschrieben;
    EXPECT_NEAR(g[0].dauerMs, 293, 25) << beschrieben;
    EXPECT_NEAR(g[5].dauerMs, 293, 25) << "the close sound is heard to its end\n" << beschrieben;
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(g[size_t(i)].dauerMs, 37, 25) << beschrieben;
    // Around the click made while muted the clicks heard are a step further apart than
    // the others (each click takes the program its own while, so only roughly).
    const double vorher = g[2].beginnMs - g[1].beginnMs, stumm = g[3].beginnMs - g[2].beginnMs,
                 nachher = g[4].beginnMs - g[3].beginnMs;
    EXPECT_GT(stumm, vorher + schrittMs / 2) << beschrieben;
    EXPECT_GT(stumm, nachher + schrittMs / 2) << beschrieben;
}

} // namespace
