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
    virtual ~TKlangGeraet() = default;
    // Whether sound can be heard now. Asked before every play, so it is quick, prints
    // nothing and never starts a sound server.
    virtual bool ausgabeDa() = 0;
    // A player for one WAVE resource (a resource path such as ":/sounds/tst.wav"). Asked
    // only while an output exists; nullptr when the sound cannot be loaded.
    virtual std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) = 0;
};

// Knows no output. The services start with it, so nothing reaches a sound device unless
// the program or a test puts a real one in.
class TKeinKlangGeraet : public TKlangGeraet {
public:
    bool ausgabeDa() override { return false; }
    std::unique_ptr<TKlangSpieler> spieler(const QString&) override { return nullptr; }
};
