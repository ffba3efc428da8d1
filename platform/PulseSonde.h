#pragma once
// Whether a sound server speaking PulseAudio's protocol (PulseAudio itself, or PipeWire in
// its place) answers, asked without Qt. Qt's own audio engine connects once, at its first
// use: when nothing answers then, it prints a warning and never tries again, so the game
// asks here first and wakes Qt's engine only once a server is there.
//
// One connection of our own is kept open; a server that goes away shows as that connection
// failing, and the next question tries anew. It never starts a server.
struct pa_context;
struct pa_mainloop;

class TPulseSonde {
public:
    TPulseSonde();
    ~TPulseSonde();
    TPulseSonde(const TPulseSonde&) = delete;
    TPulseSonde& operator=(const TPulseSonde&) = delete;

    // Waits at most `geduldMs` for a new connection's handshake; a server that is slower
    // is found by a later question.
    bool erreichbar(int geduldMs = 100);

private:
    void verbinden(int geduldMs);
    void trennen();
    void abarbeiten(int hoechstensMs);

    pa_mainloop* FSchleife = nullptr;
    pa_context* FKontext = nullptr;
};
