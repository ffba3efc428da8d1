#pragma once
// Wall-clock time as days since 30.12.1899 with the time of day in the fraction,
// the representation the clock and the best-times list compute with.
#include <optional>

using TDateTime = double;

class TUhr {
public:
    TDateTime Now() const;
    // Milliseconds that keep changing from run to run; seeds the random mode.
    unsigned int TickCount() const;

    // Tests freeze the clock at a chosen moment and move it on by hand.
    void festsetzen(TDateTime t) { FFest = t; }
    void freigeben() { FFest.reset(); }

private:
    std::optional<TDateTime> FFest;
};
