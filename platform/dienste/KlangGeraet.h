#pragma once
// The machine's side of the sound output: whether an output exists, and players for it.
// The program asks the sound server; tests say "none" or "one" without touching it.
#include <QString>
#include <functional>
#include <memory>

// One sound, loaded for the current output.
class TKlangSpieler {
public:
    virtual ~TKlangSpieler() = default;
    virtual void spielen() = 0;
    virtual void stoppen() = 0;
    // Loaded and ready to start without delay.
    virtual bool bereit() const = 0;
    // Set by the owner; called when the sound has stopped playing, by itself or by a stop.
    std::function<void()> beiEnde;
};

class TKlangGeraet {
public:
    // What is known of the output at the moment of asking: `offen` while it is being found
    // out (the sound server's handshake under way).
    enum class TAusgabe { keine, da, offen };

    virtual ~TKlangGeraet() = default;
    // Whether sound can be heard, at once and without waiting: a question that finds nothing
    // known begins to find out, answers `offen`, and beiAntwort follows. Asked before every
    // play that is not waited for, so it prints nothing and never starts a sound server.
    virtual TAusgabe ausgabe() = 0;
    // The same, but an answer still open is waited for, a short while at most (about 100 ms
    // once for each connection to a server); for the plays that are waited for anyway.
    virtual bool ausgabeDa() = 0;
    // A player for one WAVE resource (a resource path such as ":/sounds/tst.wav"). Asked
    // only while an output exists or may (its answer open); nullptr when the sound cannot
    // be loaded. A player asked to play while the answer is open sounds once an output
    // turns out to exist, and never if none does.
    virtual std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) = 0;

    // Set by the one owner; called on the thread that asked, with the answer to the last
    // question that ausgabe() left open: once for it, a little later, and never for an
    // answer that a newer question has overtaken.
    std::function<void(bool da)> beiAntwort;
};

// Knows no output. The services start with it, so nothing reaches a sound device unless
// the program or a test puts a real one in.
class TKeinKlangGeraet : public TKlangGeraet {
public:
    TAusgabe ausgabe() override { return TAusgabe::keine; }
    bool ausgabeDa() override { return false; }
    std::unique_ptr<TKlangSpieler> spieler(const QString&) override { return nullptr; }
};
