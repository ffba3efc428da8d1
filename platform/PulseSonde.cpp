/*
 * Finds out whether a sound server answers by driving a PulseAudio context on a main loop of its
 * own, which turns only during a call of erreichbar. The context is kept between questions. A
 * failed one is dropped and replaced within the same call; one still in its handshake stays and is
 * carried on by the next question.
 */
#include "platform/PulseSonde.h"

#include <QElapsedTimer>
#include <pulse/context.h>
#include <pulse/mainloop.h>

TPulseSonde::TPulseSonde() : FSchleife(pa_mainloop_new()) {}

TPulseSonde::~TPulseSonde() {
    // The context works on the loop's API, so it goes before the loop is freed.
    trennen();
    if (FSchleife) pa_mainloop_free(FSchleife);
}

void TPulseSonde::trennen() {
    if (!FKontext) return;
    pa_context_disconnect(FKontext);
    pa_context_unref(FKontext);
    FKontext = nullptr;
}

// Handles what has arrived, waiting for more at most that long.
void TPulseSonde::abarbeiten(int hoechstensMs) {
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        const pa_context_state_t s = pa_context_get_state(FKontext);
        if (s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s)) return;
        const qint64 rest = hoechstensMs - uhr.elapsed();
        if (rest <= 0) return;
        // pa_mainloop_prepare counts in microseconds: 100 ms left become 100000.
        if (pa_mainloop_prepare(FSchleife, int(rest * 1000)) < 0 ||
            pa_mainloop_poll(FSchleife) < 0 || pa_mainloop_dispatch(FSchleife) < 0)
            return;
    }
}

void TPulseSonde::verbinden(int geduldMs) {
    FKontext = pa_context_new(pa_mainloop_get_api(FSchleife), "Zelvor");
    if (!FKontext) return;
    if (pa_context_connect(FKontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        trennen();
        return;
    }
    abarbeiten(geduldMs);
}

bool TPulseSonde::erreichbar(int geduldMs) {
    if (!FSchleife) return false;
    if (FKontext) {
        // Without waiting: a connection the server has closed is noticed here.
        while (pa_mainloop_iterate(FSchleife, 0, nullptr) > 0) {}
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(FKontext))) trennen();
    }
    // Only a new connection is waited for; one kept from before has just been served without
    // waiting.
    if (!FKontext) verbinden(geduldMs);
    return FKontext && pa_context_get_state(FKontext) == PA_CONTEXT_READY;
}
