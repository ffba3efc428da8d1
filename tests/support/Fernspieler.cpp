/*
 * Runs the built program as a child process and plays it from outside: pointer actions go through
 * xdotool to the X server, while questions are written as lines to the program's standard input
 * and answered by one line of JSON on its standard output. A step acts once and then polls the
 * state through warten until the expected condition holds. starten has to come first, since
 * without a running process fragen returns an empty object. legen joins the model's geometry with
 * the rectangles the program reports, and levelSpielen chains it over a planned level.
 */
#include "support/Fernspieler.h"

#include "storage/Crypt.h"
#include "storage/Textdatei.h"
#include "support/Ausfuehren.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

TFernspieler::TFernspieler(TStart start) : FStart(std::move(start)) {}

TFernspieler::~TFernspieler() {
    // A test that stops halfway leaves the program running, so it is killed here and given up to
    // five seconds to end before the QProcess member is destroyed.
    if (FSpiel.state() == QProcess::NotRunning) return;
    FSpiel.kill();
    FSpiel.waitForFinished(5000);
}

QString TFernspieler::einstellungsDatei() const {
    return FStart.heim + QStringLiteral("/zelvor_qmz.ini");
}

QString TFernspieler::listenDatei() const {
    return FStart.geteilt + QStringLiteral("/zelvor_.blt");
}

bool TFernspieler::einstellungen(const QStringList& zeilen) const {
    QStringList verschluesselt;
    for (const QString& z : zeilen) verschluesselt << Crypt(z);
    return zeilenSchreiben(einstellungsDatei(), verschluesselt, TOrdnerArt::eigen);
}

// Built from an empty environment, so from the test's own surroundings just PATH gets through and
// the player's real home and desktop settings stay out.
QProcessEnvironment TFernspieler::umgebung() const {
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    u.insert(QStringLiteral("HOME"), FStart.heim);
    u.insert(QStringLiteral("DISPLAY"), FStart.anzeige);
    u.insert(QStringLiteral("ZELVOR_PRUEF_GETEILT"), FStart.geteilt);
    u.insert(QStringLiteral("ZELVOR_PRUEF_AUSKUNFT"), QStringLiteral("1"));
    if (FStart.takt != 1)
        u.insert(QStringLiteral("ZELVOR_PRUEF_TAKT"), QString::number(FStart.takt));
    // The single-copy lock lives here; a sound server may bring its own.
    const QString laufzeit = FStart.heim + QStringLiteral("/.laufzeit");
    QDir().mkpath(laufzeit);
    // The XDG rules ask for a runtime folder that its owner alone can enter, which mkpath does not
    // ensure by itself.
    QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    u.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
    // Inserted last, so an entry of the caller replaces one of the same name set above.
    for (const QString& k : FStart.umgebung.keys()) u.insert(k, FStart.umgebung.value(k));
    return u;
}

bool TFernspieler::starten() {
    const QProcessEnvironment u = umgebung();
    FSpiel.setProcessEnvironment(u);
    // Leftovers of an earlier run must go: an unread line would be taken for the answer to the
    // first new question, and the cached rectangles belong to the old window.
    FAntworten.clear();
    FFehler.clear();
    FFeld = FGeber = {};
    FSpiel.start(FStart.programm, {});
    if (!FSpiel.waitForStarted()) {
        meldung = QStringLiteral("the program did not start");
        return false;
    }
    // Being shown is not enough, because the window slides in; clicks are aimed at places on the
    // screen, so the wait also demands the resting position.
    const bool da = warten(
        [this](const QJsonObject& z) {
            return bereit(z, "Form1") && z["x"].toInt() == FStart.ruhe.x() &&
                   z["y"].toInt() == FStart.ruhe.y();
        },
        20000);
    if (!da) meldung = QStringLiteral("the main window did not slide in: ") + fehlerAusgabe();
    return da;
}

bool TFernspieler::laeuft() const {
    return FSpiel.state() == QProcess::Running;
}

qint64 TFernspieler::pid() const {
    return FSpiel.processId();
}

bool TFernspieler::endeAbwarten(int ms) {
    // waitForFinished returns false for a process that has already ended, hence the look at the
    // state first.
    return FSpiel.state() == QProcess::NotRunning || FSpiel.waitForFinished(ms);
}

int TFernspieler::exitCode() const {
    return FSpiel.exitStatus() == QProcess::NormalExit ? FSpiel.exitCode() : -1;
}

QString TFernspieler::fehlerAusgabe() {
    // Reading drains the process's buffer, so the pieces are collected and repeated calls still
    // return the whole text since the start.
    FFehler += QString::fromLocal8Bit(FSpiel.readAllStandardError());
    return FFehler;
}

// Sends one question and takes one line off the collected output. A read may bring half a line or
// more than one, so the bytes gather in FAntworten and whatever follows the first line break stays
// there. A process that is not running, or ten seconds without a full line, gives an empty object.
QJsonObject TFernspieler::fragen(const QByteArray& frage) {
    if (FSpiel.state() != QProcess::Running) return {};
    FSpiel.write(frage + '\n');
    const QDeadlineTimer frist(10000);
    qsizetype i;
    while ((i = FAntworten.indexOf('\n')) < 0) {
        if (frist.hasExpired() || FSpiel.state() != QProcess::Running) return {};
        // Waits in short slices, so that the deadline and the program's end are noticed in
        // between.
        FSpiel.waitForReadyRead(50);
        FAntworten += FSpiel.readAllStandardOutput();
    }
    const QJsonObject o = QJsonDocument::fromJson(FAntworten.left(i)).object();
    FAntworten.remove(0, i + 1);
    return o;
}

QJsonObject TFernspieler::zustand() {
    return fragen("zustand");
}

QRect TFernspieler::wo(const QString& name) {
    const QJsonObject o = fragen("wo " + name.toUtf8());
    // Missing values read as 0, so a failed question yields an empty rectangle, which feld and
    // geber take as not yet known.
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

QString TFernspieler::text(const QString& name) {
    return fragen("text " + name.toUtf8())["text"].toString();
}

QString TFernspieler::klaenge() {
    QString s;
    for (const QJsonValue k : fragen("klaenge")["klaenge"].toArray()) {
        const QString was = k["was"].toString();
        s += QStringLiteral("%1 ms %2\n")
                 .arg(k["ms"].toDouble(), 7, 'f', 0)
                 .arg(was.isEmpty() ? QStringLiteral("stop") : was);
    }
    return s;
}

// The deadline is looked at after the question, so the condition gets at least one try even with
// ms at 0. The wait also stops early when the program ends.
bool TFernspieler::warten(const std::function<bool(const QJsonObject&)>& bedingung, int ms) {
    const QDeadlineTimer frist(ms);
    for (;;) {
        const QJsonObject z = zustand();
        // An empty object means no answer and must not reach the condition: its missing keys read
        // as false, and inRuhe, for one, would hold on it.
        if (!z.isEmpty() && bedingung(z)) return true;
        if (frist.hasExpired() || FSpiel.state() != QProcess::Running) return false;
        QThread::msleep(3);
    }
}

bool TFernspieler::bereit(const QJsonObject& z, const char* fenster) {
    return z["fenster"][QLatin1String(fenster)]["bereit"].toBool();
}

bool TFernspieler::inRuhe(const QJsonObject& z) {
    return !z["akt"].toBool() && !z["isdown"].toBool();
}

bool TFernspieler::xdotool(const QStringList& befehle) const {
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    u.insert(QStringLiteral("DISPLAY"), FStart.anzeige);
    return ausfuehren(QStringLiteral("xdotool"), befehle, u, 10000).code == 0;
}

namespace {
QStringList nach(QPoint p) {
    // The start of an xdotool command line; callers append further commands, which one xdotool
    // process then carries out in order, after the move.
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}
} // namespace

void TFernspieler::klicken(QPoint bildschirm) {
    // Held a moment, as a hand does: a release that arrives with its press is handled
    // inside the press's own round of events, where a player's never is.
    xdotool(nach(bildschirm) << QStringLiteral("mousedown") << QStringLiteral("1")
                             << QStringLiteral("sleep") << QStringLiteral("0.05")
                             << QStringLiteral("mouseup") << QStringLiteral("1"));
}

void TFernspieler::klicken(const QString& name) {
    klicken(wo(name).center());
}

void TFernspieler::druecken(QPoint bildschirm) {
    xdotool(nach(bildschirm) << QStringLiteral("mousedown") << QStringLiteral("1"));
}

void TFernspieler::bewegen(QPoint bildschirm) {
    xdotool(nach(bildschirm));
}

void TFernspieler::loslassen() {
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

QRect TFernspieler::feld() {
    // Asked once per start and then kept, as the window stays at rest; an empty answer is asked
    // for again at the next call.
    if (FFeld.isEmpty()) FFeld = wo(QStringLiteral("feld"));
    return FFeld;
}

QRect TFernspieler::geber() {
    if (FGeber.isEmpty()) FGeber = wo(QStringLiteral("geber"));
    return FGeber;
}

namespace {
modell::TForm formVon(int satz, int slot) {
    return modell::form(QLatin1String(modell::satz(satz)[std::size_t(slot)]));
}
} // namespace

// Start and target share the grip offset g, so the piece's top left lands exactly on the cell.
// With g = (24, 24), slot 2 of set 1 on a board of 10 lies at (60, 384) in the dispenser and is
// pressed at (84, 408); for cell (3, 2) the pointer goes to (168, 120) within the board and the
// piece's corner to (144, 96). The member anzahl must match the board in play, or slot 2 is sought
// at the wrong height.
bool TFernspieler::legen(const modell::TPlanZug& zug, bool wirdLetzter) {
    const QPoint g = modell::griff(formVon(zug.satz, zug.slot));
    const QPoint von = geber().topLeft() + modell::slotOrt(zug.satz, zug.slot, anzahl) + g;
    const QPoint ziel = feld().topLeft() + zug.zelle * 48 + g;
    druecken(von);
    if (!warten([](const QJsonObject& z) { return z["isdown"].toBool(); })) {
        meldung = QStringLiteral("the piece in slot %1 was not picked up").arg(zug.slot);
        // Lets go of the button even on failure, since the X server would otherwise keep it
        // pressed for the steps that follow.
        loslassen();
        return false;
    }
    if (haltenMs > 0) QThread::msleep(haltenMs);
    // One move, and the release only once the piece has followed it: the game puts the
    // pointer back onto the piece at each move, and a move still on its way would race it.
    bewegen(ziel);
    const QPoint links = ziel - g;
    if (!warten([&](const QJsonObject& z) {
            const QJsonArray o = z["orte"].toArray()[zug.slot].toArray();
            return QPoint(o[0].toInt(), o[1].toInt()) == links;
        })) {
        meldung = QStringLiteral("the piece in slot %1 did not follow the pointer").arg(zug.slot);
        loslassen();
        return false;
    }
    loslassen();
    const bool ok = warten([&](const QJsonObject& z) {
        // The plan's last drop, won or lost, is judged by the level-end dialog alone; score and
        // slots are not compared then.
        if (wirdLetzter) return bereit(z, "Form3");
        if (!inRuhe(z) || z["punkte"].toInt() != zug.punkteNach) return false;
        const QJsonArray s = z["steine"].toArray();
        // After a drop that empties the dispenser all three slots must be filled again; otherwise
        // the slot just used must be empty. A state that does not match yet just keeps the wait
        // going until its time is up.
        return zug.neueGabe ? s[0].toBool() && s[1].toBool() && s[2].toBool()
                            : !s[zug.slot].toBool();
    });
    if (!ok)
        meldung =
            QStringLiteral("the drop at (%1, %2) was not taken as the model expects: %3")
                .arg(zug.zelle.x())
                .arg(zug.zelle.y())
                .arg(QString::fromUtf8(QJsonDocument(zustand()).toJson(QJsonDocument::Compact)));
    return ok;
}

bool TFernspieler::zuruecklegen(int satz, int slot) {
    const QPoint von = geber().topLeft() + modell::slotOrt(satz, slot, anzahl) +
                       modell::griff(formVon(satz, slot));
    druecken(von);
    if (!warten([](const QJsonObject& z) { return z["isdown"].toBool(); })) {
        meldung = QStringLiteral("the piece in slot %1 was not picked up").arg(slot);
        loslassen();
        return false;
    }
    if (haltenMs > 0) QThread::msleep(haltenMs);
    // Released without a move in between, so the piece is still over the dispenser and not over
    // the board.
    loslassen();
    return warten(
        [&](const QJsonObject& z) { return inRuhe(z) && z["steine"].toArray()[slot].toBool(); });
}

bool TFernspieler::levelSpielen(const modell::TPlanLevel& level,
                                const std::function<void(int)>& nachJedemZug) {
    // Checks that program and plan start from the same point: the right level, its first set and
    // three waiting pieces. A plan from another game number would mostly show up here, before a
    // piece is moved.
    const bool da = warten([&](const QJsonObject& z) {
        const QJsonArray s = z["steine"].toArray();
        return inRuhe(z) && z["lauf"].toBool() && z["level"].toInt() == level.level &&
               z["merk"].toInt() == level.saetze.front() && s[0].toBool() && s[1].toBool() &&
               s[2].toBool();
    });
    if (!da) {
        meldung =
            QStringLiteral("level %1 did not begin with set %2: %3")
                .arg(level.level)
                .arg(level.saetze.front())
                .arg(QString::fromUtf8(QJsonDocument(zustand()).toJson(QJsonDocument::Compact)));
        return false;
    }
    // Index into the sets dealt. The first was compared above; each drop marked neueGabe moves on
    // by one, so with sets 4 and 9 the drop that empties the dispenser must leave merk at 9. The
    // planner adds a set for each such drop, which keeps the index in range.
    std::size_t gabe = 0;
    for (std::size_t i = 0; i < level.zuege.size(); ++i) {
        const modell::TPlanZug& zug = level.zuege[i];
        const bool letzter = i + 1 == level.zuege.size();
        if (!legen(zug, letzter)) return false;
        if (zug.neueGabe) {
            ++gabe;
            if (zustand()["merk"].toInt() != level.saetze[gabe]) {
                meldung = QStringLiteral("the program dealt set %1, the model set %2")
                              .arg(zustand()["merk"].toInt())
                              .arg(level.saetze[gabe]);
                return false;
            }
        }
        // Left out after the last drop, when the level-end dialog is already showing.
        if (!letzter && nachJedemZug) nachJedemZug(int(i));
    }
    return true;
}

bool TFernspieler::bildschirmfoto(const QString& datei) const {
    QProcessEnvironment u;
    u.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // import is ImageMagick's screen grabber; it gets the display as an option, so PATH is all the
    // environment it is given.
    return ausfuehren(QStringLiteral("import"),
                      {QStringLiteral("-display"), FStart.anzeige, QStringLiteral("-window"),
                       QStringLiteral("root"), datei},
                      u, 20000)
               .code == 0;
}
