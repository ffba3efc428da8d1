#pragma once
// The sound output of the program: one player per sound resource, made by the machine's
// audio side (TKlangGeraet) once it has an output.
//
// The players are made only when an output exists, all at the first sound that finds one,
// so a game without one loads nothing. Until then every play asks again, so an output that
// appears later (a sound server started after the game) is used from the next sound on;
// one that goes away leaves the game silent and going.
//
// A play that is not waited for never waits for the answer either: while the audio side is
// still finding out, that one sound is loaded ahead and handed over, and the audio side
// lets it sound if an output turns out to exist. An answer of none takes it away again.
//
// A player tells of its end only when it is stopped or loses its server, never exactly
// when its sound has been heard; so a synchronous play waits the sound's own length, taken
// from its WAVE header, on the pacing of TTakt, and ends earlier only on such a real end.
// Without an output nothing plays and nothing is waited for.
// A new sound or a stop ends the one playing, and with it such a wait.
#include "platform/dienste/KlangAusgabe.h"
#include "platform/dienste/KlangGeraet.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <map>
#include <memory>

class QEventLoop;
class TTakt;
struct TUmgebung;

class TKlangWiedergabe : public QObject, public TKlangAusgabe {
    Q_OBJECT
public:
    TKlangWiedergabe(const TTakt& takt, TKlangGeraet& geraet, QObject* parent = nullptr);
    // The pacing and the audio side of the run's services.
    explicit TKlangWiedergabe(TUmgebung& umgebung);
    ~TKlangWiedergabe() override;

    void spielen(const QString& name, bool synchron) override;
    void stoppen() override;

    // The sounds, by lower-case name, and their lengths in milliseconds.
    QStringList namen() const;
    int laenge(const QString& name) const; // -1: no such sound
    // How many players exist (none before an output was seen, but the one handed over
    // while the answer is open) and how many are ready.
    int spieler() const;
    int bereit() const;
    // Whether the last play request found an output (not yet, while its answer is open).
    bool geraetGefunden() const { return FGeraetDa; }

    // How long after its length a sound's player is stopped, so that no stream to the
    // server stays open between sounds: long enough for the last samples to be heard
    // (a stream starts some 20 ms after the request, a busy machine's server may lag
    // more), short enough that a server going away rarely finds a stream open.
    static constexpr int nachlaufMs = 200;

private:
    void einrichten();
    struct TEintrag {
        QString quelle;
        int ms = 0;
        std::unique_ptr<TKlangSpieler> spieler;
    };
    void anlegen(TEintrag& e);
    void gefunden(bool da);
    TKlangSpieler* anfangen(TEintrag& e);
    void beantwortet(bool da);
    void abbrechen();
    void ausklingen();
    void beendet(TKlangSpieler* s);
    void warten(TKlangSpieler* s, const QString& name, int ms);

    const TTakt& FTakt;
    TKlangGeraet& FGeraet;
    std::map<QString, TEintrag> FKlaenge;
    bool FAngelegt = false;
    bool FGeraetDa = false;
    TKlangSpieler* FSpielt = nullptr;
    // The last question left the answer open: the sound playing, if any, was handed over
    // before an output was known.
    bool FFrage = false;
    QTimer FAusklang;
    // The synchronous wait in progress, and the player whose end ends it.
    QEventLoop* FWarten = nullptr;
    TKlangSpieler* FErwartet = nullptr;
};
