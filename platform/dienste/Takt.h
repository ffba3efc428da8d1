#pragma once
// Every fixed wait of the game goes through here, so tests can pace them to zero, and each
// is written into the run's record of waits.
#include "platform/dienste/Zeitleiste.h"

#include <functional>

class TTakt {
public:
    explicit TTakt(TZeitleiste& leiste) : zeitleiste(leiste) {}

    // 1 in the program; tests set 0 so that waits take no time.
    double faktor = 1.0;
    TZeitleiste& zeitleiste;

    // A plain pause: nothing else runs meanwhile.
    void schlafen(int ms) const;
    // A pause during which pending events keep being handled.
    void warten(int ms) const;
    // Handle the events that are pending now, once.
    void ereignisse() const;
    // Handle events until fertig says so. was names the wait in the record. Paced to zero,
    // nothing blocks: a wait that nothing ends gives up after many rounds, so that a test
    // fails instead of hanging.
    void warteBis(const QString& was, const std::function<bool()>& fertig) const;

    // Rounds after which a wait paced to zero gives up.
    static constexpr int hoechstRunden = 100000;
};
