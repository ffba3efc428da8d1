#include "platform/desktop/SystemKlang.h"

#include "platform/dienste/WaveKopf.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <cstdint>
#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

// The thread libpulse runs on and the connection to the server. Everything below that
// touches either holds the thread's lock; libpulse calls back with the lock held.
struct TSystemKlang::TVerbindung {
    pa_threaded_mainloop* schleife = nullptr;
    pa_context* kontext = nullptr;
    bool gewartet = false; // the handshake of this connection has been waited for

    TVerbindung() {
        schleife = pa_threaded_mainloop_new();
        if (schleife && pa_threaded_mainloop_start(schleife) < 0) {
            pa_threaded_mainloop_free(schleife);
            schleife = nullptr;
        }
    }
    ~TVerbindung() {
        if (!schleife) return;
        pa_threaded_mainloop_lock(schleife);
        trennen();
        pa_threaded_mainloop_unlock(schleife);
        pa_threaded_mainloop_stop(schleife);
        pa_threaded_mainloop_free(schleife);
    }
    TVerbindung(const TVerbindung&) = delete;
    TVerbindung& operator=(const TVerbindung&) = delete;

    void trennen() {
        if (!kontext) return;
        pa_context_set_state_callback(kontext, nullptr, nullptr);
        pa_context_disconnect(kontext);
        pa_context_unref(kontext);
        kontext = nullptr;
    }

    bool bereit() const { return kontext && pa_context_get_state(kontext) == PA_CONTEXT_READY; }

    // A new connection, its handshake left to libpulse's thread; the lock is held.
    void anfangen() {
        gewartet = false;
        kontext = pa_context_new(pa_threaded_mainloop_get_api(schleife), "Zelvor");
        if (!kontext) return;
        pa_context_set_state_callback(
            kontext,
            [](pa_context*, void* s) {
                pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(s), 0);
            },
            schleife);
        if (pa_context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) trennen();
    }

    // The handshake of the connection under way, waited for at most geduldMs; the lock is
    // held.
    void abwarten(int geduldMs) {
        // Once per connection: one still shaking hands after that is left to a later
        // question.
        if (!kontext || gewartet) return;
        gewartet = true;
        // A server that takes the connection but never answers must not hold the game: a
        // timer on libpulse's thread wakes the wait when the patience is up.
        bool abgelaufen = false;
        struct TWecker {
            pa_threaded_mainloop* schleife;
            bool* abgelaufen;
        } wecker{schleife, &abgelaufen};
        pa_time_event* uhr = pa_context_rttime_new(
            kontext, pa_rtclock_now() + pa_usec_t(geduldMs) * 1000,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* w) {
                auto* we = static_cast<TWecker*>(w);
                *we->abgelaufen = true;
                pa_threaded_mainloop_signal(we->schleife, 0);
            },
            &wecker);
        for (;;) {
            const pa_context_state_t s = pa_context_get_state(kontext);
            if (s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s) || abgelaufen || !uhr) break;
            pa_threaded_mainloop_wait(schleife);
        }
        if (uhr) pa_threaded_mainloop_get_api(schleife)->time_free(uhr);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(kontext))) trennen();
    }
};

namespace {

class TSperre {
public:
    explicit TSperre(pa_threaded_mainloop* s) : FSchleife(s) { pa_threaded_mainloop_lock(s); }
    ~TSperre() { pa_threaded_mainloop_unlock(FSchleife); }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    pa_threaded_mainloop* FSchleife;
};

// One sound. Each play is a stream of its own that gets the whole sound at once; the
// server then plays it to its end without us. A stop, or the next play, ends the stream.
class TStromSpieler : public TKlangSpieler {
public:
    TStromSpieler(std::shared_ptr<TSystemKlang::TVerbindung> v, const pa_sample_spec& art,
                  QByteArray proben)
        : FV(std::move(v)), FArt(art), FProben(std::move(proben)) {}
    ~TStromSpieler() override {
        TSperre sperre(FV->schleife);
        schliessen();
    }

    void spielen() override {
        TSperre sperre(FV->schleife);
        schliessen();
        if (!FV->bereit()) return;
        FStrom = pa_stream_new(FV->kontext, "Zelvor", &FArt, nullptr);
        if (!FStrom) return;
        pa_stream_set_state_callback(FStrom, &TStromSpieler::zustand, this);
        // Room for the whole sound, so it is handed over in one piece and starts as soon
        // as it is there.
        pa_buffer_attr puffer;
        puffer.maxlength = std::uint32_t(-1);
        puffer.tlength = std::uint32_t(FProben.size());
        puffer.prebuf = std::uint32_t(-1);
        puffer.minreq = std::uint32_t(-1);
        puffer.fragsize = std::uint32_t(-1);
        if (pa_stream_connect_playback(FStrom, nullptr, &puffer, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0)
            schliessen();
    }

    void stoppen() override {
        {
            TSperre sperre(FV->schleife);
            if (!FStrom) return;
            schliessen();
        }
        // A copy: the handler may replace itself.
        if (auto h = beiEnde) h();
    }

    bool bereit() const override { return !FProben.isEmpty(); }

private:
    // Without a word to the owner; the lock is held.
    void schliessen() {
        if (!FStrom) return;
        pa_stream_set_state_callback(FStrom, nullptr, nullptr);
        pa_stream_disconnect(FStrom);
        pa_stream_unref(FStrom);
        FStrom = nullptr;
    }

    // On libpulse's thread, the lock held.
    static void zustand(pa_stream* s, void* u) {
        auto* p = static_cast<TStromSpieler*>(u);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY: {
            // Copied by libpulse: the sound stays ours.
            pa_stream_write(s, p->FProben.constData(), std::size_t(p->FProben.size()), nullptr, 0,
                            PA_SEEK_RELATIVE);
            // However much the server asked to hold before it starts, it starts now.
            if (pa_operation* o = pa_stream_trigger(s, nullptr, nullptr)) pa_operation_unref(o);
            break;
        }
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // The server has gone: the owner hears of it on its own thread. The messenger
            // goes with the player, and a message it has not delivered by then goes with it.
            QMetaObject::invokeMethod(
                &p->FBote,
                [p] {
                    if (auto h = p->beiEnde) h();
                },
                Qt::QueuedConnection);
            break;
        default: break;
        }
    }

    std::shared_ptr<TSystemKlang::TVerbindung> FV;
    pa_sample_spec FArt;
    QByteArray FProben;
    pa_stream* FStrom = nullptr;
    QObject FBote;
};

} // namespace

TSystemKlang::TSystemKlang() : FVerbindung(std::make_shared<TVerbindung>()) {
    // The handshake runs on libpulse's thread while the windows are made; the first
    // question finds it done.
    TVerbindung& v = *FVerbindung;
    if (!v.schleife) return;
    TSperre sperre(v.schleife);
    v.anfangen();
}

TSystemKlang::~TSystemKlang() = default;

bool TSystemKlang::ausgabeDa() {
    TVerbindung& v = *FVerbindung;
    if (!v.schleife) return false;
    TSperre sperre(v.schleife);
    if (v.kontext && !PA_CONTEXT_IS_GOOD(pa_context_get_state(v.kontext))) v.trennen();
    if (!v.kontext) v.anfangen();
    v.abwarten(100);
    return v.bereit();
}

std::unique_ptr<TKlangSpieler> TSystemKlang::spieler(const QString& quelle) {
    if (!FVerbindung->schleife) return nullptr;
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray datei = f.readAll();
    const TWaveKopf k = waveKopf(datei);
    if (!k.gueltig || k.format != 1 || k.bits != 16 || k.kanaele < 1 || k.kanaele > 8 ||
        k.rate <= 0)
        return nullptr;
    pa_sample_spec art;
    art.format = PA_SAMPLE_S16LE;
    art.rate = std::uint32_t(k.rate);
    art.channels = std::uint8_t(k.kanaele);
    QByteArray proben = datei.mid(k.datenAnfang, k.datenBytes);
    // Whole frames only: libpulse refuses a write that ends inside one.
    proben.truncate(proben.size() - proben.size() % (2 * k.kanaele));
    if (proben.isEmpty()) return nullptr;
    return std::make_unique<TStromSpieler>(FVerbindung, art, std::move(proben));
}
