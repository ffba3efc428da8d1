#pragma once
// A program started for a measurement, in a fresh home and runtime folder of its own, and
// what the kernel knows of it: its memory, the libraries it has loaded, its CPU time.
#include <string>
#include <sys/types.h>
#include <vector>

class TProzess {
public:
    // umgebung: NAME=value pairs added to (or replacing) this process's environment.
    TProzess(const std::vector<std::string>& befehl, const std::vector<std::string>& umgebung);
    ~TProzess();
    TProzess(const TProzess&) = delete;
    TProzess& operator=(const TProzess&) = delete;

    bool laeuft();
    // Waits at most ms for the end; true once it has ended.
    bool abwarten(int ms);
    void abschiessen();

    pid_t pid() const { return FPid; }
    double rssMB() const;
    int bibliotheken() const;
    // CPU time of all its threads so far, in milliseconds.
    double cpuMs() const;

private:
    pid_t FPid = -1;
    bool FZuEnde = false;
    std::string FOrdner;
};

// A private PulseAudio server with a silent sink, for the close with sound; its address
// for PULSE_SERVER, or empty when none came up.
class TKlangDienst {
public:
    TKlangDienst();
    ~TKlangDienst();
    TKlangDienst(const TKlangDienst&) = delete;
    TKlangDienst& operator=(const TKlangDienst&) = delete;
    const std::string& adresse() const { return FAdresse; }

private:
    pid_t FPid = -1;
    std::string FOrdner, FAdresse;
};

double jetztMs();
void schlafenMs(double ms);
