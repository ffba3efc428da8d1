// Two players with accounts of their own play the built program on one computer, the
// helper's test build installed setgid games beside a shared folder set up as the install
// sets it up. Each won level is in the shared list the moment it is won, so the first
// player's program, killed afterwards, loses nothing; the second player's time joins it,
// and the list stays root's, in a folder neither player can write to.
#include "storage/Bestzeiten.h"
#include "support/Ausfuehren.h"
#include "support/Fernspieler.h"
#include "support/Konto.h"
#include "support/XServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Fixture for two players who share one display, one helper and one best-times folder but have
// separate accounts. GoogleTest runs TearDown even after SetUp has skipped or failed, so the
// clean-up has to cope with a half-built state.
class ZweiSpieler : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to make two throwaway accounts";
        // A missing tool skips the test instead of failing it. The check comes before any account
        // exists, so a skip leaves nothing to undo.
        for (const char* p : {"Xvfb", "xdotool", "xprop", "useradd", "userdel", "setpriv"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                GTEST_SKIP() << p << " is missing";
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(x.starten(QStringLiteral("1920x1080")));
        ASSERT_TRUE(x.arbeitsbereichSetzen(QRect(0, 0, 1920, 1040)));
        for (const char* rolle : {"a", "b"}) {
            // The process id keeps names from clashing between runs: process 4321 makes zlz4321a
            // and zlz4321b.
            const QString n = QStringLiteral("zlz%1%2").arg(::getpid()).arg(QLatin1String(rolle));
            ASSERT_EQ(ausfuehren(QStringLiteral("useradd"),
                                 {"--no-create-home", "--no-user-group", "--gid", "nogroup",
                                  "--shell", "/usr/sbin/nologin", n})
                          .code,
                      0);
            // Noted only once useradd has succeeded, so TearDown deletes just the accounts this
            // run created.
            konten << n;
        }
        geteilt = ordner.filePath(QStringLiteral("geteilt"));
        helfer = ordner.filePath(QStringLiteral("zelvor-bestzeiten-pruef"));
        // The set-up below gets this copy, so whatever it changes on the helper leaves the built
        // one as it was.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVOR_HELFER_PRUEF), helfer));
        // The shell sources the set-up script as $0 and passes the folder and the helper as $1 and
        // $2, so the paths need no quoting of their own. With -e a failing step gives a non-zero
        // code.
        ASSERT_EQ(
            ausfuehren(QStringLiteral("sh"), {"-ec", ". \"$0\"; einrichten \"$1\" \"$2\"",
                                              QStringLiteral(ZELVOR_EINRICHTUNG), geteilt, helfer})
                .code,
            0);
    }
    void TearDown() override {
        for (const QString& n : konten) ausfuehren(QStringLiteral("userdel"), {n});
    }

    std::unique_ptr<TFernspieler> spieler(const TSpielerKonto& k) {
        QProcessEnvironment mehr;
        mehr.insert(QStringLiteral("ZELVOR_PRUEF_HELFER"), helfer);
        return std::make_unique<TFernspieler>(TFernspieler::TStart{.programm = k.start,
                                                                   .anzeige = x.anzeige(),
                                                                   .heim = k.heim,
                                                                   .geteilt = geteilt,
                                                                   .umgebung = mehr});
    }
    // Plays level 1 of the game to its level-end dialog.
    void levelEins(TFernspieler& s, const TSpielerKonto& k, int spiel, bool anstrengend) {
        // An ASSERT here leaves only this function, so callers must check HasFatalFailure() before
        // they go on. The settings have to be in place before starten().
        ASSERT_TRUE(s.einstellungen(
            {"6", "1", QString::number(spiel), "1", anstrengend ? "5" : "4", "", "0"}));
        ASSERT_TRUE(heimUebergeben(k));
        // The plan must come from the same game number and difficulty as the settings, or its
        // moves would not fit the running game. The flag is inverted here: anstrengend true means
        // "5" above and false in this call.
        const modell::TPlan plan = modell::planen(spiel, 8, !anstrengend, 5);
        ASSERT_TRUE(s.starten()) << s.meldung.toStdString();
        s.klicken(QStringLiteral("start"));
        ASSERT_TRUE(s.levelSpielen(plan.level[0])) << s.meldung.toStdString();
    }
    // Reads the file afresh on each call, so the checks see what is on disk, not what a program
    // holds in memory.
    QStringList liste() const {
        return Bestzeiten::laden(geteilt + QStringLiteral("/zelvor_.blt"));
    }
    // The folder must hold exactly these three entries. Hidden and system files count too, so a
    // stray leftover fails the check. entryList() sorts by name, which fixes the order compared
    // here.
    void wieEingerichtet() const {
        const QFileInfo l(geteilt + QStringLiteral("/zelvor_.blt"));
        EXPECT_EQ(l.owner(), QStringLiteral("root"));
        EXPECT_EQ(l.group(), QStringLiteral("games"));
        EXPECT_EQ(QDir(geteilt).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot),
                  (QStringList{"zelvor_.blt", "zelvor_.neu", "zelvor_.sperre"}));
    }

    // Declared before x and so destroyed after it: the folder outlasts the display server object.
    QTemporaryDir ordner;
    TXServer x;
    QStringList konten;
    QString geteilt, helfer;
};

TEST_F(ZweiSpieler, beideZeitenBleibenUndEinAbgeschossenesProgrammVerliertNichts) {
    const auto a = kontoEinrichten(ordner.path(), konten[0], QStringLiteral(ZELVOR_PRUEFLING));
    const auto b = kontoEinrichten(ordner.path(), konten[1], QStringLiteral(ZELVOR_PRUEFLING));
    ASSERT_TRUE(a && b);
    {
        // The inner block limits the program's life: its end destroys s, and with it the running
        // game.
        auto s = spieler(*a);
        levelEins(*s, *a, 4711, false);
        if (HasFatalFailure()) return;
        // The first player plays with anstrengend false and is expected at index 0, the second
        // with true at index 10, so neither time pushes the other down.
        EXPECT_TRUE(liste()[0].endsWith(Bestzeiten::spielerFeld(a->name))) << "not at once";
        // The program goes with the player here: killed, without its regular end.
    }
    // Read again after the kill, to show that the entry did not depend on the program still
    // running.
    EXPECT_TRUE(liste()[0].endsWith(Bestzeiten::spielerFeld(a->name)));
    wieEingerichtet();

    auto s = spieler(*b);
    levelEins(*s, *b, 12345, true);
    if (HasFatalFailure()) return;
    s->klicken(QStringLiteral("Form3.aus"));
    // Waits until the dialog is hidden and the program is at rest, so the next click does not come
    // too early.
    ASSERT_TRUE(s->warten([](const QJsonObject& z) {
        return !z["fenster"]["Form3"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
    }));
    // The best-times window shows the merged list, its own fresh entry among the others.
    s->klicken(QStringLiteral("best"));
    ASSERT_TRUE(s->warten([](const QJsonObject& z) { return TFernspieler::bereit(z, "Form4"); }));
    // The window must show the second player's entry with rank 1 in front, worded as in the file.
    EXPECT_TRUE(s->text(QStringLiteral("Form4.RichEdit1")).contains("  1  " + liste()[10]));
    // The screenshot is optional: it is taken only if the variable names a folder that exists or
    // can be made.
    const QString bilder = qEnvironmentVariable("ZELVOR_BILDER");
    if (!bilder.isEmpty() && QDir().mkpath(bilder)) {
        EXPECT_TRUE(s->bildschirmfoto(bilder + QStringLiteral("/bestzeiten_zwei_spieler.png")));
    }
    s->klicken(QStringLiteral("Form4.aus"));
    ASSERT_TRUE(s->warten([](const QJsonObject& z) {
        return !z["fenster"]["Form4"]["sichtbar"].toBool() && TFernspieler::inRuhe(z);
    }));
    // This player leaves the regular way, through the confirmation in Form2, so the exit code can
    // be checked as well.
    s->klicken(QStringLiteral("aus"));
    ASSERT_TRUE(s->warten([](const QJsonObject& z) { return TFernspieler::bereit(z, "Form2"); }));
    s->klicken(QStringLiteral("Form2.OK"));
    ASSERT_TRUE(s->endeAbwarten());
    EXPECT_EQ(s->exitCode(), 0);
    // Loaded once more after the exit, so a regular end that overwrote the first player's time
    // would show up here.
    const QStringList BL = liste();
    EXPECT_TRUE(BL[0].endsWith(Bestzeiten::spielerFeld(a->name))) << BL[0].toStdString();
    EXPECT_TRUE(BL[10].endsWith(Bestzeiten::spielerFeld(b->name))) << BL[10].toStdString();
    wieEingerichtet();
    // A list in a player's home would mean that times were kept apart from the shared one.
    for (const auto& k : {*a, *b})
        EXPECT_FALSE(QFileInfo::exists(k.heim + QStringLiteral("/.local/share/zelvor/zelvor_.blt")))
            << k.name.toStdString() << ": a list of their own";
}

} // namespace
