#pragma once
// Where the game's sounds go: the real audio output, or a recorder in tests.
#include <QString>

class TKlangAusgabe {
public:
    virtual ~TKlangAusgabe() = default;
    // Plays the sound resource of that (lower-case) name, replacing any sound still playing.
    // Synchronous play returns when the sound has ended.
    virtual void spielen(const QString& name, bool synchron) = 0;
    // Stops whatever plays.
    virtual void stoppen() = 0;
};

// Plays nothing; for a program that has no audio at all.
class TStilleAusgabe : public TKlangAusgabe {
public:
    void spielen(const QString&, bool) override {}
    void stoppen() override {}
};
