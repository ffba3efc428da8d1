// The built program itself into a private sound server: sessions and short scripted games
// played with the mouse under Xvfb, recorded and listened to. What the game does is heard
// in order, each sound whole unless the game cuts it; what the mute switch silences is not
// heard; a stop cuts the sound that plays; and a server that goes away in the middle of a
// game leaves the game going, silent, with nothing on the screen.
#include "support/Ausfuehren.h"
#include "support/Fernspieler.h"
#include "support/Hoeren.h"
#include "support/KlangFixture.h"
#include "support/Klanglaengen.h"
#include "support/Klangserver.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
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
        ASSERT_TRUE(x.arbeitsbereichSetzen(QRect(0, 0, 1920, 1040)));
        ASSERT_TRUE(server->aufnehmen(&fehler)) << fehler.toStdString();
    }
    void TearDown() override {
        fern.reset();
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

    // The test build, played by the model's moves, into this server; takt 1 keeps the
    // game's own pauses, as a player hears them.
    // spur: where the test build writes its record of waits and sounds (Pruefling.cpp).
    TFernspieler& fernspieler(double takt, const QStringList& einstellungen,
                              const QString& spur = {}) {
        const QString heim = ordner.filePath(QStringLiteral("spieler"));
        const QString geteilt = ordner.filePath(QStringLiteral("geteilt"));
        QDir().mkpath(heim);
        QDir().mkpath(geteilt);
        QProcessEnvironment u;
        if (!spur.isEmpty()) u.insert(QStringLiteral("ZELVOR_PRUEF_SPUR"), spur);
        fern = std::make_unique<TFernspieler>(
            TFernspieler::TStart{.programm = QStringLiteral(ZELVOR_PRUEFLING),
                                 .anzeige = x.anzeige(),
                                 .heim = heim,
                                 .geteilt = geteilt,
                                 .takt = takt,
                                 .umgebung = server->spielerUmgebung(u)});
        EXPECT_TRUE(fern->einstellungen(einstellungen));
        // Long enough for "down" to be heard whole before the piece moves.
        fern->haltenMs = 100;
        return *fern;
    }
    std::vector<TGehoert> gehoert(std::string& beschrieben) {
        const auto g = hoeren::hoeren(server->aufnahme(), hoeren::spielklaenge());
        beschrieben = hoeren::beschreiben(g).toStdString();
        return g;
    }
    static std::string namen(const std::vector<TGehoert>& g) {
        QStringList n;
        for (const TGehoert& h : g) n << h.name;
        return n.join(' ').toStdString();
    }
    // The sounds a drop makes: the pick-up, the drop, the clearing when it clears lines.
    static QStringList zugKlaenge(const modell::TPlanZug& z) {
        QStringList k{"down", "a1"};
        if (z.linien > 0) k << "pow";
        return k;
    }
    static void pause(int ms) { QThread::msleep(ms); }
    static bool frage(const QJsonObject& z) { return TFernspieler::bereit(z, "Form2"); }

    static constexpr int schrittMs = 500;
    TXServer x;
    QProcess spiel;
    std::unique_ptr<TFernspieler> fern;
};

TEST_F(ProgrammKlang, dieSitzungIstZuHoerenUndDerTonschalterMachtSieStumm) {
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

// One-coloured pieces, 8 x 8, game 4711, sound on, " leichter", five levels.
const QStringList leichtesSpiel{"6", "1", "4711", "1", "4", "", "0"};

// Drops of the first deal of a level that clear no line: no plain pause follows their "a1"
// (a clearing's pause does, and the one before the next deal; see the disabled test of
// the sound output against a plain pause).
std::vector<modell::TPlanZug> ohnePause(const modell::TPlanLevel& l) {
    std::vector<modell::TPlanZug> z;
    for (const modell::TPlanZug& zug : l.zuege) {
        if (zug.neueGabe || zug.linien > 0) break;
        z.push_back(zug);
    }
    return z;
}

TEST_F(ProgrammKlang, einKurzesSpielIstEreignisFuerEreignisZuHoerenUndStummGeschaltetStill) {
    const modell::TPlan plan = modell::planen(4711, 8, true, 5, 1, 1);
    const auto& zuege = plan.level[0].zuege;
    // Two drops heard; the third, which brings the next deal, muted; one of the next deal
    // heard again, and one picked up and let go in the dispenser.
    ASSERT_GE(ohnePause(plan.level[0]).size(), 2u);
    ASSERT_TRUE(zuege[2].neueGabe);
    ASSERT_GE(plan.level[0].saetze.size(), 2u);
    const modell::TPlanZug& danach = zuege[3];
    ASSERT_EQ(danach.linien, 0);
    ASSERT_FALSE(danach.neueGabe);
    TFernspieler& s = fernspieler(1, leichtesSpiel);
    ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
    QStringList erwartet{"aus"};
    pause(300);
    s.klicken(QStringLiteral("start"));
    erwartet << "joker";
    pause(300);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.legen(zuege[i], false)) << s.meldung.toStdString();
        erwartet << "down"
                 << "a1";
        pause(200);
    }
    s.klicken(QStringLiteral("laut")); // clicks even so, then mutes
    erwartet << "tst";
    pause(200);
    ASSERT_TRUE(s.legen(zuege[2], false)) << s.meldung.toStdString();
    pause(200);
    s.klicken(QStringLiteral("laut")); // clicks while muted, then sound is on again
    erwartet << "tst";
    pause(200);
    ASSERT_TRUE(s.legen(danach, false)) << s.meldung.toStdString();
    erwartet << "down"
             << "a1";
    pause(200);
    const int wartend = danach.slot == 0 ? 1 : 0;
    ASSERT_TRUE(s.zuruecklegen(plan.level[0].saetze[1], wartend)) << s.meldung.toStdString();
    erwartet << "down"
             << "bump";
    pause(400);
    // "Neu" after a drop asks whether the game shall be given up; yes gives it up.
    s.klicken(QStringLiteral("start"));
    erwartet << "tst";
    ASSERT_TRUE(s.warten(frage)) << "no question";
    EXPECT_TRUE(s.text(QStringLiteral("Form2.Label1")).contains(QLatin1String("abgebrochen")));
    pause(200);
    s.klicken(QStringLiteral("Form2.OK"));
    erwartet << "endex";
    ASSERT_TRUE(s.warten([](const QJsonObject& z) {
        return !z["lauf"].toBool() && !z["fenster"]["Form2"]["sichtbar"].toBool();
    })) << "the game was not given up";
    // No game: no question; the close sound cuts "endex" and is heard to its end.
    s.klicken(QStringLiteral("aus"));
    const std::string gefragt = s.klaenge().toStdString();
    erwartet << "aus";
    ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_EQ(s.fehlerAusgabe().toStdString(), "");

    std::string beschrieben;
    const auto g = gehoert(beschrieben);
    ASSERT_EQ(namen(g), erwartet.join(' ').toStdString()) << beschrieben << "asked for:\n"
                                                          << gefragt;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const TGehoert& h = g[i];
        if (h.name == QLatin1String("endex")) {
            EXPECT_LT(h.dauerMs, wellenLaenge().at(h.name) - 50) << "endex is cut\n" << beschrieben;
            ASSERT_LT(i + 1, g.size());
            EXPECT_NEAR(g[i + 1].beginnMs, h.beginnMs + h.dauerMs, 40) << beschrieben;
        } else {
            EXPECT_NEAR(h.dauerMs, wellenLaenge().at(h.name), 25)
                << h.name.toStdString() << " is heard whole\n"
                << beschrieben;
        }
    }
}

// The pauses around a clearing hold the game's thread; the drop's "a1" and the "pow" are
// heard whole and on time all the same.
TEST_F(ProgrammKlang, eineGeraeumteZeileIstGanzZuHoeren) {
    const modell::TPlan plan = modell::planen(4711, 8, true, 5, 1, 1);
    const auto& zuege = plan.level[0].zuege;
    std::size_t n = 0;
    while (n < zuege.size() && zuege[n].linien == 0) ++n;
    ASSERT_LT(n, zuege.size());
    TFernspieler& s = fernspieler(1, leichtesSpiel);
    ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
    pause(300);
    s.klicken(QStringLiteral("start"));
    pause(300);
    for (std::size_t i = 0; i <= n; ++i) {
        ASSERT_TRUE(s.legen(zuege[i], false)) << s.meldung.toStdString();
        pause(200);
    }
    const std::string gefragt = s.klaenge().toStdString();
    std::string beschrieben;
    const auto g = gehoert(beschrieben);
    ASSERT_GE(g.size(), 3u) << beschrieben;
    const std::string ende = namen({g.end() - 3, g.end()});
    EXPECT_EQ(ende, "down a1 pow") << beschrieben << "asked for:\n" << gefragt;
    for (const TGehoert& h : g)
        EXPECT_NEAR(h.dauerMs, wellenLaenge().at(h.name), 25) << beschrieben;
}

TEST_F(ProgrammKlang, haltenSchneidetDenLaufendenKlangAb) {
    // Game 1111 is lost after a few drops when each piece is put where it hurts most.
    const modell::TPlan plan = modell::planen(1111, 8, true, 5, 1, 1, nullptr, true);
    ASSERT_FALSE(plan.level[0].gewonnen);
    const auto& zuege = plan.level[0].zuege;
    TFernspieler& s = fernspieler(1, {"6", "1", "1111", "1", "4", "", "0"});
    ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
    pause(300);
    s.klicken(QStringLiteral("start"));
    pause(300);
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const bool letzter = i + 1 == zuege.size();
        ASSERT_TRUE(s.legen(zuege[i], letzter)) << s.meldung.toStdString();
        if (!letzter) pause(200);
    }
    // Nothing fits: "error" begins as the level-end dialog shows; its close picture stops
    // it before its own click.
    EXPECT_EQ(s.text(QStringLiteral("Form3.Label1")), QStringLiteral("Nichts geht mehr"));
    pause(100);
    s.klicken(QStringLiteral("Form3.aus"));
    ASSERT_TRUE(s.warten([](const QJsonObject& z) {
        return !z["fenster"]["Form3"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
    }));
    pause(300);
    // The lost level still counts as a game: closing asks; "Nein" goes on.
    s.klicken(QStringLiteral("aus"));
    ASSERT_TRUE(s.warten(frage)) << "no question before the end";
    EXPECT_TRUE(s.text(QStringLiteral("Form2.Label1")).contains(QLatin1String("beendet")));
    pause(200);
    s.klicken(QStringLiteral("Form2.nein"));
    ASSERT_TRUE(s.warten([](const QJsonObject& z) {
        return !z["fenster"]["Form2"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
    }));
    pause(200);
    // Asked again, yes ends the program, with the close sound to its end.
    s.klicken(QStringLiteral("aus"));
    ASSERT_TRUE(s.warten(frage)) << "no question before the end";
    pause(200);
    s.klicken(QStringLiteral("Form2.OK"));
    const std::string gefragt = s.klaenge().toStdString();
    ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_EQ(s.fehlerAusgabe().toStdString(), "");

    std::string beschrieben;
    const auto g = gehoert(beschrieben);
    // From the lost level's end on: "error" cut by the dialog's click, the close request's
    // click and "Nein", the close request's click again, and the close sound.
    const std::string heard = namen(g), schluss = "error tst tst tst tst aus";
    ASSERT_GE(heard.size(), schluss.size()) << beschrieben;
    ASSERT_EQ(heard.substr(heard.size() - schluss.size()), schluss) << beschrieben << "asked for:\n"
                                                                    << gefragt;
    const std::size_t e = g.size() - 6;
    EXPECT_LT(g[e].dauerMs, wellenLaenge().at("error") - 100) << "error is cut\n" << beschrieben;
    EXPECT_NEAR(g[e + 1].beginnMs, g[e].beginnMs + g[e].dauerMs, 40)
        << "the click follows where error breaks off\n"
        << beschrieben;
    for (std::size_t i = e + 1; i < g.size(); ++i)
        EXPECT_NEAR(g[i].dauerMs, wellenLaenge().at(g[i].name), 25) << beschrieben;
}

TEST_F(ProgrammKlang, einSpielGehtStummWeiterWennDerServerMittendrinGeht) {
    const modell::TPlan plan = modell::planen(4711, 8, true, 5, 1, 1);
    const auto& zuege = plan.level[0].zuege;
    ASSERT_GE(ohnePause(plan.level[0]).size(), 2u);
    // The game's waits short, so that the level is won soon.
    TFernspieler& s = fernspieler(0.01, leichtesSpiel);
    ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
    pause(300);
    s.klicken(QStringLiteral("start"));
    pause(300);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.legen(zuege[i], false)) << s.meldung.toStdString();
        pause(200);
    }
    std::string beschrieben;
    const auto bisher = gehoert(beschrieben);
    EXPECT_EQ(namen(bisher), "aus joker down a1 down a1") << beschrieben;
    server->abschiessen();
    // Without a server: the game plays on to the level's end, the drops count as the
    // model says, no message comes up.
    s.haltenMs = 0;
    for (std::size_t i = 2; i < zuege.size(); ++i) {
        ASSERT_TRUE(s.legen(zuege[i], i + 1 == zuege.size())) << s.meldung.toStdString();
        const QJsonObject z = s.zustand();
        ASSERT_FALSE(z["fenster"]["Form2"]["sichtbar"].toBool()) << "a message after drop " << i;
    }
    EXPECT_EQ(s.text(QStringLiteral("Form3.Label1")), QStringLiteral("Level 1 geschafft"));
    s.klicken(QStringLiteral("Form3.aus"));
    ASSERT_TRUE(s.warten([](const QJsonObject& z) {
        return z["level"].toInt() == 2 && z["lauf"].toBool() && TFernspieler::inRuhe(z) &&
               !z["fenster"]["Form3"]["sichtbar"].toBool();
    })) << "level 2 did not begin";
    // Ending the program goes as ever.
    s.klicken(QStringLiteral("aus"));
    ASSERT_TRUE(s.warten(frage)) << "no question before the end";
    s.klicken(QStringLiteral("Form2.OK"));
    ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
    EXPECT_EQ(s.exitCode(), 0);
    // The server's end leaves nothing on the terminal.
    EXPECT_EQ(s.fehlerAusgabe().toStdString(), "");
}

TEST_F(ProgrammKlang, einServerNachDemStartIstAbDannZuHoeren) {
    const modell::TPlan plan = modell::planen(4711, 8, true, 5, 1, 1);
    const auto& zuege = plan.level[0].zuege;
    ASSERT_GE(ohnePause(plan.level[0]).size(), 2u);
    server->abschiessen();
    TFernspieler& s = fernspieler(1, leichtesSpiel);
    ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
    QString fehler;
    ASSERT_TRUE(server->starten(&fehler)) << fehler.toStdString();
    ASSERT_TRUE(server->aufnehmen(&fehler)) << fehler.toStdString();
    s.klicken(QStringLiteral("start"));
    pause(300);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.legen(zuege[i], false)) << s.meldung.toStdString();
        pause(200);
    }
    std::string beschrieben;
    const auto g = gehoert(beschrieben);
    EXPECT_EQ(namen(g), "joker down a1 down a1") << beschrieben;
    for (const TGehoert& h : g)
        EXPECT_NEAR(h.dauerMs, wellenLaenge().at(h.name), 25) << beschrieben;
    s.klicken(QStringLiteral("aus"));
    ASSERT_TRUE(s.warten(frage)) << "no question before the end";
    s.klicken(QStringLiteral("Form2.OK"));
    ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_EQ(s.fehlerAusgabe().toStdString(), "") << "a start without a server prints nothing";
}

// The entries of a record from the close's sound on, each run of equal entries once.
QStringList abDemSchluss(const QString& spur) {
    QFile f(spur);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList alle = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    const qsizetype ab = alle.lastIndexOf(QStringLiteral("klangSynchron 0 aus"));
    QStringList z;
    for (qsizetype i = std::max<qsizetype>(ab, 0); i < alle.size(); ++i)
        if (z.isEmpty() || z.last() != alle[i]) z << alle[i];
    return z;
}

// Where "aus" is heard, the close waits for it whole before the slide-out; with no server to
// reach, it asks for it and slides out at once.
TEST_F(ProgrammKlang, dasSchliessenWartetNurDortAufSeinenKlangWoErZuHoerenIst) {
    for (const bool erreichbar : {true, false}) {
        SCOPED_TRACE(erreichbar ? "a sound server" : "no sound server");
        if (!erreichbar) server->abschiessen();
        const QString spur = ordner.filePath(erreichbar ? "spur-klang" : "spur-still");
        TFernspieler& s = fernspieler(1, leichtesSpiel, spur);
        ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
        pause(400);
        s.klicken(QStringLiteral("aus"));
        ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_EQ(s.fehlerAusgabe().toStdString(), "");
        const QStringList schluss =
            erreichbar
                ? QStringList{"klangSynchron 0 aus", "klangWarten 293 aus", "schleife 0 raus"}
                : QStringList{"klangSynchron 0 aus", "schleife 0 raus"};
        EXPECT_EQ(abDemSchluss(spur).join(" | ").toStdString(), schluss.join(" | ").toStdString());
        if (!erreichbar) continue;
        std::string beschrieben;
        const auto g = gehoert(beschrieben);
        ASSERT_EQ(namen(g), "aus aus") << beschrieben;
        EXPECT_NEAR(g[1].dauerMs, wellenLaenge().at("aus"), 25)
            << "the close sound is heard to its end\n"
            << beschrieben;
    }
}

} // namespace
