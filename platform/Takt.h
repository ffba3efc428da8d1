#pragma once
// Every fixed wait of the game goes through here, so tests can pace them to zero.
class TTakt {
public:
    // 1 in the program; tests set 0 so that waits take no time.
    double faktor = 1.0;

    // A plain pause: nothing else runs meanwhile.
    void schlafen(int ms) const;
    // A pause during which pending events keep being handled.
    void warten(int ms) const;
    // Handle the events that are pending now, once.
    void ereignisse() const;
};
