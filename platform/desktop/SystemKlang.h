#pragma once
// The machine's audio output: a sound server speaking PulseAudio's protocol (PulseAudio
// itself, or PipeWire in its place), reached through libpulse on a thread of its own.
//
// The sounds are handed over whole and play on that thread, so the game's plain pauses,
// which hold the window thread (before a clearing, after its "pow", before a new deal),
// neither delay nor cut them. Nothing here waits for the window thread.
//
// One connection is kept; a server that goes away leaves the game silent, and the next
// question tries anew, so a server that comes (back) later is used from the next sound on.
// It never starts a server and prints nothing.
#include "platform/dienste/KlangGeraet.h"

#include <memory>

class TSystemKlang : public TKlangGeraet {
public:
    TSystemKlang();
    ~TSystemKlang() override;
    TSystemKlang(const TSystemKlang&) = delete;
    TSystemKlang& operator=(const TSystemKlang&) = delete;

    // Waits at most about 100 ms for the handshake of a connection under way (the first
    // one begins when this is made); a server that is slower is found by a later question.
    bool ausgabeDa() override;
    // One stream per play, for a 16-bit PCM WAVE resource.
    std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) override;

    struct TVerbindung; // shared by the players, so none outlives the thread it plays on

private:
    std::shared_ptr<TVerbindung> FVerbindung;
};
