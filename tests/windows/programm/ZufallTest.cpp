// A minute of random input at the built program under a window manager (openbox on Xvfb):
// presses, drags, releases, double clicks, keys, closes from the window manager, another
// program activated, second starts, aimed mostly at the pieces, the board, the title strip
// and the buttons of whichever window shows. Whatever comes, while the program runs it has
// a mapped main window that answers the window manager's ping; it ends only with 0 (then it
// is started again and the input goes on), and every end leaves both of its files readable
// by the game's own readers.
//
// The seed is printed at the start and with every failure: ZELVOR_ZUFALL_SAAT=<seed>
// gives a run the same input again (its timing is the machine's own), and
// ZELVOR_ZUFALL_SEKUNDEN=<s> makes it longer or shorter.
#include "storage/Bestzeiten.h"
#include "storage/Crypt.h"
#include "storage/Textdatei.h"
#include "support/Ausfuehren.h"
#include "support/Fernspieler.h"
#include "support/XFenster.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>

namespace {

// Far more than any answer takes, also on a busy machine: only a program that has stopped
// handling its window runs into it.
constexpr int antwortMs = 20000;
const QRect bildschirm(0, 0, 1920, 1080);
// Where the other program's window lies: clear of the main window as it comes to rest.
const QRect andererOrt(40, 40, 240, 120);
const QString hauptTitel = QStringLiteral("\u00a0Zelvor \u00a0\u00a0");

// The controls a hand goes for, with how often; besides them the pieces in the dispenser,
// whose places the program's state gives.
struct TZiel {
    const char* name; // "" the whole window
    int gewicht;
};
const TZiel hauptZiele[] = {
    {"feld", 16},   {"geber", 8},   {"Label1", 10}, {"aus", 3},         {"min", 1},
    {"laut", 2},    {"best", 3},    {"start", 10},  {"wiederholen", 2}, {"Edit1", 3},
    {"fbz", 2},     {"Radio1", 1},  {"Radio2", 1},  {"Radio3", 1},      {"LabelR4", 1},
    {"LabelR5", 1}, {"LabelR6", 1}, {"LabelR7", 1}, {"LabelR8", 1},     {"", 8},
};
const std::map<QString, std::vector<TZiel>> dialogZiele = {
    {QStringLiteral("Form2"), {{"OK", 6}, {"nein", 6}, {"aus", 4}, {"Label2", 4}, {"", 4}}},
    {QStringLiteral("Form3"), {{"aus", 8}, {"Label2", 4}, {"", 4}}},
    {QStringLiteral("Form4"), {{"aus", 8}, {"Label2", 4}, {"RichEdit1", 2}, {"", 4}}},
};

enum class TAktion {
    klick,
    ziehen,
    doppelklick,
    druecken,
    loslassen,
    taste,
    wmSchliessen,
    andereAktivieren,
    zweiterStart,
    warten
};
const std::pair<TAktion, int> aktionen[] = {
    {TAktion::klick, 32},       {TAktion::ziehen, 22},          {TAktion::doppelklick, 5},
    {TAktion::druecken, 3},     {TAktion::loslassen, 3},        {TAktion::taste, 14},
    {TAktion::wmSchliessen, 2}, {TAktion::andereAktivieren, 4}, {TAktion::zweiterStart, 2},
    {TAktion::warten, 3},
};

template <class T, class G> const T& gewichtet(std::mt19937& z, const T* von, const T* bis, G g) {
    int summe = 0;
    for (const T* p = von; p != bis; ++p) summe += g(*p);
    int r = std::uniform_int_distribution<int>(0, summe - 1)(z);
    for (const T* p = von; p != bis; ++p)
        if ((r -= g(*p)) < 0) return *p;
    return *von;
}

// Whether the program still runs; also notices an end nobody has waited for yet.
bool laeuft(TFernspieler& s) {
    return !s.endeAbwarten(10);
}

QString saatText(std::uint32_t saat) {
    return QStringLiteral("seed %1 (ZELVOR_ZUFALL_SAAT=%1 repeats the input)").arg(saat);
}

// What the readers of the game make of the two files.
void dateienPruefen(const TFernspieler& s) {
    const std::optional<QStringList> e = zeilenLesen(s.einstellungsDatei(), TOrdnerArt::eigen);
    ASSERT_TRUE(e) << "no settings file";
    ASSERT_EQ(e->size(), 7) << e->join('\n').toStdString();
    // The values the file is written with, line by line.
    static const char* const einstellung[] = {
        "^[67]$", "^[123]$", "^(\\d{1,5}|Zufall)$", "^[01]$", "^[45]$", "^\\d{0,5}$", "^[01]$"};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(
            QRegularExpression(QLatin1String(einstellung[i])).match(Crypt((*e)[i])).hasMatch())
            << "settings line " << i + 1 << ": " << Crypt((*e)[i]).toStdString();

    const std::optional<QStringList> l = zeilenLesen(s.listenDatei(), TOrdnerArt::geteilt);
    ASSERT_TRUE(l) << "no best-times list";
    ASSERT_EQ(l->size(), Bestzeiten::plaetze + 1);
    QStringList klar;
    for (int i = 0; i < Bestzeiten::plaetze; ++i) klar << Crypt((*l)[i]);
    EXPECT_EQ(Crypt(l->back()), Bestzeiten::pruefText(klar)) << "the check string does not fit";
    EXPECT_EQ(Bestzeiten::ausZeilen(*l), klar) << "the reader refuses the list";
    const QRegularExpression eintrag(QStringLiteral(
        "^\\d\\d:[0-5]\\d:[0-5]\\d  \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d  .{25}$"));
    for (const QString& k : klar) EXPECT_TRUE(eintrag.match(k).hasMatch()) << k.toStdString();
}

class Zufallslauf : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* p : {"Xvfb", "xdotool", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                GTEST_SKIP() << p << " is missing: apt-get install xvfb xdotool openbox x11-utils";
        const QByteArray gegeben = qgetenv("ZELVOR_ZUFALL_SAAT");
        saat = gegeben.isEmpty() ? std::random_device()() : gegeben.toUInt();
        if (const int s = qEnvironmentVariableIntValue("ZELVOR_ZUFALL_SEKUNDEN"); s > 0)
            dauerMs = s * 1000;
        std::cout << saatText(saat).toStdString() << std::endl;
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(x.starten(QStringLiteral("1920x1080")));
        QProcessEnvironment u;
        u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        u.insert(QStringLiteral("HOME"), ordner.path());
        u.insert(QStringLiteral("DISPLAY"), x.anzeige());
        verwalter.setProcessEnvironment(u);
        verwalter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        verwalter.start(QStringLiteral("openbox"), {});
        ASSERT_TRUE(verwalter.waitForStarted());
        ASSERT_TRUE(verwalterDa(u)) << "openbox did not come up";
        heim = ordner.filePath(QStringLiteral("heim"));
        geteilt = ordner.filePath(QStringLiteral("geteilt"));
        ASSERT_TRUE(QDir().mkpath(heim) && QDir().mkpath(geteilt));
    }
    void TearDown() override {
        if (verwalter.state() != QProcess::NotRunning) {
            verwalter.terminate();
            if (!verwalter.waitForFinished(5000)) verwalter.kill();
            verwalter.waitForFinished();
        }
        if (HasFailure()) {
            ordner.setAutoRemove(false);
            std::cout << "kept for inspection: " << ordner.path().toStdString() << "\n"
                      << saatText(saat).toStdString() << std::endl;
        }
    }

    static bool verwalterDa(const QProcessEnvironment& u) {
        const QDeadlineTimer frist(20000);
        while (!frist.hasExpired()) {
            const TErgebnis e =
                ausfuehren(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, u);
            if (e.code == 0 && e.aus.find("window id") != std::string::npos) return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The main window as the X server has it: managed, with the caption.
    std::optional<TXFenster::TFenster> haupt(TXFenster& xf, const TFernspieler& s) {
        for (const TXFenster::TFenster& f : xf.fensterVon(s.pid()))
            if (f.name == hauptTitel) return f;
        return std::nullopt;
    }

    void merken(const QString& was) {
        verlauf.push_back(QStringLiteral("%1 ms  %2").arg(uhr.elapsed(), 6).arg(was));
        if (verlauf.size() > 30) verlauf.pop_front();
    }
    std::string bericht(TFernspieler& s) {
        QString b = saatText(saat) + QStringLiteral("\nlast steps:\n");
        for (const QString& v : verlauf) b += "  " + v + '\n';
        b += QStringLiteral("state: ") +
             QString::fromUtf8(QJsonDocument(s.zustand()).toJson(QJsonDocument::Compact)) +
             QStringLiteral("\nprogram's error output: ") + s.fehlerAusgabe();
        return b.toStdString();
    }

    QTemporaryDir ordner;
    TXServer x;
    QProcess verwalter;
    QString heim, geteilt;
    std::uint32_t saat = 0;
    int dauerMs = 60000;
    QElapsedTimer uhr;
    std::deque<QString> verlauf;
};

// One run of the program at a time, driven by the seeded generator.
class THand {
public:
    THand(Zufallslauf& lauf, TFernspieler& s, TXFenster& xf, std::uint32_t saat)
        : L(lauf), S(s), XF(xf), Z(saat) {}

    // One step: a random action at the window that shows, then a pause.
    void schritt() {
        zustand = S.zustand();
        // The window manager's close comes more often while a secondary window shows, where
        // it meets a close or a question under way, and seldom on the idle program, which it
        // simply ends.
        const bool offen = !offeneDialoge().empty();
        const TAktion a =
            gewichtet(Z, std::begin(aktionen), std::end(aktionen), [offen](const auto& p) {
                return p.first == TAktion::wmSchliessen && offen ? 6 * p.second : p.second;
            }).first;
        ++anzahl[a];
        switch (a) {
        case TAktion::klick: klick(); break;
        case TAktion::ziehen: ziehen(); break;
        case TAktion::doppelklick: doppelklick(); break;
        case TAktion::druecken: {
            const QPoint p = ziel();
            L.merken(QStringLiteral("press at %1, %2").arg(p.x()).arg(p.y()));
            S.xdotool(nach(p) << "mousedown"
                              << "1");
            break;
        }
        case TAktion::loslassen:
            L.merken(QStringLiteral("release"));
            S.loslassen();
            break;
        case TAktion::taste: taste(); break;
        case TAktion::wmSchliessen: wmSchliessen(); break;
        case TAktion::andereAktivieren: andereAktivieren(); break;
        case TAktion::zweiterStart: zweiterStart(); break;
        case TAktion::warten: {
            const int ms = zahl(200, 800);
            L.merken(QStringLiteral("wait %1 ms").arg(ms));
            QThread::msleep(ms);
            break;
        }
        }
        QThread::msleep(zahl(5, 100));
    }

    // Empty while all is well: why the program did not hold up.
    QString fehler;
    std::map<TAktion, int> anzahl;
    int dialoge = 0; // steps that found a secondary window showing

private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(Z); }
    bool mal(int prozent) { return zahl(1, 100) <= prozent; }
    QPoint punktIn(QRect r) {
        r = r.intersected(bildschirm);
        if (r.isEmpty()) return bildschirm.center();
        return {zahl(r.left(), r.right()), zahl(r.top(), r.bottom())};
    }
    static QStringList nach(QPoint p) {
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    }
    static QString ms(int ms) { return QString::number(ms / 1000.0, 'f', 3); }

    QRect rechteck(const QString& name) {
        const QRect r = S.wo(name);
        return r.isEmpty() ? QRect() : r;
    }
    QRect hauptOrt() {
        const QRect r = rechteck(QStringLiteral("Form1"));
        return r.isEmpty() ? QRect(448, 250, 1024, 580) : r;
    }

    // A point of a piece in the dispenser, when one shows.
    std::optional<QPoint> stein() {
        const QJsonArray steine = zustand["steine"].toArray(), orte = zustand["orte"].toArray();
        std::vector<QRect> da;
        for (qsizetype i = 0; i < steine.size() && i < orte.size(); ++i) {
            const QJsonArray o = orte[i].toArray();
            if (steine[i].toBool() && o.size() == 4)
                da.emplace_back(o[0].toInt(), o[1].toInt(), o[2].toInt(), o[3].toInt());
        }
        if (da.empty()) return std::nullopt;
        return punktIn(da[std::size_t(zahl(0, int(da.size()) - 1))]);
    }

    std::vector<QString> offeneDialoge() const {
        std::vector<QString> offen;
        for (const auto& [f, z] : dialogZiele)
            if (zustand["fenster"][f]["sichtbar"].toBool()) offen.push_back(f);
        return offen;
    }

    // Where the hand goes: mostly into the secondary window that shows, else into the main
    // window, now and then anywhere on the screen.
    QPoint ziel() {
        if (mal(2)) return punktIn(bildschirm);
        const std::vector<QString> offen = offeneDialoge();
        if (!offen.empty()) ++dialoge;
        if (!offen.empty() && mal(75)) {
            const QString f = offen[std::size_t(zahl(0, int(offen.size()) - 1))];
            const std::vector<TZiel>& t = dialogZiele.at(f);
            const TZiel& g = gewichtet(Z, t.data(), t.data() + t.size(),
                                       [](const TZiel& z) { return z.gewicht; });
            const QRect r = rechteck(*g.name ? f + '.' + QLatin1String(g.name) : f);
            if (!r.isEmpty()) return punktIn(r);
        }
        // An idle program is mostly given a game, so that a close asks first.
        if (!zustand["lauf"].toBool() && mal(20)) {
            const QRect r = rechteck(QStringLiteral("start"));
            if (!r.isEmpty()) return punktIn(r);
        }
        if (mal(25))
            if (const std::optional<QPoint> p = stein()) return *p;
        const TZiel& g = gewichtet(Z, std::begin(hauptZiele), std::end(hauptZiele),
                                   [](const TZiel& z) { return z.gewicht; });
        const QRect r = *g.name ? rechteck(QLatin1String(g.name)) : QRect();
        return punktIn(r.isEmpty() ? hauptOrt() : r);
    }

    void klick() {
        const QPoint p = ziel();
        const int halten = zahl(20, 120);
        L.merken(QStringLiteral("click at %1, %2, held %3 ms").arg(p.x()).arg(p.y()).arg(halten));
        S.xdotool(nach(p) << "mousedown"
                          << "1"
                          << "sleep" << ms(halten) << "mouseup"
                          << "1");
    }

    // From a piece (mostly) to the board (mostly), in a few moves.
    void ziehen() {
        const std::optional<QPoint> s = mal(70) ? stein() : std::nullopt;
        const QPoint von = s ? *s : ziel();
        const QRect feld = rechteck(QStringLiteral("feld"));
        const QPoint bis = !feld.isEmpty() && mal(70) ? punktIn(feld) : ziel();
        const int schritte = zahl(1, 5);
        L.merken(QStringLiteral("drag from %1, %2 to %3, %4 in %5 moves")
                     .arg(von.x())
                     .arg(von.y())
                     .arg(bis.x())
                     .arg(bis.y())
                     .arg(schritte));
        QStringList b = nach(von) << "mousedown"
                                  << "1"
                                  << "sleep" << ms(zahl(20, 100));
        for (int i = 1; i <= schritte; ++i)
            b << nach(von + (bis - von) * i / schritte) << "sleep" << ms(zahl(10, 50));
        S.xdotool(b << "mouseup"
                    << "1");
    }

    void doppelklick() {
        const QRect titel = rechteck(QStringLiteral("Label1"));
        const QPoint p = !titel.isEmpty() && mal(60) ? punktIn(titel) : ziel();
        L.merken(QStringLiteral("double click at %1, %2").arg(p.x()).arg(p.y()));
        S.xdotool(nach(p) << "click"
                          << "--repeat"
                          << "2"
                          << "--delay"
                          << "60"
                          << "1");
    }

    // To whatever window has the focus, as the X server delivers keys.
    void taste() {
        const int r = zahl(1, 100);
        const QString k = r <= 20   ? QStringLiteral("Escape")
                          : r <= 40 ? QStringLiteral("Return")
                          : r <= 88 ? QString::number(zahl(0, 9))
                                    : QStringLiteral("alt+F4");
        L.merken(QStringLiteral("key ") + k);
        S.xdotool({QStringLiteral("key"), k});
    }

    // The window manager's close, on the main window or one of the secondary windows.
    void wmSchliessen() {
        const std::vector<TXFenster::TFenster> alle = XF.fensterVon(S.pid());
        std::vector<TXFenster::TFenster> offen;
        for (const TXFenster::TFenster& f : alle)
            if (f.sichtbar && (f.name != hauptTitel || offen.empty() || mal(60)))
                offen.push_back(f);
        if (offen.empty()) return;
        const TXFenster::TFenster& f = offen[std::size_t(zahl(0, int(offen.size()) - 1))];
        L.merken(
            QStringLiteral("close from the window manager: %1")
                .arg(
                    f.name == hauptTitel
                        ? QStringLiteral("main window")
                        : QStringLiteral("window %1 x %2").arg(f.ort.width()).arg(f.ort.height())));
        XF.schliessen(f.id);
    }

    void andereAktivieren() {
        const std::uint32_t andere = XF.eigenesFenster(andererOrt);
        if (mal(50)) {
            L.merken(QStringLiteral("activate the other program"));
            XF.aktivieren(andere);
        } else {
            const QPoint p = punktIn(andererOrt);
            L.merken(QStringLiteral("click the other program at %1, %2").arg(p.x()).arg(p.y()));
            S.xdotool(nach(p) << "click"
                              << "1");
        }
    }

    // Another start with the same folders: it wakes the running copy and ends with 0. When
    // the running copy ends meanwhile, it may have become the only copy: it is then ended
    // the way the desktop ends a program.
    void zweiterStart() {
        L.merken(QStringLiteral("second start"));
        QProcessEnvironment u = S.umgebung();
        u.remove(QStringLiteral("ZELVOR_PRUEF_AUSKUNFT"));
        QProcess p;
        p.setProcessEnvironment(u);
        p.start(QStringLiteral(ZELVOR_PRUEFLING), {});
        if (!p.waitForStarted()) {
            fehler = QStringLiteral("the second start did not start");
            return;
        }
        const QDeadlineTimer frist(antwortMs);
        std::optional<QDeadlineTimer> alleine;
        while (!p.waitForFinished(100)) {
            if (!laeuft(S) && !alleine) alleine = QDeadlineTimer(5000);
            if (alleine && alleine->hasExpired()) {
                L.merken(QStringLiteral("the second start outlived the first: ended"));
                ::kill(pid_t(p.processId()), SIGTERM);
                if (!p.waitForFinished(antwortMs)) break;
                if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                    fehler = QStringLiteral("the second start, the only copy, did not end with "
                                            "0 when the desktop ended it");
                return;
            }
            if (frist.hasExpired()) break;
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            fehler = QStringLiteral("the second start did not end while the first copy ran");
        } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            fehler = QStringLiteral("the second start ended with %1: %2")
                         .arg(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1)
                         .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        }
    }

    Zufallslauf& L;
    TFernspieler& S;
    TXFenster& XF;
    std::mt19937 Z;
    QJsonObject zustand;
};

// While the program runs: its main window is mapped and answers. A minimised one is
// restored first; a closing one may go, when the program ends with it.
QString pruefen(Zufallslauf& L, TFernspieler& s, TXFenster& xf) {
    const QDeadlineTimer frist(antwortMs);
    bool geholt = false;
    QString zuletzt;
    for (;;) {
        if (!laeuft(s)) return {};
        const std::optional<TXFenster::TFenster> h = L.haupt(xf, s);
        if (!h) {
            zuletzt = QStringLiteral("no main window");
        } else if (h->sichtbar) {
            // Asked again and again: a window that goes with its program's end meanwhile
            // answers no more.
            if (xf.antwortet(h->id, 1000)) return {};
            zuletzt = QStringLiteral("the main window does not answer");
        } else if (h->minimiert && !geholt) {
            L.merken(QStringLiteral("restore the minimised main window"));
            xf.aktivieren(h->id);
            geholt = true;
        } else {
            zuletzt = QStringLiteral("the main window is not mapped");
        }
        if (frist.hasExpired())
            return QStringLiteral("the program runs, but for %1 s: %2")
                .arg(antwortMs / 1000)
                .arg(zuletzt);
        s.endeAbwarten(50);
    }
}

using Zufall = Zufallslauf;

TEST_F(Zufall, dasProgrammBehaeltEinFensterDasAntwortetUndEndetSauber) {
    TXFenster xf(x.anzeige());
    ASSERT_TRUE(xf.verbunden());
    // The program at its own pace; it comes to rest in the middle of the screen.
    TFernspieler s({.programm = QStringLiteral(ZELVOR_PRUEFLING),
                    .anzeige = x.anzeige(),
                    .heim = heim,
                    .geteilt = geteilt,
                    .takt = 1,
                    .ruhe = {448, 250}});
    ASSERT_NE(xf.eigenesFenster(andererOrt), 0u);
    THand hand(*this, s, xf, saat);
    uhr.start();
    int starts = 0;
    while (uhr.elapsed() < dauerMs) {
        if (!laeuft(s)) {
            if (starts > 0) {
                ASSERT_EQ(s.exitCode(), 0) << "the program ended badly\n" << bericht(s);
                merken(QStringLiteral("the program ended with 0"));
                dateienPruefen(s);
                if (HasFailure()) FAIL() << bericht(s);
            }
            ASSERT_TRUE(s.starten()) << s.meldung.toStdString() << "\n" << bericht(s);
            merken(QStringLiteral("started"));
            ++starts;
        }
        hand.schritt();
        if (hand.fehler.isEmpty()) hand.fehler = pruefen(*this, s, xf);
        ASSERT_TRUE(hand.fehler.isEmpty()) << hand.fehler.toStdString() << "\n" << bericht(s);
    }
    s.loslassen();
    // The end the desktop gives a program, whatever shows.
    if (laeuft(s)) {
        merken(QStringLiteral("ended by the desktop"));
        ::kill(pid_t(s.pid()), SIGTERM);
    }
    ASSERT_TRUE(s.endeAbwarten(antwortMs)) << "the program did not end\n" << bericht(s);
    ASSERT_EQ(s.exitCode(), 0) << bericht(s);
    dateienPruefen(s);
    if (HasFailure()) FAIL() << bericht(s);

    std::cout << starts << " starts; steps:";
    const char* namen[] = {"click",        "drag", "double click",      "press",
                           "release",      "key",  "close from the WM", "other program",
                           "second start", "wait"};
    for (const auto& [a, n] : hand.anzahl) std::cout << ' ' << namen[int(a)] << ' ' << n << ',';
    std::cout << " with a secondary window " << hand.dialoge << std::endl;
}

} // namespace
