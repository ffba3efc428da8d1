// The real sound output against a real sound server: a private PulseAudio with a null
// sink, its monitor recorded while the probe program plays the game's sounds through
// TKlangWiedergabe, the recording listened to. Expected lengths are the WAVE lengths of the
// resources table.
#include "support/Klangserver.h"
#include "support/Hoeren.h"
#include "support/KlangFixture.h"
#include "support/Klanglaengen.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using hoeren::TGehoert;

// The probe program, its output read line by line.
class TProbe {
public:
    TProbe(const QProcessEnvironment& umgebung, const QStringList& befehle) {
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(ZELVOR_KLANGPROBE), befehle);
    }
    ~TProbe() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
    // Waits until it has printed "halt".
    // Until it has said "halt" that many times.
    bool bisHalt(int mal = 1) {
        const QDeadlineTimer frist(10000);
        while (aus.count(QLatin1String("halt\n")) < mal) {
            if (frist.hasExpired() || p.state() == QProcess::NotRunning) return false;
            p.waitForReadyRead(50);
            aus += QString::fromLocal8Bit(p.readAllStandardOutput());
        }
        return true;
    }
    void weiter() { p.write("\n"); }
    // Waits for its end (a guard, not a measurement: a hang fails here).
    bool fertig() {
        const bool ok = p.waitForFinished(30000);
        aus += QString::fromLocal8Bit(p.readAllStandardOutput());
        fehler = QString::fromLocal8Bit(p.readAllStandardError());
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return ok;
    }
    QProcess p;
    QString aus, fehler;
    int code = -1;
};

class KlangServer : public TKlangFixture {
protected:
    void serverMitAufnahme() {
        QString fehler;
        ASSERT_TRUE(server->starten(&fehler)) << fehler.toStdString();
        ASSERT_TRUE(server->aufnehmen(&fehler)) << fehler.toStdString();
    }
    std::vector<TGehoert> gehoert() {
        const auto g = hoeren::hoeren(server->aufnahme(), hoeren::spielklaenge());
        beschrieben = hoeren::beschreiben(g).toStdString();
        return g;
    }
    // The names heard, as one line: "joker ok tst".
    static std::string namen(const std::vector<TGehoert>& g) {
        QStringList n;
        for (const TGehoert& x : g) n << x.name;
        return n.join(' ').toStdString();
    }
    // A sound played to its end is heard for its own length.
    static void ganz(const TGehoert& g) {
        EXPECT_NEAR(g.dauerMs, wellenLaenge().at(g.name), 25) << g.name.toStdString();
    }

    std::string beschrieben; // what was heard, for the failure messages
};

TEST_F(KlangServer, jederKlangKommtInDerReihenfolgeMitSeinerLaengeAn) {
    serverMitAufnahme();
    const QStringList folge{"joker", "down",  "ok",   "error", "aus", "a1",
                            "pow",   "endex", "bump", "tst",   "ende"};
    QStringList befehle;
    for (const QString& n : folge) befehle << n + '!' << QStringLiteral("+100");
    befehle << QStringLiteral("+200");
    TProbe probe(server->spielerUmgebung(), befehle);
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.aus.toStdString(), "fertig 11 11\n") << "every sound loaded";
    EXPECT_EQ(probe.fehler.toStdString(), "");
    const auto g = gehoert();
    ASSERT_EQ(namen(g), folge.join(' ').toStdString()) << beschrieben;
    for (size_t i = 0; i < g.size(); ++i) {
        ganz(g[i]);
        // Each waits for its end, then 100 ms pass.
        if (i > 0) {
            EXPECT_NEAR(g[i].beginnMs - g[i - 1].beginnMs, g[i - 1].dauerMs + 100, 40)
                << beschrieben;
        }
    }
}

TEST_F(KlangServer, einHaltSchneidetEinenLangenKlangAbUndEinNeuerErsetztIhn) {
    serverMitAufnahme();
    // "ende" is 1783 ms long. Stopped after 400 ms; then, after a quiet stretch in which
    // the caller plays nothing (as when muted), played again and replaced after 300 ms
    // by "ok"; then "joker" to its end.
    TProbe probe(server->spielerUmgebung(),
                 {"ende", "+400", "stopp", "+500", "ende", "+300", "ok", "+400", "joker!", "+200"});
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.fehler.toStdString(), "");
    const auto g = gehoert();
    ASSERT_EQ(namen(g), "ende ende ok joker") << beschrieben;
    EXPECT_NEAR(g[0].dauerMs, 400, 60) << beschrieben;
    EXPECT_NEAR(g[1].beginnMs - g[0].beginnMs, 900, 60) << "nothing sounds between";
    EXPECT_NEAR(g[1].dauerMs, 300, 60) << beschrieben;
    // "ende" breaks off at once, "ok" follows as soon as its stream runs (some 20 ms, more
    // on a busy machine): long before "ende" would have ended, and not mixed into it.
    EXPECT_GE(g[2].beginnMs, g[1].beginnMs + g[1].dauerMs - 5) << beschrieben;
    EXPECT_LE(g[2].beginnMs, g[1].beginnMs + g[1].dauerMs + 150) << beschrieben;
    EXPECT_GT(g[2].guete, 0.9) << beschrieben;
    ganz(g[2]);
    ganz(g[3]);
}

// The game's plain pauses hold its thread: a sound started just before one must still be
// heard at once and whole. In the game: the drop's "a1" before a clearing, the "pow" of
// every clearing, the last drop's "a1" before a new deal or a lost level.
TEST_F(KlangServer, einKlangKurzVorEinerSchlichtenPauseIstPuenktlichUndGanzZuHoeren) {
    serverMitAufnahme();
    // As the game plays them: "a1" as the piece lands, the pause before the clearing,
    // "pow", the pause after it; "down", the pause before the next deal.
    TProbe probe(server->spielerUmgebung(),
                 {"a1", "=200", "pow", "=333", "+300", "down", "=200", "+300"});
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.fehler.toStdString(), "");
    const auto g = gehoert();
    ASSERT_EQ(namen(g), "a1 pow down") << beschrieben;
    for (const TGehoert& h : g) ganz(h);
    EXPECT_NEAR(g[1].beginnMs - g[0].beginnMs, 200, 40) << "pow follows when the pause ends\n"
                                                        << beschrieben;
    EXPECT_NEAR(g[2].beginnMs - g[1].beginnMs, 633, 60) << beschrieben;
}

TEST_F(KlangServer, einMittendrinBeendeterServerLaesstDasProgrammStummWeiterlaufen) {
    serverMitAufnahme();
    // Killed once between sounds, once in the middle of "ende"; after it every kind of
    // request, the synchronous ones included, returns.
    for (const char* wann : {"dazwischen", "mittendrin"}) {
        SCOPED_TRACE(wann);
        if (!server->laeuft()) serverMitAufnahme();
        const bool mitten = QLatin1String(wann) == QLatin1String("mittendrin");
        QStringList befehle{"joker!", "+300"};
        if (mitten)
            befehle << "ende"
                    << "+300";
        befehle << "halt"
                << "ok"
                << "+100"
                << "aus!"
                << "ende"
                << "+200"
                << "stopp"
                << "tst!"
                << "+100";
        TProbe probe(server->spielerUmgebung(), befehle);
        ASSERT_TRUE(probe.bisHalt()) << probe.aus.toStdString();
        const auto g = gehoert();
        server->abschiessen();
        probe.weiter();
        ASSERT_TRUE(probe.fertig()) << "the program hangs";
        EXPECT_EQ(probe.code, 0);
        EXPECT_EQ(probe.aus.toStdString(), "halt\nfertig 11 11\n");
        // Not even a stream cut off by the server's end prints anything.
        EXPECT_EQ(probe.fehler.toStdString(), "") << "nothing on the terminal";
        ASSERT_FALSE(g.empty()) << beschrieben;
        EXPECT_EQ(g[0].name, QStringLiteral("joker")) << beschrieben;
    }
}

TEST_F(KlangServer, einNachDemProgrammGestarteterServerDientAbDemNaechstenKlang) {
    TProbe probe(server->spielerUmgebung(),
                 {"tst!", "ok!", "halt", "joker!", "+100", "pow!", "+200"});
    ASSERT_TRUE(probe.bisHalt());
    serverMitAufnahme();
    probe.weiter();
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.aus.toStdString(), "halt\nfertig 11 11\n");
    EXPECT_EQ(probe.fehler.toStdString(), "") << "a start without a server prints nothing";
    const auto g = gehoert();
    ASSERT_EQ(namen(g), "joker pow") << beschrieben;
    ganz(g[0]);
    ganz(g[1]);
}

// A server that goes and comes back (restarted by the desktop, say) is heard again from
// the next sound on, without a new start of the program.
TEST_F(KlangServer, einZurueckgekehrterServerDientWieder) {
    serverMitAufnahme();
    TProbe probe(server->spielerUmgebung(),
                 {"tst!", "halt", "ok!", "halt", "joker!", "+100", "pow!", "+200"});
    ASSERT_TRUE(probe.bisHalt(1));
    server->abschiessen();
    probe.weiter();
    ASSERT_TRUE(probe.bisHalt(2)) << "the program hangs";
    serverMitAufnahme();
    probe.weiter();
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.aus.toStdString(), "halt\nhalt\nfertig 11 11\n");
    EXPECT_EQ(probe.fehler.toStdString(), "");
    const auto g = gehoert();
    ASSERT_EQ(namen(g), "joker pow") << beschrieben;
    ganz(g[0]);
    ganz(g[1]);
}

TEST_F(KlangServer, ohneServerWirdNichtsGeladenUndNichtsAusgegeben) {
    TProbe probe(server->spielerUmgebung(), {"joker!", "ende", "+50", "stopp", "aus!"});
    ASSERT_TRUE(probe.fertig());
    EXPECT_EQ(probe.code, 0);
    EXPECT_EQ(probe.aus.toStdString(), "fertig 0 0\n");
    EXPECT_EQ(probe.fehler.toStdString(), "");
}

} // namespace
