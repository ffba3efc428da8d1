// The built program on the desktops that Debian ships, each on an X server of its own, its
// window positions read through the server about once a millisecond (support/Lagen.h): the
// slide comes down from just above the work area in steps of 50 to the window's rest at the
// work area's centre, and goes up in steps of 40 until it has left the work area, as it
// does with no window manager; the window that rests is the managed one, with the
// program's icon; the program ends with 0. On Wayland itself the client's own protocol log
// tells its windows' app_id and parents.
#include "support/Lagen.h"
#include "support/XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <csignal>
#include <unistd.h>

namespace {

struct TDesktop {
    const char* name;
    QStringList befehl = {}; // empty: no window manager
    // The desktop applies no move of a window once it is there (XWayland's): no slide in,
    // the window shows at once, wholly on the screen.
    bool ohneEinfahrt = false;
    // Its compositor may show a new window's first frame before its picture.
    bool spaetesBild = false;
    // The program's scale (every place and size on the screen times this), the X server's
    // colour depth and options of its own.
    int skala = 1;
    int tiefe = 24;
    QStringList xOptionen = {};
};

std::ostream& operator<<(std::ostream& o, const TDesktop& d) {
    return o << d.name;
}

const TDesktop desktops[] = {
    {"keiner", {}},
    {"openbox", {"openbox"}},
    // Its settings come through D-Bus.
    {"xfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=on"}, false, true},
    {"metacity", {"metacity"}, false, true},
    {"icewm", {"icewm"}},
    {"fluxbox", {"fluxbox"}},
    // Its own X server (XWayland) on a compositor without a screen; the program takes X11
    // when both are offered.
    {"weston",
     {"weston", "--backend=headless-backend.so", "--xwayland", "--width=1920", "--height=1080",
      "--socket=zelvor-test"},
     true},
    // With no manager, on screens that take the sliding picture otherwise: sent to the
    // server in requests of its own where no memory can be shared with it, in 15, 16 and 30
    // bits a pixel, and at twice the density.
    {.name = "ohneGeteiltenSpeicher", .xOptionen = {"-extension", "MIT-SHM"}},
    {.name = "tiefe15", .tiefe = 15},
    {.name = "tiefe16", .tiefe = 16},
    {.name = "tiefe30", .tiefe = 30},
    {.name = "skala2", .skala = 2},
};

bool istWeston(const TDesktop& d) {
    return QLatin1String(d.name) == QLatin1String("weston");
}

QString pruefling() {
    const QString anders = qEnvironmentVariable("ZELVOR_PRUEF_PROGRAMM");
    return anders.isEmpty() ? QStringLiteral(ZELVOR_PRUEFLING) : anders;
}

// What the readings show, in the terms of the table a player would fill in.
struct TBefund {
    int ersteTop = 0;
    std::vector<int> einTops, rausTops; // distinct tops in order, before and after the close
    bool ruheErreicht = false;
    int ruheMs = -1; // since the first reading
    int ruheX = 0, ruheY = 0;
    bool zweiOrte = false; // two windows of ours at different places at once
    unsigned long verwaltet = 0;

    std::string zeile(const char* name) const {
        std::ostringstream o;
        o << "| " << name << " | " << ersteTop << " | (" << ruheX << ", " << ruheY << ") | "
          << (rausTops.empty() ? 0 : *std::min_element(rausTops.begin(), rausTops.end())) << " |";
        return o.str();
    }
};

TBefund auswerten(const std::vector<TLage>& lagen, int klickMs, int links, int bis) {
    TBefund b;
    int beginn = -1, letzteLesung = -1;
    std::vector<TLage> jetzt;
    const auto abschliessen = [&] {
        if (jetzt.empty()) return;
        for (const TLage& l : jetzt)
            if (l.x != jetzt[0].x || l.y != jetzt[0].y) b.zweiOrte = true;
        const TLage& l = jetzt[0];
        auto& tops = l.ms < klickMs ? b.einTops : b.rausTops;
        if (tops.empty() || tops.back() != l.y) tops.push_back(l.y);
        if (l.ms < klickMs) {
            const bool ruhe = l.x == links && l.y == bis;
            if (ruhe && !b.ruheErreicht) b.ruheMs = l.ms - beginn;
            b.ruheErreicht = ruhe;
            b.ruheX = l.x;
            b.ruheY = l.y;
        }
        for (const TLage& v : jetzt)
            if (v.verwaltet) b.verwaltet = v.fenster;
    };
    for (const TLage& l : lagen) {
        if (l.lesung != letzteLesung) {
            abschliessen();
            jetzt.clear();
            letzteLesung = l.lesung;
        }
        if (l.fenster == 0) continue;
        if (beginn < 0) {
            beginn = l.ms;
            b.ersteTop = l.y;
        }
        jetzt.push_back(l);
    }
    abschliessen();
    return b;
}

std::vector<int> abseits(const std::vector<int>& tops, const std::set<int>& erlaubt) {
    std::vector<int> v;
    for (int t : tops)
        if (!erlaubt.count(t)) v.push_back(t);
    return v;
}

class Desktop : public ::testing::TestWithParam<TDesktop> {
protected:
    // The window in the X server's pixels.
    const int skala = GetParam().skala, breite = 1024 * skala, hoehe = 580 * skala;

    void SetUp() override {
        for (const char* p : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                GTEST_SKIP() << p << " is missing";
        if (!GetParam().befehl.isEmpty() &&
            QStandardPaths::findExecutable(QLatin1String(GetParam().name)).isEmpty())
            GTEST_SKIP() << GetParam().name << " is missing";
        ASSERT_TRUE(ordner.isValid());
        umgebung.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        // No accessibility bus of the desktop's own, which would outlive the test.
        umgebung.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        for (const char* o : {"heim", "laufzeit", "geteilt"})
            ASSERT_TRUE(QDir().mkpath(ordner.filePath(QLatin1String(o))));
        QFile::setPermissions(ordner.filePath(QStringLiteral("laufzeit")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        umgebung.insert(QStringLiteral("HOME"), ordner.filePath(QStringLiteral("heim")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                        ordner.filePath(QStringLiteral("laufzeit")));
        umgebung.insert(QStringLiteral("ZELVOR_PRUEF_GETEILT"),
                        ordner.filePath(QStringLiteral("geteilt")));
        QString anzeige;
        if (istWeston(GetParam())) {
            anzeige = westonStarten();
        } else {
            ASSERT_TRUE(x.starten(QStringLiteral("%1x%2").arg(1920 * skala).arg(1080 * skala),
                                  GetParam().tiefe, GetParam().xOptionen));
            anzeige = x.anzeige();
        }
        ASSERT_FALSE(anzeige.isEmpty()) << "no X server";
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
        if (skala != 1) umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(skala));
        leser = std::make_unique<TLagenLeser>(anzeige, QStringLiteral("zelvor"), breite, hoehe);
        ASSERT_TRUE(leser->verbunden());
        if (!GetParam().befehl.isEmpty()) verwalterStarten();
    }
    void TearDown() override {
        if (programm.state() != QProcess::NotRunning) {
            programm.kill();
            programm.waitForFinished();
        }
        // The manager with all it started (a bus, its settings service), by its group.
        if (gruppe > 0) {
            ::kill(-gruppe, SIGTERM);
            verwalter.waitForFinished(3000);
            ::kill(-gruppe, SIGKILL);
            verwalter.waitForFinished();
        }
    }

    void verwalterAufrufen() {
        verwalter.setProcessEnvironment(umgebung);
        verwalter.setChildProcessModifier([] { ::setpgid(0, 0); });
        verwalter.start(GetParam().befehl[0], GetParam().befehl.mid(1));
        if (verwalter.waitForStarted()) gruppe = pid_t(verwalter.processId());
    }

    // Starts weston; its X server's display (":N") once it listens.
    QString westonStarten() {
        umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("zelvor-test"));
        const QString log = ordner.filePath(QStringLiteral("weston.log"));
        verwalter.setStandardOutputFile(log);
        verwalter.setStandardErrorFile(log);
        verwalterAufrufen();
        const QRegularExpression zeile(QStringLiteral("listening on display (:\\d+)"));
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 10000) {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch m = zeile.match(QString::fromUtf8(f.readAll()));
                if (m.hasMatch()) return m.captured(1);
            }
            QThread::msleep(20);
        }
        return {};
    }

    void verwalterStarten() {
        if (istWeston(GetParam())) return;
        verwalter.setStandardOutputFile(ordner.filePath(QStringLiteral("verwalter.log")));
        verwalter.setStandardErrorFile(ordner.filePath(QStringLiteral("verwalter.log")));
        verwalterAufrufen();
        QElapsedTimer uhr;
        uhr.start();
        while (!leser->verwalterDa() && uhr.elapsed() < 10000) QThread::msleep(20);
        ASSERT_TRUE(leser->verwalterDa()) << "the window manager did not come up";
        // Panels announce their room a moment after the manager itself.
        TLagenLeser::TBereich vorher = leser->arbeitsbereich();
        for (int ruhig = 0; ruhig < 6 && uhr.elapsed() < 10000; QThread::msleep(50)) {
            const TLagenLeser::TBereich b = leser->arbeitsbereich();
            ruhig = b.x == vorher.x && b.y == vorher.y && b.w == vorher.w && b.h == vorher.h
                        ? ruhig + 1
                        : 0;
            vorher = b;
        }
    }

    void programmStarten() {
        programm.setProcessEnvironment(umgebung);
        programm.setStandardOutputFile(ordner.filePath(QStringLiteral("zelvor.log")));
        programm.setStandardErrorFile(ordner.filePath(QStringLiteral("zelvor.log")));
        programm.start(pruefling(), {});
        ASSERT_TRUE(programm.waitForStarted());
    }

    void xdotool(const QStringList& argumente) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral("xdotool"), argumente);
        p.waitForFinished();
    }

    QTemporaryDir ordner;
    TXServer x;
    QProcessEnvironment umgebung;
    std::unique_ptr<TLagenLeser> leser;
    QProcess verwalter, programm;
    pid_t gruppe = 0;
};

TEST_P(Desktop, dasFensterGleitetEinUndAusWieOhneVerwalter) {
    const TLagenLeser::TBereich a = leser->arbeitsbereich();
    // The Part's places, worked out here: centred in the work area, the slide in from just
    // above it.
    const int links = a.x + (a.w - breite) / 2, bis = a.y + (a.h - hoehe) / 2;
    const int start = a.y - hoehe, runter = 50 * skala, hoch = 40 * skala;
    std::set<int> einErlaubt{start}, rausErlaubt;
    int einSchritte = 0;
    for (int t = start + runter; t < bis; t += runter, ++einSchritte) einErlaubt.insert(t);
    einErlaubt.insert(bis);
    ++einSchritte;
    const auto ganzZuSehen = [&](int top) { return top >= 0 && top + hoehe <= 1080 * skala; };

    programmStarten();
    if (HasFatalFailure()) return;

    // Up to the rest, and a little longer: a manager may still place the window its way.
    QElapsedTimer uhr;
    uhr.start();
    int ruheSeit = -1;
    double erstesBild = -1;
    while (uhr.elapsed() < 4000) {
        const std::vector<TLage> l = leser->lesen();
        // The first strip that comes into sight shows the window's picture at once.
        if (erstesBild < 0 && l.size() == 1 && !l[0].verwaltet && l[0].y > start &&
            l[0].y + hoehe > 0 && l[0].y < 0)
            erstesBild = leser->schwarz(l[0].x, (l[0].y + hoehe) / 2, breite);
        const bool ruhe = l.size() == 1 && l[0].verwaltet && l[0].x == links && l[0].y == bis;
        if (!ruhe)
            ruheSeit = -1;
        else if (ruheSeit < 0)
            ruheSeit = int(uhr.elapsed());
        else if (uhr.elapsed() - ruheSeit > 600)
            break;
    }
    int klickMs = leser->lagen().empty() ? 0 : leser->lagen().back().ms + 1;
    const TBefund vorDemKlick = auswerten(leser->lagen(), klickMs, links, bis);
    for (int t = bis; t + hoehe >= a.y - hoch; t -= hoch) rausErlaubt.insert(t);
    const std::vector<TLage> zuletzt = leser->lesen();
    const std::vector<std::string> symbole =
        vorDemKlick.verwaltet ? leser->symbole(vorDemKlick.verwaltet) : std::vector<std::string>{};
    if (!zuletzt.empty()) {
        // The close picture, 25 pixels square at (992, 7) of the window; XWayland on a
        // compositor without input devices has no pointer to move, so the desktop's own
        // close request comes there.
        if (istWeston(GetParam()))
            leser->schliessen(zuletzt[0].fenster);
        else
            xdotool({"mousemove", QString::number(zuletzt[0].x + 1004 * skala),
                     QString::number(zuletzt[0].y + 19 * skala), "click", "1"});
    }
    klickMs = int(uhr.elapsed()); // the readings' clock began with the reader, a bit earlier
    klickMs = leser->lagen().empty() ? klickMs : leser->lagen().back().ms + 1;
    QElapsedTimer ende;
    ende.start();
    while (programm.state() != QProcess::NotRunning && ende.elapsed() < 5000) {
        leser->lesen();
        programm.waitForFinished(0);
    }
    for (int i = 0; i < 50; ++i) leser->lesen();
    const TBefund b = auswerten(leser->lagen(), klickMs, links, bis);
    std::cout << b.zeile(GetParam().name) << "\n";

    std::ostringstream spur;
    for (const TLage& l : leser->lagen())
        spur << l.ms << ":" << l.x << "," << l.y << (l.verwaltet ? "v" : "") << "#" << l.fenster
             << " ";
    SCOPED_TRACE("readings: " + spur.str());

    EXPECT_FALSE(b.zweiOrte) << "two windows of the program at different places";
    if (GetParam().ohneEinfahrt) {
        EXPECT_TRUE(std::all_of(b.einTops.begin(), b.einTops.end(), ganzZuSehen))
            << "not wholly on the screen: " << ::testing::PrintToString(b.einTops);
    } else {
        EXPECT_LE(b.ersteTop, start + runter)
            << "something of the window shows before the first step";
        EXPECT_TRUE(std::is_sorted(b.einTops.begin(), b.einTops.end()));
        EXPECT_EQ(abseits(b.einTops, einErlaubt), std::vector<int>{}) << "tops off the steps";
        EXPECT_GE(b.einTops.size() * 5, std::size_t(einSchritte) * 4) << "steps missed";
        EXPECT_GE(erstesBild, 0) << "no strip of the slide in seen";
        if (!GetParam().spaetesBild) {
            EXPECT_LT(erstesBild, 0.5) << "the first strip is black";
        }
    }
    EXPECT_TRUE(vorDemKlick.ruheErreicht)
        << "at rest at (" << vorDemKlick.ruheX << ", " << vorDemKlick.ruheY << "), want (" << links
        << ", " << bis << ")";
    EXPECT_GE(vorDemKlick.ruheMs, 0);
    EXPECT_LE(vorDemKlick.ruheMs, 1000) << "the rest is reached late";
    ASSERT_NE(vorDemKlick.verwaltet, 0u) << "no managed window";
    EXPECT_NE(std::find(symbole.begin(), symbole.end(), "48x48"), symbole.end())
        << "no icon of 48 x 48 in _NET_WM_ICON: " << ::testing::PrintToString(symbole);

    EXPECT_TRUE(std::is_sorted(b.rausTops.rbegin(), b.rausTops.rend()));
    EXPECT_EQ(abseits(b.rausTops, rausErlaubt), std::vector<int>{}) << "tops off the steps";
    ASSERT_FALSE(b.rausTops.empty());
    EXPECT_LT(b.rausTops.back() + hoehe, a.y + hoch) << "the slide out stops in the work area";
    EXPECT_TRUE(leser->lesen().empty()) << "a window is left on the screen";
    ASSERT_EQ(programm.state(), QProcess::NotRunning) << "the program did not end";
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(X11, Desktop, ::testing::ValuesIn(desktops),
                         [](const auto& info) { return std::string(info.param.name); });

using DesktopGleitbild = Desktop;

// What slides in is a window of the program's own (its class and process) that no manager
// handles, showing the window's picture: its lowest rows, the first to come onto the
// screen, are what those rows show once the window rests. It takes neither the focus nor a
// click: a click on it reaches whatever lies below, as a click at the same point reaches the
// window itself once it rests there.
TEST_P(DesktopGleitbild, zeigtDasFensterUndNimmtWederFokusNochKlick) {
    programmStarten();
    if (HasFatalFailure()) return;
    const int streifen = 50 * skala; // the rows the first step shows
    const auto unten = [&](const TLage& l, const std::function<bool()>& steht) {
        return leser->pixel(l.x, l.y + hoehe - streifen, breite, streifen, steht);
    };
    const auto sichtbar = [&](const TLage& l) { return l.y + hoehe >= streifen && l.y < 0; };
    // Its lowest rows, taken while it stands still; and a click's way looked at once it has
    // some rows on the screen, the top ones of which it covers for the next steps too.
    std::vector<std::uint32_t> unterWaehrendDesGleitens;
    std::optional<TLage> bild, ruhe;
    unsigned long unter = 0;
    QElapsedTimer uhr;
    uhr.start();
    while (!ruhe && uhr.elapsed() < 6000) {
        const std::vector<TLage> l = leser->lesen();
        if (l.size() == 1 && l[0].verwaltet) ruhe = l[0];
        if (l.size() != 1 || l[0].verwaltet || !sichtbar(l[0])) continue;
        const auto steht = [&] {
            const std::vector<TLage> d = leser->lesen();
            return d.size() == 1 && d[0].fenster == l[0].fenster && d[0].y == l[0].y;
        };
        if (!bild && l[0].y + hoehe >= 2 * streifen) {
            unter = leser->fensterUnter(l[0].x + breite / 2, 10);
            if (steht()) bild = l[0];
        } else if (unterWaehrendDesGleitens.empty()) {
            unterWaehrendDesGleitens = unten(l[0], steht);
        }
    }
    ASSERT_TRUE(bild) << "no unmanaged window of the program seen";
    EXPECT_NE(unter, bild->fenster) << "a click would go to the sliding picture";
    EXPECT_EQ(leser->prozess(bild->fenster), programm.processId());
    EXPECT_FALSE(leser->nimmtFokus(bild->fenster));
    const std::vector<std::string> arten = leser->atomNamen(bild->fenster, "_NET_WM_WINDOW_TYPE");
    EXPECT_NE(std::find(arten.begin(), arten.end(), "_NET_WM_WINDOW_TYPE_NORMAL"), arten.end())
        << ::testing::PrintToString(arten);

    ASSERT_TRUE(ruhe) << "the window did not come to rest alone";
    EXPECT_NE(leser->fensterUnter(bild->x + breite / 2, ruhe->y + 10), 0u)
        << "no click reaches the window";
    ASSERT_FALSE(unterWaehrendDesGleitens.empty())
        << "the slide's strips were never seen standing still";
    const std::vector<std::uint32_t> echt = unten(*ruhe, {});
    std::size_t anders = 0;
    for (std::size_t i = 0; i < echt.size() && i < unterWaehrendDesGleitens.size(); ++i)
        anders += echt[i] != unterWaehrendDesGleitens[i];
    EXPECT_EQ(anders, 0u) << "pixels of the sliding picture that the window shows otherwise";
}

// Where the slide in is seen from its first strip on.
std::vector<TDesktop> mitEinfahrt() {
    std::vector<TDesktop> v;
    for (const TDesktop& d : desktops)
        if (!d.ohneEinfahrt && !d.spaetesBild) v.push_back(d);
    return v;
}

INSTANTIATE_TEST_SUITE_P(X11, DesktopGleitbild, ::testing::ValuesIn(mitEinfahrt()),
                         [](const auto& info) { return std::string(info.param.name); });

// A toplevel window as the client's protocol log tells it: its title, app_id and parent
// (an index into the same list, -1 for none), in the order of their making.
struct TToplevel {
    std::string titel, appId;
    int eltern = -1;
};

// The log names objects by ids that come free with a destroy and may be given again, so an
// id means the toplevel made last under it.
std::vector<TToplevel> toplevels(const QByteArray& protokoll) {
    static const QRegularExpression neu(
        QStringLiteral(R"x(get_toplevel\(new id xdg_toplevel@(\d+)\))x"));
    static const QRegularExpression ruf(
        QStringLiteral(R"x(-> xdg_toplevel@(\d+)\.(set_title|set_app_id|set_parent)\((.*)\)$)x"));
    static const QRegularExpression zeichen(QStringLiteral(R"x(^"(.*)"$)x"));
    static const QRegularExpression verweis(QStringLiteral(R"x(^xdg_toplevel@(\d+)$)x"));
    std::vector<TToplevel> t;
    std::map<int, int> unter; // id -> index
    for (const QByteArray& z : protokoll.split('\n')) {
        const QString zeile = QString::fromUtf8(z);
        if (const auto m = neu.match(zeile); m.hasMatch()) {
            unter[m.captured(1).toInt()] = int(t.size());
            t.emplace_back();
            continue;
        }
        const auto m = ruf.match(zeile);
        if (!m.hasMatch() || !unter.count(m.captured(1).toInt())) continue;
        TToplevel& f = t[std::size_t(unter[m.captured(1).toInt()])];
        const QString art = m.captured(2), wert = m.captured(3);
        if (art == QLatin1String("set_parent")) {
            const auto v = verweis.match(wert);
            const auto e = v.hasMatch() ? unter.find(v.captured(1).toInt()) : unter.end();
            f.eltern = e == unter.end() ? -1 : e->second;
        } else {
            const std::string text = zeichen.match(wert).captured(1).toStdString();
            (art == QLatin1String("set_title") ? f.titel : f.appId) = text;
        }
    }
    return t;
}

// The app_id of the window itself or of the nearest of its parents that has one.
std::string geerbteAppId(const std::vector<TToplevel>& t, int i) {
    for (std::size_t schritte = 0; i >= 0 && schritte <= t.size(); ++schritte) {
        if (!t[std::size_t(i)].appId.empty()) return t[std::size_t(i)].appId;
        i = t[std::size_t(i)].eltern;
    }
    return {};
}

} // namespace

// On Wayland itself (weston without a screen) every window carries the desktop entry's
// name as its app_id, or is the child of one that does; the best-times window and the
// question have the main window as their parent, so the compositor keeps them over it. The
// client's own protocol log shows it. A regular end gives 0.
TEST(DesktopWayland, jedesFensterTraegtDieAppIdUndDieNebenfensterDasHauptfensterAlsEltern) {
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        GTEST_SKIP() << "weston is missing";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const char* o : {"heim", "laufzeit", "geteilt"})
        ASSERT_TRUE(QDir().mkpath(ordner.filePath(QLatin1String(o))));
    QFile::setPermissions(ordner.filePath(QStringLiteral("laufzeit")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    u.insert(QStringLiteral("HOME"), ordner.filePath(QStringLiteral("heim")));
    u.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner.filePath(QStringLiteral("laufzeit")));
    u.insert(QStringLiteral("ZELVOR_PRUEF_GETEILT"), ordner.filePath(QStringLiteral("geteilt")));
    u.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("zelvor-test"));
    QProcess weston;
    weston.setProcessEnvironment(u);
    weston.setStandardOutputFile(QProcess::nullDevice());
    weston.setStandardErrorFile(QProcess::nullDevice());
    weston.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--width=1920",
                                            "--height=1080", "--socket=zelvor-test"});
    const QString sockel = ordner.filePath(QStringLiteral("laufzeit/zelvor-test"));
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(sockel) && uhr.elapsed() < 10000) QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(sockel)) << "weston did not come up";

    u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    u.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    // No input reaches the program there: it clicks its way to its windows itself.
    u.insert(QStringLiteral("ZELVOR_PRUEF_ZEIGEN"), QStringLiteral("bestzeiten,frage"));
    u.insert(QStringLiteral("ZELVOR_PRUEF_TAKT"), QStringLiteral("0.01"));
    QProcess programm;
    programm.setProcessEnvironment(u);
    programm.start(pruefling(), {});
    ASSERT_TRUE(programm.waitForStarted());
    QByteArray protokoll;
    uhr.restart();
    QByteArray ausgabe;
    while (!ausgabe.contains("gezeigt") && uhr.elapsed() < 10000 &&
           programm.state() == QProcess::Running) {
        programm.waitForReadyRead(50);
        protokoll += programm.readAllStandardError();
        ausgabe += programm.readAllStandardOutput();
    }
    programm.terminate();
    const bool geendet = programm.waitForFinished(10000);
    protokoll += programm.readAllStandardError();
    weston.terminate();
    weston.waitForFinished();
    if (protokoll.contains("Could not find the Qt platform plugin"))
        GTEST_SKIP() << "Qt's Wayland platform is missing: apt-get install qt6-wayland";
    const std::string appId = "de.qmz_software.Zelvor";
    EXPECT_TRUE(ausgabe.contains("gezeigt")) << "the secondary windows did not come";
    const std::vector<TToplevel> t = toplevels(protokoll);
    std::ostringstream liste;
    for (const TToplevel& f : t)
        liste << "\"" << f.titel << "\" app_id \"" << f.appId << "\" parent " << f.eltern << "; ";
    SCOPED_TRACE("toplevels: " + liste.str());
    // The main window has the caption, " Zelvor " with no-break spaces.
    const auto haupt = std::find_if(t.begin(), t.end(), [](const TToplevel& f) {
        return f.titel == "\u00a0Zelvor \u00a0\u00a0" && f.eltern < 0;
    });
    ASSERT_NE(haupt, t.end()) << "no main window";
    EXPECT_EQ(haupt->appId, appId);
    const int h = int(haupt - t.begin());
    EXPECT_GE(std::count_if(t.begin(), t.end(), [h](const TToplevel& f) { return f.eltern == h; }),
              2)
        << "the best times and the question do not have the main window as their parent";
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(geerbteAppId(t, int(i)), appId) << "toplevel " << i;
    ASSERT_TRUE(geendet);
    EXPECT_EQ(programm.exitCode(), 0);
}
