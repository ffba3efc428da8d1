#pragma once
// The machine's audio output: a sound server speaking PulseAudio's protocol (PulseAudio
// itself, or PipeWire in its place), reached through libpulse on a thread of its own.
//
// Nothing of it happens at the start: the first question starts the sound thread, which
// loads libpulse (not linked into the program, so that its libraries cost the start
// nothing) and connects to the server. A machine without the library is a machine without
// a server.
//
// The window thread only hands requests over and never waits for the sound thread, except
// where ausgabeDa() says so. The sounds are handed over whole and play on that thread, so
// the game's plain pauses, which hold the window thread (before a clearing, after its
// "pow", before a new deal), neither delay nor cut them.
//
// One connection is kept; a server that goes away leaves the game silent, and the next
// question tries anew, so a server that comes (back) later is used from the next sound on.
// It never starts a server and prints nothing.
#include "platform/dienste/KlangGeraet.h"

#include <QObject>
#include <memory>

class TSystemKlang : public TKlangGeraet {
public:
    // bibliothek: the file that is loaded as libpulse.
    explicit TSystemKlang(const char* bibliothek = "libpulse.so.0");
    ~TSystemKlang() override;
    TSystemKlang(const TSystemKlang&) = delete;
    TSystemKlang& operator=(const TSystemKlang&) = delete;

    TAusgabe ausgabe() override;
    // Waits for the answer of a connection under way: the library's loading, then its
    // handshake for at most about 100 ms; a server that is slower is found by a later
    // question.
    bool ausgabeDa() override;
    // One stream per play, for a 16-bit PCM WAVE resource.
    std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) override;

    struct TFaden; // shared by the players, so none outlives the thread it plays on

private:
    // Delivers the sound thread's answers on the window thread. The sound thread has ended
    // before it goes, and an answer not delivered by then goes with it.
    QObject FBote;
    std::shared_ptr<TFaden> FFaden;
};
