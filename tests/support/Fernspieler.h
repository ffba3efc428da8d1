#pragma once
// A player at the built program from outside: starts the test build (zelvor_pruefling) on
// an X server with its own home and shared folders, moves and clicks the real pointer
// through the X server (xdotool), and learns from the build's answers on its standard
// input (tests/windows/programm/Auskunft.h) where the controls are and when the game is
// ready for the next move. The moves come from a plan of the independent model
// (Fernpartie.h), never from the game.
//
//     TFernspieler s({.programm = ZELVOR_PRUEFLING, .anzeige = x.anzeige(),
//                     .heim = heim, .geteilt = geteilt});
//     s.einstellungen({"6", "1", "4711", "1", "4", "", "0"});   // before the start
//     ASSERT_TRUE(s.starten());
//     s.klicken("start");
//     s.levelSpielen(plan.level[0]);                           // up to the level-end dialog
//     s.klicken("Form3.aus");
#include "support/Fernpartie.h"

#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class TFernspieler {
public:
    struct TStart {
        QString programm; // the test build
        QString anzeige;  // ":N"
        QString heim;     // the player's home: the settings file lies there
        QString geteilt;  // the folder all players share: the best-times list lies there
        // Share of the game's waits (Pruefling.cpp); 1 plays in the program's own time.
        double takt = 0.01;
        // Added to the program's environment (a sound server's, say).
        QProcessEnvironment umgebung = {};
        // Where the main window comes to rest on a 1920 x 1080 screen with a panel.
        QPoint ruhe{448, 230};
    };

    explicit TFernspieler(TStart start);
    ~TFernspieler();
    TFernspieler(const TFernspieler&) = delete;
    TFernspieler& operator=(const TFernspieler&) = delete;

    // Writes the settings file the next start reads: its seven plain lines (colours,
    // board, game number, sound, mode, remembered number, level count), scrambled.
    bool einstellungen(const QStringList& zeilen) const;
    QString einstellungsDatei() const;
    QString listenDatei() const;

    // Starts the program and waits until its main window has slid in and shows.
    bool starten();
    bool laeuft() const;
    qint64 pid() const;
    // The environment the program gets: the player's folders, the display, the test's
    // switches.
    QProcessEnvironment umgebung() const;
    // Waits for the program's end: true when it ended by itself within ms.
    bool endeAbwarten(int ms = 20000);
    int exitCode() const;
    // Everything the program printed on its error output so far.
    QString fehlerAusgabe();

    // The program's state and a control's place on the screen ("start", "Form3.aus").
    QJsonObject zustand();
    QRect wo(const QString& name);
    QString text(const QString& name);
    // The sounds the program has asked for so far, one a line: "812 ms joker" ("stop" for
    // a stop), for a failure's message beside what was heard.
    QString klaenge();
    // Asks until bedingung holds or ms have passed.
    bool warten(const std::function<bool(const QJsonObject&)>& bedingung, int ms = 10000);
    // Whether a window is shown and the X server has drawn it.
    static bool bereit(const QJsonObject& z, const char* fenster);
    // No move being handled: the pointer's next press is taken.
    static bool inRuhe(const QJsonObject& z);

    // The pointer through the X server.
    void klicken(QPoint bildschirm);
    void klicken(const QString& name);
    void druecken(QPoint bildschirm);
    void bewegen(QPoint bildschirm);
    void loslassen();
    // Any xdotool command line on the program's display (keys, clicks, several moves).
    bool xdotool(const QStringList& befehle) const;

    // Picks the piece up from its slot in the dispenser and drops it with its top left on
    // the cell. Returns once the program has handled the drop (the level-end dialog shows,
    // when it ends the level); false, with the reason in `meldung`, when the program did
    // not do what the model expects.
    bool legen(const modell::TPlanZug& zug, bool wirdLetzter);
    // Picks the piece up and lets it go again in the dispenser: it slides back.
    bool zuruecklegen(int satz, int slot);
    // Plays the planned level from its first deal (the program shows it) up to the
    // level-end dialog. nachJedemZug runs after each drop but the last.
    bool levelSpielen(const modell::TPlanLevel& level,
                      const std::function<void(int)>& nachJedemZug = {});

    // The whole screen as a picture file.
    bool bildschirmfoto(const QString& datei) const;

    int anzahl = 8;   // the board's side, as the settings chose it
    int haltenMs = 0; // how long a piece is held where it was picked up before it moves
    QString meldung;  // why the last step failed

private:
    QRect feld();
    QRect geber();
    QJsonObject fragen(const QByteArray& frage);

    TStart FStart;
    QProcess FSpiel;
    QByteArray FAntworten;
    QString FFehler;
    QRect FFeld, FGeber;
};
