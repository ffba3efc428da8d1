// The game's sounds, synthesised: a few oscillators, filters and envelopes each. Every
// sound fades in and out over a few milliseconds so that nothing clicks, and peaks below
// full scale.
#include "tools/Kunst.h"
#include "tools/Malen.h"

#include <numbers>

namespace kunst {
namespace {

constexpr double pi = std::numbers::pi;

struct TSpur {
    int rate;
    std::vector<double> s;
    TSpur(int r, int laengeMs) : rate(r), s(size_t(std::llround(double(r) * laengeMs / 1000.0))) {}
    double t(size_t i) const { return double(i) / rate; }
    double dauer() const { return double(s.size()) / rate; }
};

double rauschen(size_t i, std::uint32_t saat) {
    return 2 * zufallswert(int(i), 7, saat) - 1;
}

double huelle(double t, double angriff, double abfall) {
    if (t < 0) return 0;
    const double a = angriff > 0 ? std::min(1.0, t / angriff) : 1.0;
    return a * a * (3 - 2 * a) * std::exp(-t / abfall);
}

// Frequency gliding exponentially from f0 to f1 within `zeit`, then held.
double gleiten(double t, double f0, double f1, double zeit) {
    return f0 * std::pow(f1 / f0, std::min(1.0, t / zeit));
}

// Resonant band-pass (biquad, constant peak gain), centre free to move per sample.
struct TBandpass {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x, double f, double q, int rate) {
        const double w = 2 * pi * f / rate, al = std::sin(w) / (2 * q), a0 = 1 + al;
        const double y = (al * x - al * x2 - (-2 * std::cos(w)) * y1 - (1 - al) * y2) / a0;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

struct TTiefpass {
    double y = 0;
    double operator()(double x, double f, int rate) {
        const double a = 1 - std::exp(-2 * pi * f / rate);
        return y += a * (x - y);
    }
};

// A tone of harmonics, band-limited below the rate's Nyquist frequency.
double klang(double phase, double f, int rate, std::initializer_list<double> teile) {
    double v = 0;
    int k = 1;
    for (double a : teile) {
        if (k * f < 0.45 * rate) v += a * std::sin(k * phase);
        ++k;
    }
    return v;
}

// Fades, no offset, the peak at `spitzeDb` below full scale, rounded to 16 bits.
std::vector<qint16> fertig(TSpur& sp, double spitzeDb, double einMs, double ausMs) {
    // A gentle high-pass removes any offset left by the envelopes.
    double vorher = 0, y = 0;
    const double a = std::exp(-2 * pi * 25.0 / sp.rate);
    for (double& v : sp.s) {
        y = a * (y + v - vorher);
        vorher = v;
        v = y;
    }
    const size_t n = sp.s.size();
    const size_t ein = size_t(sp.rate * einMs / 1000), aus = size_t(sp.rate * ausMs / 1000);
    for (size_t i = 0; i < n; ++i) {
        double g = 1;
        if (i < ein) g *= 0.5 - 0.5 * std::cos(pi * (i + 0.5) / ein);
        if (n - 1 - i < aus) g *= 0.5 - 0.5 * std::cos(pi * (n - 1 - i + 0.5) / aus);
        sp.s[i] *= g;
    }
    double spitze = 0;
    for (double v : sp.s) spitze = std::max(spitze, std::abs(v));
    const double ziel = 32767.0 * std::pow(10.0, -spitzeDb / 20);
    std::vector<qint16> p(n);
    for (size_t i = 0; i < n; ++i)
        p[i] = qint16(std::clamp(std::lround(sp.s[i] / spitze * ziel), -32767L, 32767L));
    return p;
}

// "TST": a short dry tick.
std::vector<qint16> tst() {
    TSpur sp(11025, 37);
    TTiefpass lp;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        const double ton = (std::sin(2 * pi * 1850 * t) + 0.4 * std::sin(2 * pi * 2930 * t)) *
                           huelle(t, 0.0006, 0.0055);
        const double knack = lp(rauschen(i, 1), 3500, sp.rate) * huelle(t, 0.0003, 0.0018);
        sp.s[i] = ton + 0.8 * knack;
    }
    return fertig(sp, 6.0, 0.4, 6);
}

// "A1": a soft, low wooden drop.
std::vector<qint16> a1() {
    TSpur sp(22000, 31);
    TTiefpass lp;
    double ph = 0;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        ph += 2 * pi * gleiten(t, 280, 170, 0.02) / sp.rate;
        const double koerper = (std::sin(ph) + 0.25 * std::sin(2 * ph) * std::exp(-t / 0.004)) *
                               huelle(t, 0.0015, 0.009);
        const double anschlag = lp(rauschen(i, 2), 1400, sp.rate) * huelle(t, 0.0005, 0.003);
        sp.s[i] = koerper + 0.5 * anschlag;
    }
    return fertig(sp, 4.0, 1.0, 5);
}

// "DOWN": a quick rising blip as a piece is lifted.
std::vector<qint16> down() {
    TSpur sp(44100, 54);
    double ph = 0;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        ph += 2 * pi * gleiten(t, 420, 780, 0.04) / sp.rate;
        sp.s[i] = (std::sin(ph) + 0.15 * std::sin(2 * ph)) * huelle(t, 0.004, 0.02);
    }
    return fertig(sp, 6.0, 2, 8);
}

// "BUMP": a dull thud with a small rebound.
std::vector<qint16> bump() {
    TSpur sp(11025, 306);
    TTiefpass lp1, lp2;
    double ph1 = 0, ph2 = 0;
    const double zurueck = 0.125;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        ph1 += 2 * pi * gleiten(t, 120, 55, 0.08) / sp.rate;
        ph2 += 2 * pi * gleiten(std::max(0.0, t - zurueck), 105, 60, 0.05) / sp.rate;
        const double stoss = lp1(lp2(rauschen(i, 3), 500, sp.rate), 500, sp.rate);
        double v = std::sin(ph1) * huelle(t, 0.002, 0.06) + 1.6 * stoss * huelle(t, 0.001, 0.014);
        v += 0.32 * std::sin(ph2) * huelle(t - zurueck, 0.002, 0.04);
        // A little saturation gives small speakers overtones to play.
        sp.s[i] = std::tanh(1.8 * v);
    }
    return fertig(sp, 3.0, 1, 20);
}

// "POW": a pop that drops in pitch, with a short sparkle after it.
std::vector<qint16> pow_() {
    TSpur sp(22050, 164);
    TBandpass bp, funkeln;
    double ph = 0;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        ph += 2 * pi * gleiten(t, 1150, 200, 0.045) / sp.rate;
        const double plopp = std::sin(ph) * huelle(t, 0.0008, 0.035);
        const double knall = bp(rauschen(i, 4), 1500, 0.9, sp.rate) * huelle(t, 0.0004, 0.005);
        const double glitzer =
            funkeln(rauschen(i, 5), 5200, 3.0, sp.rate) * huelle(t - 0.02, 0.01, 0.045);
        sp.s[i] = plopp + 1.4 * knall + 0.6 * glitzer;
    }
    return fertig(sp, 3.0, 0.5, 25);
}

// A struck bell-like note starting at `start`.
double glocke(double t, double start, double f, double abfall, int rate) {
    const double u = t - start;
    if (u < 0) return 0;
    const double ph = 2 * pi * f * u;
    return klang(ph, f, rate, {1.0, 0.32, 0.14, 0.05}) * huelle(u, 0.002, abfall);
}

// "JOKER": four notes running up.
std::vector<qint16> joker() {
    TSpur sp(11025, 199);
    const double noten[] = {659.3, 784.0, 1046.5, 1318.5};
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        double v = 0;
        for (int k = 0; k < 4; ++k) v += glocke(t, 0.042 * k, noten[k], 0.07, sp.rate);
        sp.s[i] = v;
    }
    return fertig(sp, 4.0, 0.5, 30);
}

// "OK": two bright notes, up a fourth.
std::vector<qint16> ok() {
    TSpur sp(11025, 125);
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        sp.s[i] = glocke(t, 0, 784.0, 0.05, sp.rate) + glocke(t, 0.05, 1046.5, 0.06, sp.rate);
    }
    return fertig(sp, 4.0, 0.5, 20);
}

// "ENDEX": a soft chime falling a fourth, settling the question.
std::vector<qint16> endex() {
    TSpur sp(11025, 433);
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        sp.s[i] = glocke(t, 0, 1046.5, 0.11, sp.rate) + 0.9 * glocke(t, 0.12, 784.0, 0.16, sp.rate);
    }
    return fertig(sp, 5.0, 0.5, 60);
}

// "ERROR": a buzz that sinks and dies away.
std::vector<qint16> error() {
    TSpur sp(11025, 451);
    TTiefpass lp;
    double ph = 0;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        const double f = 300 * std::pow(140.0 / 300, t / sp.dauer());
        ph += 2 * pi * f / sp.rate;
        // Band-limited sawtooth.
        double saege = 0;
        for (int k = 1; k * f < 4800; ++k) saege += std::sin(k * ph) / k;
        const double zittern = 0.75 + 0.25 * std::sin(2 * pi * 14 * t);
        const double h = std::min(1.0, t / 0.006) * (1 - glatt(sp.dauer() - 0.12, sp.dauer(), t));
        sp.s[i] = lp(saege, 2400, sp.rate) * zittern * h;
    }
    return fertig(sp, 5.0, 1, 20);
}

// A brass-like note: harmonics that brighten after the attack, vibrato on long notes.
double blech(double t, double start, double ende, double f, int rate) {
    const double u = t - start;
    if (u < 0 || t > ende + 0.06) return 0;
    // Vibrato of 0.4 % at 5.5 Hz, integrated into the phase.
    const double vib = 0.004 * f / 5.5 * (1 - std::cos(2 * pi * 5.5 * u)) * glatt(0.15, 0.3, u);
    const double ph = 2 * pi * f * u + vib;
    const double hell = glatt(0.0, 0.05, u);
    const double v = klang(ph, f, rate,
                           {1.0, 0.55 + 0.15 * hell, 0.25 + 0.25 * hell, 0.12 + 0.2 * hell,
                            0.1 * hell, 0.06 * hell, 0.04 * hell});
    const double an = glatt(0.0, 0.018, u);
    const double ab = t <= ende ? 1.0 : 1 - glatt(ende, ende + 0.06, t);
    return v * an * ab * (0.85 + 0.15 * std::exp(-u / 0.08));
}

// "ENDE": a small fanfare: a rising call, a held top note, a closing chord.
std::vector<qint16> ende() {
    TSpur sp(11025, 1783);
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    struct Note {
        double start, ende, f, laut;
    };
    const Note noten[] = {{0.00, 0.12, c5, 1.0},  {0.14, 0.26, e5, 1.0}, {0.28, 0.40, g5, 1.0},
                          {0.42, 0.86, c6, 1.0},  {0.90, 1.02, g5, 0.9}, {1.06, 1.72, c6, 0.6},
                          {1.06, 1.72, g5, 0.32}, {1.06, 1.72, e5, 0.3}, {1.06, 1.72, c5, 0.36}};
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i);
        double v = 0;
        for (const Note& n : noten) v += n.laut * blech(t, n.start, n.ende, n.f, sp.rate);
        sp.s[i] = v * (1 - 0.6 * glatt(1.2, 1.78, t));
    }
    return fertig(sp, 3.0, 2, 40);
}

// "AUS": a breath of air rising and falling, for the window sliding in or out.
std::vector<qint16> aus() {
    TSpur sp(44100, 293);
    TBandpass bp1, bp2;
    double ph = 0;
    for (size_t i = 0; i < sp.s.size(); ++i) {
        const double t = sp.t(i), u = t / sp.dauer();
        const double buckel = std::pow(std::sin(pi * std::pow(u, 0.8)), 2);
        const double mitte = 500 + 1900 * std::sin(pi * std::pow(u, 0.7));
        const double luft = bp1(rauschen(i, 6), mitte, 1.3, sp.rate) +
                            0.5 * bp2(rauschen(i, 8), mitte * 2.1, 2.0, sp.rate);
        ph += 2 * pi * (300 + 320 * u) / sp.rate;
        sp.s[i] = (luft + 0.12 * std::sin(ph)) * buckel;
    }
    return fertig(sp, 6.0, 3, 15);
}

TKlang als(const char* name, int rate, std::vector<qint16> p) {
    return TKlang{QString::fromLatin1(name), rate, std::move(p)};
}

} // namespace

std::vector<TKlang> klaenge() {
    return {
        als("A1", 22000, a1()),       als("AUS", 44100, aus()),     als("BUMP", 11025, bump()),
        als("DOWN", 44100, down()),   als("ENDE", 11025, ende()),   als("ENDEX", 11025, endex()),
        als("ERROR", 11025, error()), als("JOKER", 11025, joker()), als("OK", 11025, ok()),
        als("POW", 22050, pow_()),    als("TST", 11025, tst())};
}

} // namespace kunst
