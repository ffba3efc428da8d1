#include "platform/desktop/SystemKlang.h"

#include "platform/dienste/WaveKopf.h"

#include <QByteArray>
#include <QFile>
#include <condition_variable>
#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <set>
#include <string>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// libpulse's calls, looked up when the sound thread starts rather than linked into the
// program.
struct TPulse {
#define ZELVOR_PA_ALLE                                                                             \
    ZELVOR_PA(mainloop_new)                                                                        \
    ZELVOR_PA(mainloop_free)                                                                       \
    ZELVOR_PA(mainloop_get_api)                                                                    \
    ZELVOR_PA(mainloop_run)                                                                        \
    ZELVOR_PA(mainloop_quit)                                                                       \
    ZELVOR_PA(context_new)                                                                         \
    ZELVOR_PA(context_set_state_callback)                                                          \
    ZELVOR_PA(context_connect)                                                                     \
    ZELVOR_PA(context_disconnect)                                                                  \
    ZELVOR_PA(context_unref)                                                                       \
    ZELVOR_PA(context_get_state)                                                                   \
    ZELVOR_PA(context_rttime_new)                                                                  \
    ZELVOR_PA(rtclock_now)                                                                         \
    ZELVOR_PA(stream_new)                                                                          \
    ZELVOR_PA(stream_set_state_callback)                                                           \
    ZELVOR_PA(stream_connect_playback)                                                             \
    ZELVOR_PA(stream_disconnect)                                                                   \
    ZELVOR_PA(stream_unref)                                                                        \
    ZELVOR_PA(stream_get_state)                                                                    \
    ZELVOR_PA(stream_write)                                                                        \
    ZELVOR_PA(stream_trigger)                                                                      \
    ZELVOR_PA(operation_unref)
#define ZELVOR_PA(name) decltype(&::pa_##name) name = nullptr;
    ZELVOR_PA_ALLE
#undef ZELVOR_PA

    // False when the library or one of its calls is missing.
    bool laden(const char* datei) {
        // Never closed: what it keeps for the process lives to the end.
        void* bibliothek = dlopen(datei, RTLD_LAZY | RTLD_LOCAL);
        if (!bibliothek) return false;
        bool alle = true;
#define ZELVOR_PA(name)                                                                            \
    name = reinterpret_cast<decltype(name)>(dlsym(bibliothek, "pa_" #name));                       \
    alle = alle && name;
        ZELVOR_PA_ALLE
#undef ZELVOR_PA
        return alle;
    }
#undef ZELVOR_PA_ALLE
};

// How long a connection's handshake is waited for before its question is answered "none";
// a server that takes the connection but never answers must not hold a play that waits.
constexpr pa_usec_t geduldUs = 100 * 1000;

class TStromSpieler;

// One sound on the sound thread's side: the samples and the stream that plays them.
struct TStrom {
    TSystemKlang::TFaden* faden = nullptr;
    pa_sample_spec art;
    QByteArray proben;
    pa_stream* strom = nullptr; // the sound thread's
    int nummer = 0;             // the play the stream belongs to; the sound thread's
    // The window thread's player, told of the stream's end; null once it is gone. Guarded by
    // the thread's lock.
    TStromSpieler* spieler = nullptr;
};

} // namespace

// The sound thread and what the window thread hands to it. The members up to `ende` are
// guarded by `sperre`; the rest is the sound thread's once it runs.
struct TSystemKlang::TFaden {
    enum class TVerbindung { keine, unterwegs, bereit };

    // melden(nummer, da): delivers the answer for that connection to the window thread.
    TFaden(const char* datei, std::function<void(int, bool)> melden)
        : bibliothek(datei), melden(std::move(melden)),
          wecker(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        stumm = wecker < 0;
    }
    ~TFaden() {
        if (wecker >= 0) ::close(wecker);
    }
    TFaden(const TFaden&) = delete;
    TFaden& operator=(const TFaden&) = delete;

    std::mutex sperre;
    std::condition_variable beantwortet;
    TVerbindung verbindung = TVerbindung::keine;
    bool geduldig = false; // the answer for the connection under way is still to come
    bool stumm = false;    // no library, or no thread for it: nothing is ever heard
    int nummer = 0;        // of the latest connection, counted on the window thread
    std::vector<std::function<void()>> auftraege;
    bool ende = false;

    const std::string bibliothek;
    const std::function<void(int, bool)> melden;
    const int wecker; // wakes the sound thread for its jobs
    std::thread faden;
    TPulse pa;
    pa_mainloop* schleife = nullptr;
    pa_context* kontext = nullptr;
    pa_time_event* uhr = nullptr;               // the patience for the handshake under way
    std::set<std::shared_ptr<TStrom>> stroeme;  // those with a stream
    std::set<std::shared_ptr<TStrom>> wartende; // played while the handshake was under way

    // --- The window thread's side.

    // What is known of the output; a connection is begun where none is under way. The lock
    // is held.
    TAusgabe fragen() {
        if (!stumm && verbindung == TVerbindung::keine) {
            verbindung = TVerbindung::unterwegs;
            geduldig = true;
            ++nummer;
            if (faden.joinable()) {
                auftraege.push_back([this] { verbinden(); });
                wecken();
            } else {
                try {
                    faden = std::thread([this] { laufen(); });
                } catch (const std::system_error&) {
                    stumm = true;
                    verbindung = TVerbindung::keine;
                    geduldig = false;
                }
            }
        }
        if (verbindung == TVerbindung::bereit) return TAusgabe::da;
        return geduldig ? TAusgabe::offen : TAusgabe::keine;
    }

    void auftrag(std::function<void()> a) {
        {
            std::lock_guard<std::mutex> l(sperre);
            if (stumm || ende) return;
            auftraege.push_back(std::move(a));
        }
        wecken();
    }

    void wecken() const {
        const std::uint64_t eins = 1;
        [[maybe_unused]] const auto n = ::write(wecker, &eins, sizeof eins);
    }

    // Ends the sound thread once it has done the jobs handed to it.
    void beenden() {
        {
            std::lock_guard<std::mutex> l(sperre);
            ende = true;
        }
        wecken();
        if (faden.joinable()) faden.join();
    }

    // --- The sound thread's side.

    void laufen() {
        if (pa.laden(bibliothek.c_str()) && (schleife = pa.mainloop_new())) {
            pa_mainloop_api* api = pa.mainloop_get_api(schleife);
            if (pa_io_event* io = api->io_new(api, wecker, PA_IO_EVENT_INPUT, &geweckt, this)) {
                verbinden();
                pa.mainloop_run(schleife, nullptr);
                api->io_free(io);
            }
            for (const std::shared_ptr<TStrom>& s : std::set(stroeme)) schliessen(s);
            wartende.clear();
            trennen();
            pa.mainloop_free(schleife);
        }
        std::vector<std::function<void()>> liegengeblieben;
        std::lock_guard<std::mutex> l(sperre);
        stumm = true;
        verbindung = TVerbindung::keine;
        if (geduldig) antworten();
        liegengeblieben.swap(auftraege);
    }

    static void geweckt(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* u) {
        auto* f = static_cast<TFaden*>(u);
        std::uint64_t n;
        [[maybe_unused]] const auto gelesen = ::read(fd, &n, sizeof n);
        std::vector<std::function<void()>> jetzt;
        bool aufhoeren;
        {
            std::lock_guard<std::mutex> l(f->sperre);
            jetzt.swap(f->auftraege);
            aufhoeren = f->ende;
        }
        for (const auto& a : jetzt) a();
        if (aufhoeren) f->pa.mainloop_quit(f->schleife, 0);
    }

    // The answer for the connection under way; the lock is held.
    void antworten() {
        geduldig = false;
        beantwortet.notify_all();
        melden(nummer, verbindung == TVerbindung::bereit);
    }

    void festhalten(TVerbindung v) {
        uhrAbstellen();
        {
            std::lock_guard<std::mutex> l(sperre);
            verbindung = v;
            if (geduldig) antworten();
        }
        // What was played while the answer was open sounds now, or never.
        for (const std::shared_ptr<TStrom>& s : std::exchange(wartende, {}))
            if (v == TVerbindung::bereit) abspielen(s, s->nummer);
    }

    void uhrAbstellen() {
        if (!uhr) return;
        pa.mainloop_get_api(schleife)->time_free(uhr);
        uhr = nullptr;
    }

    // A new connection, its handshake left to the loop.
    void verbinden() {
        trennen();
        kontext = pa.context_new(pa.mainloop_get_api(schleife), "Zelvor");
        if (kontext) {
            pa.context_set_state_callback(kontext, &TFaden::zustand, this);
            // A failure here has been told through the state already.
            if (pa.context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
                trennen();
        }
        if (!kontext) {
            festhalten(TVerbindung::keine);
            return;
        }
        uhr = pa.context_rttime_new(
            kontext, pa.rtclock_now() + geduldUs,
            [](pa_mainloop_api* api, pa_time_event* e, const struct timeval*, void* u) {
                auto* f = static_cast<TFaden*>(u);
                api->time_free(e);
                f->uhr = nullptr;
                f->geduldEnde();
            },
            this);
        if (!uhr) geduldEnde();
    }

    // The handshake has taken too long for its question, which is answered "none"; the
    // connection stays, and a later question finds it ready.
    void geduldEnde() {
        {
            std::lock_guard<std::mutex> l(sperre);
            if (geduldig) antworten();
        }
        wartende.clear();
    }

    // Its state is read, never its end acted on here: libpulse may tell a failure from
    // inside pa_context_connect.
    static void zustand(pa_context* k, void* u) {
        auto* f = static_cast<TFaden*>(u);
        const pa_context_state_t s = f->pa.context_get_state(k);
        if (s == PA_CONTEXT_READY)
            f->festhalten(TVerbindung::bereit);
        else if (!PA_CONTEXT_IS_GOOD(s))
            f->festhalten(TVerbindung::keine);
    }

    void trennen() {
        uhrAbstellen();
        if (!kontext) return;
        pa.context_set_state_callback(kontext, nullptr, nullptr);
        pa.context_disconnect(kontext);
        pa.context_unref(kontext);
        kontext = nullptr;
    }

    bool bereit() const { return kontext && pa.context_get_state(kontext) == PA_CONTEXT_READY; }

    // Each play is a stream of its own that gets the whole sound at once; the server then
    // plays it to its end without us. A stop, or the next play, ends the stream.
    // One asked for while the handshake is under way is held until its answer, and plays
    // then if there is an output.
    void abspielen(const std::shared_ptr<TStrom>& s, int nummer) {
        schliessen(s);
        s->nummer = nummer;
        if (!bereit()) {
            std::lock_guard<std::mutex> l(sperre);
            if (geduldig) wartende.insert(s);
            return;
        }
        s->strom = pa.stream_new(kontext, "Zelvor", &s->art, nullptr);
        if (!s->strom) return;
        stroeme.insert(s);
        pa.stream_set_state_callback(s->strom, &TFaden::stromZustand, s.get());
        // Room for the whole sound, so it is handed over in one piece and starts as soon as
        // it is there.
        pa_buffer_attr puffer;
        puffer.maxlength = std::uint32_t(-1);
        puffer.tlength = std::uint32_t(s->proben.size());
        puffer.prebuf = std::uint32_t(-1);
        puffer.minreq = std::uint32_t(-1);
        puffer.fragsize = std::uint32_t(-1);
        if (pa.stream_connect_playback(s->strom, nullptr, &puffer, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0)
            schliessen(s);
    }

    void schliessen(const std::shared_ptr<TStrom>& s) {
        wartende.erase(s);
        if (!s->strom) return;
        pa.stream_set_state_callback(s->strom, nullptr, nullptr);
        pa.stream_disconnect(s->strom);
        pa.stream_unref(s->strom);
        s->strom = nullptr;
        stroeme.erase(s);
    }

    static void stromZustand(pa_stream* p, void* u);
};

namespace {

class TStromSpieler : public TKlangSpieler {
public:
    TStromSpieler(std::shared_ptr<TSystemKlang::TFaden> f, const pa_sample_spec& art,
                  QByteArray proben)
        : FF(std::move(f)), FS(std::make_shared<TStrom>()) {
        FS->faden = FF.get();
        FS->art = art;
        FS->proben = std::move(proben);
        FS->spieler = this;
    }
    ~TStromSpieler() override {
        {
            std::lock_guard<std::mutex> l(FF->sperre);
            FS->spieler = nullptr;
        }
        FF->auftrag([f = FF.get(), s = FS] { f->schliessen(s); });
    }

    void spielen() override {
        FLaeuft = true;
        FF->auftrag([f = FF.get(), s = FS, n = ++FNummer] { f->abspielen(s, n); });
    }

    void stoppen() override {
        if (!FLaeuft) return;
        FLaeuft = false;
        FF->auftrag([f = FF.get(), s = FS] { f->schliessen(s); });
        // A copy: the handler may replace itself.
        if (auto h = beiEnde) h();
    }

    bool bereit() const override { return !FS->proben.isEmpty(); }

    // From the sound thread, the thread's lock held: the stream of that play has ended
    // without us. The message goes with the player if it has not been delivered by then.
    void endeMelden(int nummer) {
        QMetaObject::invokeMethod(
            &FBote,
            [this, nummer] {
                if (nummer != FNummer || !FLaeuft) return;
                FLaeuft = false;
                if (auto h = beiEnde) h();
            },
            Qt::QueuedConnection);
    }

private:
    QObject FBote;
    std::shared_ptr<TSystemKlang::TFaden> FF;
    std::shared_ptr<TStrom> FS;
    int FNummer = 0; // of the latest play
    bool FLaeuft = false;
};

} // namespace

void TSystemKlang::TFaden::stromZustand(pa_stream* p, void* u) {
    auto* s = static_cast<TStrom*>(u);
    TFaden* f = s->faden;
    switch (f->pa.stream_get_state(p)) {
    case PA_STREAM_READY: {
        // Copied by libpulse: the sound stays ours.
        f->pa.stream_write(p, s->proben.constData(), std::size_t(s->proben.size()), nullptr, 0,
                           PA_SEEK_RELATIVE);
        // However much the server asked to hold before it starts, it starts now.
        if (pa_operation* o = f->pa.stream_trigger(p, nullptr, nullptr)) f->pa.operation_unref(o);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: {
        // The server has gone: the player hears of it on its own thread.
        std::lock_guard<std::mutex> l(f->sperre);
        if (s->spieler) s->spieler->endeMelden(s->nummer);
        break;
    }
    default: break;
    }
}

TSystemKlang::TSystemKlang(const char* bibliothek)
    : FFaden(std::make_shared<TFaden>(bibliothek, [this](int nummer, bool da) {
          // From the sound thread, which ends before this goes.
          QMetaObject::invokeMethod(
              &FBote,
              [this, nummer, da] {
                  {
                      std::lock_guard<std::mutex> l(FFaden->sperre);
                      if (nummer != FFaden->nummer) return;
                  }
                  if (auto h = beiAntwort) h(da);
              },
              Qt::QueuedConnection);
      })) {}

TSystemKlang::~TSystemKlang() {
    FFaden->beenden();
}

TKlangGeraet::TAusgabe TSystemKlang::ausgabe() {
    std::lock_guard<std::mutex> l(FFaden->sperre);
    return FFaden->fragen();
}

bool TSystemKlang::ausgabeDa() {
    TFaden& f = *FFaden;
    std::unique_lock<std::mutex> l(f.sperre);
    f.fragen();
    f.beantwortet.wait(l, [&f] { return !f.geduldig; });
    return f.verbindung == TFaden::TVerbindung::bereit;
}

std::unique_ptr<TKlangSpieler> TSystemKlang::spieler(const QString& quelle) {
    {
        std::lock_guard<std::mutex> l(FFaden->sperre);
        if (FFaden->stumm) return nullptr;
    }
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
    return std::make_unique<TStromSpieler>(FFaden, art, std::move(proben));
}
