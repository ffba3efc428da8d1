#include "support/Hoeren.h"

#include "platform/dienste/WaveKopf.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>

namespace hoeren {

TSpur ausRoh(const QByteArray& s16le, int rate) {
    TSpur s{rate, {}};
    s.proben.resize(size_t(s16le.size() / 2));
    for (size_t i = 0; i < s.proben.size(); ++i)
        s.proben[i] = qFromLittleEndian<qint16>(s16le.constData() + 2 * i) / 32768.0f;
    return s;
}

TSpur ausWave(const QByteArray& datei) {
    const TWaveKopf k = waveKopf(datei);
    if (!k.gueltig || k.format != 1 || k.bits != 16) return {};
    const TSpur alle = ausRoh(datei.mid(k.datenAnfang, k.datenBytes), k.rate);
    TSpur s{k.rate, {}};
    s.proben.resize(alle.proben.size() / size_t(k.kanaele));
    for (size_t i = 0; i < s.proben.size(); ++i) {
        float summe = 0;
        for (int c = 0; c < k.kanaele; ++c) summe += alle.proben[i * size_t(k.kanaele) + size_t(c)];
        s.proben[i] = summe / float(k.kanaele);
    }
    return s;
}

TSpur umrechnen(const TSpur& spur, int rate) {
    if (spur.rate == rate || spur.rate <= 0 || spur.proben.empty()) return {rate, spur.proben};
    const double schritt = double(spur.rate) / rate;
    const size_t n = size_t(double(spur.proben.size()) / schritt);
    const auto& p = spur.proben;
    TSpur s{rate, std::vector<float>(n)};
    for (size_t i = 0; i < n; ++i) {
        const double x = double(i) * schritt;
        if (schritt > 1) {
            const size_t a = size_t(std::max(0.0, x - schritt / 2));
            const size_t b = std::min(p.size(), size_t(x + schritt / 2) + 1);
            double summe = 0;
            for (size_t j = a; j < b; ++j) summe += p[j];
            s.proben[i] = float(summe / double(b - a));
        } else {
            const size_t a = size_t(x);
            const double t = x - double(a);
            const float b = a + 1 < p.size() ? p[a + 1] : p[a];
            s.proben[i] = float(p[a] * (1 - t) + b * t);
        }
    }
    return s;
}

namespace {

double schwelle(const THoerart& art) {
    return std::pow(10.0, art.schwelleDbfs / 20);
}

// Running sums of squares: the energy of any window in constant time.
struct TEnergie {
    explicit TEnergie(const std::vector<float>& p) : summe(p.size() + 1, 0.0) {
        for (size_t i = 0; i < p.size(); ++i) summe[i + 1] = summe[i] + double(p[i]) * p[i];
    }
    // RMS of [a, a + n), the part outside counted as silence.
    double rms(long a, long n) const {
        const long ende = long(summe.size()) - 1;
        const long von = std::clamp(a, 0L, ende), bis = std::clamp(a + n, 0L, ende);
        return n > 0 ? std::sqrt((summe[size_t(bis)] - summe[size_t(von)]) / double(n)) : 0.0;
    }
    std::vector<double> summe;
};

// Normalised cross-correlation of the recording from `a` with the sound from `v`, over n.
double korrelation(const std::vector<float>& r, long a, const std::vector<float>& t, long v,
                   long n) {
    double rt = 0, rr = 0, tt = 0;
    for (long i = 0; i < n; ++i) {
        const long ir = a + i, it = v + i;
        const double x = ir >= 0 && ir < long(r.size()) ? r[size_t(ir)] : 0.0;
        const double y = it >= 0 && it < long(t.size()) ? t[size_t(it)] : 0.0;
        rt += x * y;
        rr += x * x;
        tt += y * y;
    }
    return rr > 0 && tt > 0 ? rt / std::sqrt(rr * tt) : 0.0;
}

struct TVorbereitet {
    QString name;
    std::vector<float> proben;
    TEnergie energie;
    long einsatz; // where its own energy first passes the threshold
};

struct TFund {
    int vorlage = -1;
    long start = 0; // recording index of the sound's sample 0
    double guete = 0;
};

class THoerer {
public:
    THoerer(const TSpur& aufnahme, const std::vector<TVorlage>& vorlagen, const THoerart& a)
        : art(a), r(umrechnen(aufnahme, a.analyseRate).proben), er(r), q(schwelle(a)),
          proMs(a.analyseRate / 1000.0) {
        for (const TVorlage& v : vorlagen) {
            std::vector<float> p = umrechnen(v.spur, a.analyseRate).proben;
            const auto eigene = einsaetze({a.analyseRate, p}, a);
            const long einsatz = eigene.empty() ? 0 : ms(eigene.front().beginnMs);
            TEnergie e(p);
            vorb.push_back({v.name, std::move(p), std::move(e), einsatz});
        }
    }

    std::vector<TGehoert> alles() {
        std::vector<TGehoert> gehoert;
        TSpur analyse{art.analyseRate, r};
        // Where the last sound heard ended. A stretch can begin inside it (a dropout of
        // the recording splits a sound in two): what lies within it is that sound.
        long gehoertBis = std::numeric_limits<long>::min();
        for (const TEinsatz& e : einsaetze(analyse, art)) {
            long pos = std::max(long(e.beginnMs * proMs), gehoertBis);
            const long ende = long(e.endeMs * proMs);
            if (pos >= ende) continue;
            // Where the sound before ended: the next one is looked for after it only.
            long frei = std::max(pos - ms(30), gehoertBis);
            while (pos < ende) {
                const TFund f = suchen(pos, frei);
                if (f.vorlage < 0 || f.guete < art.mindestGuete) {
                    // What is left where a sound was cut off is a click, not a sound.
                    if ((ende - pos) / proMs >= art.mindestMs)
                        gehoert.push_back({QStringLiteral("?"), pos / proMs, (ende - pos) / proMs,
                                           std::max(0.0, f.guete)});
                    break;
                }
                const long bis = folgen(f).bis;
                gehoert.push_back({vorb[size_t(f.vorlage)].name, f.start / proMs,
                                   (bis - f.start) / proMs, f.guete});
                frei = bis;
                gehoertBis = bis;
                pos = naechsterKlang(std::max(bis, pos + ms(5)), ende);
            }
        }
        return gehoert;
    }

private:
    long ms(double m) const { return long(std::lround(m * proMs)); }

    // The sound whose audible start best fits sound heard from `pos` on, not before `frei`
    // where the sound before it ended. A steady tone
    // fits nearly as well one period early or late; of those offsets the one the
    // recording follows furthest is its true start.
    TFund suchen(long pos, long frei) const {
        TFund best;
        for (size_t k = 0; k < vorb.size(); ++k)
            for (long lag = -ms(30); lag <= ms(30); ++lag) {
                if (pos + lag < frei) continue;
                const double g = anfang(k, pos - vorb[k].einsatz + lag);
                if (g > best.guete) best = {int(k), pos - vorb[k].einsatz + lag, g};
            }
        if (best.vorlage < 0 || best.guete < art.mindestGuete) return best;
        const size_t k = size_t(best.vorlage);
        TFund wahl = best;
        int weit = folgen(best).getroffen;
        for (long lag = -ms(30); lag <= ms(30); ++lag) {
            if (pos + lag < frei) continue;
            const long start = pos - vorb[k].einsatz + lag;
            const TFund f{best.vorlage, start, anfang(k, start)};
            if (f.start == best.start || f.guete < best.guete - 0.05) continue;
            const int w = folgen(f).getroffen;
            if (w > weit || (w == weit && f.guete > wahl.guete)) {
                wahl = f;
                weit = w;
            }
        }
        return wahl;
    }

    // How well the first 50 ms of sound k's audible part fit the recording, k starting at
    // `start`.
    double anfang(size_t k, long start) const {
        const TVorbereitet& v = vorb[k];
        const long n = std::min(long(v.proben.size()) - v.einsatz, ms(50));
        return n > ms(2) ? korrelation(r, start + v.einsatz, v.proben, v.einsatz, n) : 0.0;
    }

    struct TGefolgt {
        long bis;      // recording index where it stops matching
        int getroffen; // windows in which both sound and match
    };

    // Follows the recording along the sound found, in 10 ms windows.
    TGefolgt folgen(const TFund& f) const {
        const TVorbereitet& v = vorb[size_t(f.vorlage)];
        const long fenster = ms(10), schritt = ms(5);
        const long laenge = long(v.proben.size());
        int getroffen = 0;
        for (long t = v.einsatz; t < laenge; t += schritt) {
            const long n = std::min(fenster, laenge - t);
            const bool klingt = v.energie.rms(t, n) >= q;
            const bool hoert = er.rms(f.start + t, n) >= q;
            if (!klingt && !hoert) continue;
            if (klingt != hoert || korrelation(r, f.start + t, v.proben, t, n) < art.folgeGuete)
                return {f.start + bruch(f, t, n), getroffen};
            ++getroffen;
        }
        return {f.start + laenge, getroffen};
    }

    // The millisecond within [von, von + n) of the sound where the recording leaves it:
    // where what is heard, less the sound at the level heard so far, is no longer small.
    long bruch(const TFund& f, long von, long n) const {
        const TVorbereitet& v = vorb[size_t(f.vorlage)];
        const auto probe = [&](const std::vector<float>& p, long i) {
            return i >= 0 && i < long(p.size()) ? double(p[size_t(i)]) : 0.0;
        };
        double rt = 0, tt = 0;
        for (long i = std::max(0L, von - ms(20)); i < von; ++i) {
            rt += probe(r, f.start + i) * probe(v.proben, i);
            tt += probe(v.proben, i) * probe(v.proben, i);
        }
        const double pegel = tt > 0 ? rt / tt : 1.0;
        const long m = ms(2);
        for (long t = von; t < von + n; t += ms(1)) {
            double rest = 0, soll = 0;
            for (long i = t; i < t + m; ++i) {
                const double y = pegel * probe(v.proben, i);
                rest += std::pow(probe(r, f.start + i) - y, 2);
                soll += y * y;
            }
            if (std::sqrt(rest / m) > std::max(q, 0.4 * std::sqrt(soll / m))) return t;
        }
        return von + n;
    }

    // The next place from `ab` on where sound is heard; `ende` when there is none.
    long naechsterKlang(long ab, long ende) const {
        for (long t = ab; t < ende; t += ms(1))
            if (er.rms(t, ms(5)) >= q) return t;
        return ende;
    }

    const THoerart art;
    const std::vector<float> r;
    const TEnergie er;
    const double q;
    const double proMs;
    std::vector<TVorbereitet> vorb;
};

} // namespace

std::vector<TEinsatz> einsaetze(const TSpur& spur, const THoerart& art) {
    std::vector<TEinsatz> e;
    if (spur.rate <= 0) return e;
    const double proMs = spur.rate / 1000.0;
    const long fenster = long(std::lround(5 * proMs)), schritt = std::max(1L, long(proMs));
    const TEnergie energie(spur.proben);
    const double q = schwelle(art);
    const long n = long(spur.proben.size());
    const auto& p = spur.proben;
    for (long t = 0; t + fenster <= n; t += schritt) {
        if (energie.rms(t, fenster) < q) continue;
        // Within the window, from its first to its last sample that is loud by itself.
        long a = t, b = t + fenster;
        while (a < b - 1 && std::abs(p[size_t(a)]) < q) ++a;
        while (b > a + 1 && std::abs(p[size_t(b - 1)]) < q) --b;
        const double beginn = a / proMs, ende = b / proMs;
        if (!e.empty() && beginn - e.back().endeMs < art.lueckeMs)
            e.back().endeMs = std::max(e.back().endeMs, ende);
        else
            e.push_back({beginn, ende});
    }
    return e;
}

std::vector<TGehoert> hoeren(const TSpur& aufnahme, const std::vector<TVorlage>& vorlagen,
                             const THoerart& art) {
    return THoerer(aufnahme, vorlagen, art).alles();
}

QString beschreiben(const std::vector<TGehoert>& gehoert) {
    QString s;
    for (const TGehoert& g : gehoert)
        s += QStringLiteral("%1 from %2 ms for %3 ms (match %4)\n")
                 .arg(g.name, -6)
                 .arg(g.beginnMs, 7, 'f', 1)
                 .arg(g.dauerMs, 6, 'f', 1)
                 .arg(g.guete, 4, 'f', 2);
    return s.isEmpty() ? QStringLiteral("(nothing heard)\n") : s;
}

} // namespace hoeren
