// The machine's real audio side where nothing can be heard: no server, a server that takes
// the connection and never answers, no libpulse, a library without libpulse's calls. A
// question that does not wait is answered at once and its answer "none" follows; a play
// that waits waits no longer than the handshake's patience; nothing is loaded before the
// first question, and nothing crashes.
#include "platform/desktop/SystemKlang.h"
#include "platform/dienste/KlangWiedergabe.h"
#include "platform/dienste/Takt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool pulseGeladen() {
    void* h = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

struct TStillFall {
    const char* was;
    const char* bibliothek;
    bool horcht; // a socket at the server's address takes the connection, never answering
    bool laedtPulse;
};

void PrintTo(const TStillFall& f, std::ostream* os) {
    *os << f.was;
}

// Points libpulse at a folder of the test's own: its address, an empty client
// configuration, a cookie.
class SystemKlangStill : public ::testing::TestWithParam<TStillFall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        QFile(ordner.filePath(QStringLiteral("client.conf"))).open(QIODevice::WriteOnly);
        QFile keks(ordner.filePath(QStringLiteral("cookie")));
        ASSERT_TRUE(keks.open(QIODevice::WriteOnly));
        keks.write(QByteArray(256, 'z'));
        keks.close();
        const QByteArray adresse = QFile::encodeName(ordner.filePath(QStringLiteral("native")));
        if (GetParam().horcht) {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            ASSERT_LT(size_t(adresse.size()), sizeof a.sun_path);
            std::copy(adresse.begin(), adresse.end(), a.sun_path);
            FHorcher = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ASSERT_GE(FHorcher, 0);
            ASSERT_EQ(::bind(FHorcher, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
            ASSERT_EQ(::listen(FHorcher, 8), 0);
        }
        setzen("PULSE_SERVER", "unix:" + adresse);
        setzen("PULSE_CLIENTCONFIG", QFile::encodeName(ordner.filePath("client.conf")));
        setzen("PULSE_COOKIE", QFile::encodeName(ordner.filePath("cookie")));
    }
    void TearDown() override {
        for (const auto& [name, wert] : FVorher) {
            if (wert)
                qputenv(name, *wert);
            else
                qunsetenv(name);
        }
        if (FHorcher >= 0) ::close(FHorcher);
    }
    void setzen(const char* name, const QByteArray& wert) {
        FVorher.emplace_back(name, qEnvironmentVariableIsSet(name)
                                       ? std::optional<QByteArray>(qgetenv(name))
                                       : std::nullopt);
        qputenv(name, wert);
    }

    QTemporaryDir ordner;

private:
    int FHorcher = -1;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> FVorher;
};

TEST_P(SystemKlangStill, fragtOhneZuWartenUndAntwortetKeine) {
    const TStillFall& f = GetParam();
    // Under ctest each test is a process of its own; run by hand, an earlier test may have
    // loaded the library.
    const bool vorher = pulseGeladen();
    {
        TSystemKlang geraet(f.bibliothek);
        std::vector<bool> antworten;
        geraet.beiAntwort = [&](bool da) { antworten.push_back(da); };
        if (!vorher) {
            EXPECT_FALSE(pulseGeladen()) << "loaded before the first question";
        }
        EXPECT_EQ(geraet.ausgabe(), TKlangGeraet::TAusgabe::offen)
            << "the first question waits for nothing";
        // A play that waits gets the answer itself; a question after it begins anew where
        // the connection failed. Only the answer to the last open question comes through.
        EXPECT_FALSE(geraet.ausgabeDa());
        geraet.ausgabe();
        // A guard, not a measurement: the answer comes on this thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !antworten.empty(); }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(antworten, std::vector<bool>{false}) << "one answer: none";
        EXPECT_EQ(pulseGeladen(), vorher || f.laedtPulse);

        // The whole output over it: a play that is not waited for, one that is, a stop.
        TZeitleiste leiste;
        leiste.aufzeichnen = true;
        TTakt takt(leiste);
        TKlangWiedergabe klang(takt, geraet);
        klang.spielen(QStringLiteral("aus"), false);
        QTest::qWait(200);
        klang.spielen(QStringLiteral("tst"), true);
        klang.spielen(QStringLiteral("ende"), false);
        klang.stoppen();
        QTest::qWait(200);
        EXPECT_FALSE(klang.geraetGefunden());
        EXPECT_EQ(klang.spieler(), 0) << "nothing loaded without an output";
        EXPECT_TRUE(leiste.nur(TZeitEintrag::TArt::klangWarten).empty()) << "silence waited for";
    }
    // The first question of all a play that waits: it gets its answer, within the patience
    // where the server never answers.
    TSystemKlang geraet(f.bibliothek);
    EXPECT_FALSE(geraet.ausgabeDa());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SystemKlangStill,
    ::testing::Values(TStillFall{"keinServer", "libpulse.so.0", false, true},
                      TStillFall{"einStummerServer", "libpulse.so.0", true, true},
                      TStillFall{"keineBibliothek", "libzelvor-gibt-es-nicht.so.0", false, false},
                      // Loads, but has none of libpulse's calls.
                      TStillFall{"eineFremdeBibliothek", "libc.so.6", false, false}),
    [](const auto& info) { return std::string(info.param.was); });

} // namespace
