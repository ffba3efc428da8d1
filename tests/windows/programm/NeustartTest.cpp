// Whole games of the built program on an X server, played through the pointer with the
// moves of the independent model, each run ended the regular way; then a second start
// with the same folders. What a won level leaves in the best-times list is read back from
// the file (decoded by the project's reader) and from the best-times window of the next
// run: each level's time in its own mode and slot, the date of the run and the player.
//
// ZELVOR_BILDER=<folder> keeps screenshots of the moments a player would look at.
#include "storage/Bestzeiten.h"
#include "support/Fernspieler.h"
#include "support/QtDruck.h"
#include "support/XServer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString leererPlatz = QStringLiteral("00:00:00  00.00.0000 00:00  ") + QString(25, '-');

// The player field of this account: the first 24 characters of the login name, a blank,
// middle dots up to 25 characters.
QString spielerFeld() {
    const passwd* p = getpwuid(geteuid());
    QString n = p ? QString::fromLocal8Bit(p->pw_name) : QStringLiteral("Unbekannt");
    n = n.left(24) + ' ';
    while (n.size() < 25) n += QChar(0x00B7);
    return n;
}

// What one won level should leave: its duration to the whole second, as far as the test
// could watch it from outside, and the minutes in which it was won.
struct TGewonnen {
    int level = 0;
    double sekunden = 0;
    QDateTime von, bis;
};

class Neustart : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : {"Xvfb", "xdotool", "xprop", "import"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                GTEST_SKIP() << p
                             << " is missing: apt-get install xvfb xdotool x11-utils "
                                "imagemagick";
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(x.starten(QStringLiteral("1920x1080")));
        // A desktop's panel at the bottom: the main window comes to rest at 448, 230.
        ASSERT_TRUE(x.arbeitsbereichSetzen(QRect(0, 0, 1920, 1040)));
        heim = ordner.filePath(QStringLiteral("heim"));
        geteilt = ordner.filePath(QStringLiteral("geteilt"));
        ASSERT_TRUE(QDir().mkpath(heim) && QDir().mkpath(geteilt));
        bilder = qEnvironmentVariable("ZELVOR_BILDER");
    }
    void TearDown() override {
        if (HasFailure()) ordner.setAutoRemove(false);
        if (HasFailure())
            std::cout << "kept for inspection: " << ordner.path().toStdString() << "\n";
    }

    std::unique_ptr<TFernspieler> spieler() {
        auto s = std::make_unique<TFernspieler>(
            TFernspieler::TStart{.programm = QStringLiteral(ZELVOR_PRUEFLING),
                                 .anzeige = x.anzeige(),
                                 .heim = heim,
                                 .geteilt = geteilt});
        return s;
    }
    void foto(TFernspieler& s, const char* name) {
        if (bilder.isEmpty()) return;
        QDir().mkpath(bilder);
        EXPECT_TRUE(s.bildschirmfoto(bilder + '/' + QLatin1String(name) + ".png")) << name;
    }

    // Plays the planned level and waits for its level-end dialog; its time is watched
    // from the press of the first piece to the dialog. With `verweilen` the player waits a
    // little after the first drop, so that the clock shows a second at least: a level won
    // within its first second has the time 0, and the best-times window names no result.
    TGewonnen levelGewinnen(TFernspieler& s, const modell::TPlanLevel& l, bool verweilen = false) {
        TGewonnen g{l.level, 0, QDateTime::currentDateTime(), {}};
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_TRUE(l.gewonnen) << "the model does not win level " << l.level;
        EXPECT_TRUE(s.levelSpielen(l, [verweilen](int zug) {
            if (verweilen && zug == 0) QThread::msleep(1200);
        })) << s.meldung.toStdString();
        g.sekunden = double(uhr.elapsed()) / 1000;
        g.bis = QDateTime::currentDateTime();
        return g;
    }

    // The level-end dialog is closed by its close picture; the next level or the idle
    // program follows.
    void levelendeSchliessen(TFernspieler& s) {
        s.klicken(QStringLiteral("Form3.aus"));
        EXPECT_TRUE(s.warten([](const QJsonObject& z) {
            return !z["fenster"]["Form3"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
        })) << "the level-end dialog did not close";
    }

    // Opens the best-times window with its picture in the title strip and returns its text
    // and its caption; it stays open.
    std::pair<QString, QString> bestzeitenOeffnen(TFernspieler& s) {
        s.klicken(QStringLiteral("best"));
        EXPECT_TRUE(s.warten([](const QJsonObject& z) { return TFernspieler::bereit(z, "Form4"); }))
            << "no best-times window";
        return {s.text(QStringLiteral("Form4.RichEdit1")), s.text(QStringLiteral("Form4.Label1"))};
    }
    void bestzeitenSchliessen(TFernspieler& s) {
        s.klicken(QStringLiteral("Form4.aus"));
        EXPECT_TRUE(s.warten([](const QJsonObject& z) {
            return !z["fenster"]["Form4"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
        })) << "the best-times window did not close";
    }

    // The close picture of the main window; while a game runs it asks first, and yes ends
    // the program. The program ends by itself, with 0 and nothing printed.
    void beenden(TFernspieler& s, bool mitFrage) {
        s.klicken(QStringLiteral("aus"));
        if (mitFrage) {
            ASSERT_TRUE(s.warten([](const QJsonObject& z) {
                return TFernspieler::bereit(z, "Form2");
            })) << "no question before the end";
            EXPECT_TRUE(s.text(QStringLiteral("Form2.Label1")).contains(QLatin1String("beendet")));
            s.klicken(QStringLiteral("Form2.OK"));
        }
        ASSERT_TRUE(s.endeAbwarten()) << "the program did not end";
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_EQ(s.fehlerAusgabe().toStdString(), "");
    }

    // The entry a won level must have left: its time, a minute of the win, this player.
    static void eintragPruefen(const QString& e, const TGewonnen& g) {
        SCOPED_TRACE("level " + std::to_string(g.level) + ": " + e.toStdString());
        ASSERT_EQ(e.size(), 53);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)  (.{16})  (.{25})$"))
                .match(e);
        ASSERT_TRUE(m.hasMatch());
        const int s =
            m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
        // The clock runs from the first drop, which comes a little after the watch started,
        // and shows whole seconds, the last of them up to a second late.
        EXPECT_LE(s, int(std::ceil(g.sekunden)));
        EXPECT_GE(s, int(std::floor(g.sekunden)) - 2);
        QStringList minuten;
        for (QDateTime t = g.von.addSecs(-60); t <= g.bis.addSecs(60); t = t.addSecs(60))
            minuten << t.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        EXPECT_TRUE(minuten.contains(m.captured(4))) << minuten.join(", ").toStdString();
        EXPECT_EQ(m.captured(5), spielerFeld());
    }

    // The stored list: the won levels in their slots, every other slot empty.
    void listePruefen(TFernspieler& s, const std::vector<TGewonnen>& g, bool anstrengend) {
        ASSERT_TRUE(QFile::exists(s.listenDatei()));
        const QStringList BL = Bestzeiten::laden(s.listenDatei());
        ASSERT_EQ(BL.size(), 20);
        for (int i = 0; i < 20; ++i) {
            const auto w = std::find_if(g.begin(), g.end(), [&](const TGewonnen& x) {
                return x.level - 1 + (anstrengend ? 10 : 0) == i;
            });
            if (w == g.end())
                EXPECT_EQ(BL[i].toStdString(), leererPlatz.toStdString()) << "slot " << i;
            else
                eintragPruefen(BL[i], *w);
        }
    }

    // The rows of the best-times window: a blank, the level in two places, two blanks, the
    // entry; the mode line above them.
    static void fensterPruefen(const QString& text, const QStringList& BL, bool anstrengend) {
        const QStringList zeilen = text.split('\n');
        ASSERT_EQ(zeilen.size(), 17) << text.toStdString();
        EXPECT_EQ(zeilen[2], anstrengend ? QStringLiteral("(Modus: anstrengend)")
                                         : QStringLiteral("(Modus: leichter)"));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(zeilen[6 + i].toStdString(),
                      QStringLiteral(" %1  ").arg(i, 2).toStdString() +
                          BL[i - 1 + (anstrengend ? 10 : 0)].toStdString());
    }

    // The time in the first row of the best-times window's text.
    static QString ersteZeit(const QString& text) { return text.section('\n', 7, 7).mid(5, 8); }

    QTemporaryDir ordner;
    TXServer x;
    QString heim, geteilt, bilder;
};

TEST_F(Neustart, einKomplettesSpielImLeichterenModusStehtNachEinemNeustartInDerListe) {
    // One-coloured pieces, 8 x 8, game 4711, sound on, " leichter", five levels.
    const int spiel = 4711;
    const modell::TPlan plan = modell::planen(spiel, 8, true, 5);
    ASSERT_TRUE(plan.komplett()) << "the model does not win game " << spiel;
    auto s = spieler();
    ASSERT_TRUE(s->einstellungen({"6", "1", QString::number(spiel), "1", "4", "", "0"}));
    ASSERT_TRUE(s->starten()) << s->meldung.toStdString();
    EXPECT_EQ(s->text(QStringLiteral("Edit1")), QString::number(spiel)) << "settings not read";

    s->klicken(QStringLiteral("start"));
    std::vector<TGewonnen> gewonnen;
    for (const modell::TPlanLevel& l : plan.level) {
        gewonnen.push_back(levelGewinnen(*s, l, l.level == 1));
        if (HasFatalFailure() || HasFailure()) return;
        const bool letzter = l.level == 5;
        EXPECT_EQ(s->text(QStringLiteral("Form3.Label1")),
                  letzter ? QStringLiteral("Spiel komplett")
                          : QStringLiteral("Level %1 geschafft").arg(l.level));
        if (l.level == 1) foto(*s, "hauptfenster_level_geschafft");
        if (letzter) foto(*s, "hauptfenster_spiel_komplett");
        levelendeSchliessen(*s);
        if (l.level == 1) {
            // Between the levels: the caption names the level just won, the row is fresh.
            const auto [text, titel] = bestzeitenOeffnen(*s);
            EXPECT_EQ(titel, QStringLiteral("Level 1 - ") + ersteZeit(text));
            EXPECT_NE(ersteZeit(text), QStringLiteral("00:00:00"));
            foto(*s, "bestzeiten_leichter");
            bestzeitenSchliessen(*s);
        }
    }
    EXPECT_TRUE(s->warten([](const QJsonObject& z) {
        return !z["lauf"].toBool() && z["level"].toInt() == 1 && TFernspieler::inRuhe(z);
    })) << "the program is not idle after the complete game";
    beenden(*s, false);
    listePruefen(*s, gewonnen, false);
    QFile datei(s->listenDatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray erster = datei.readAll();
    datei.close();

    // The next start reads the list and shows it; its end writes it back unchanged.
    auto t = spieler();
    ASSERT_TRUE(t->starten()) << t->meldung.toStdString();
    const auto [text, titel] = bestzeitenOeffnen(*t);
    EXPECT_EQ(titel, QString()) << "no level was won in this run";
    fensterPruefen(text, Bestzeiten::laden(t->listenDatei()), false);
    foto(*t, "bestzeiten_leichter_neustart");
    bestzeitenSchliessen(*t);
    beenden(*t, false);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), erster);
}

TEST_F(Neustart, einLevelDesAnspruchsvollenModusKommtAufSeinenEigenenPlatz) {
    // Coloured pieces, 8 x 8, game 12345, " anstrengend", ten levels; the game is ended in
    // its second level by the close picture, with the question.
    const int spiel = 12345;
    const modell::TPlan plan = modell::planen(spiel, 8, false, 10, 1, 1);
    auto s = spieler();
    ASSERT_TRUE(s->einstellungen({"7", "1", QString::number(spiel), "1", "5", "", "1"}));
    ASSERT_TRUE(s->starten()) << s->meldung.toStdString();
    s->klicken(QStringLiteral("start"));
    const TGewonnen g = levelGewinnen(*s, plan.level[0], true);
    if (HasFailure()) return;
    EXPECT_EQ(s->text(QStringLiteral("Form3.Label1")), QStringLiteral("Level 1 geschafft"));
    levelendeSchliessen(*s);
    const auto [text, titel] = bestzeitenOeffnen(*s);
    EXPECT_EQ(titel, QStringLiteral("Level 1 - ") + ersteZeit(text));
    EXPECT_NE(ersteZeit(text), QStringLiteral("00:00:00"));
    foto(*s, "bestzeiten_anstrengend");
    bestzeitenSchliessen(*s);
    beenden(*s, true);
    listePruefen(*s, {g}, true);

    auto t = spieler();
    ASSERT_TRUE(t->starten()) << t->meldung.toStdString();
    const auto [text2, titel2] = bestzeitenOeffnen(*t);
    fensterPruefen(text2, Bestzeiten::laden(t->listenDatei()), true);
    bestzeitenSchliessen(*t);
    beenden(*t, false);
    listePruefen(*t, {g}, true);
}

} // namespace
