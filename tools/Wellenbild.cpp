// A picture of a sound to judge it by eye: the waveform above, a sonogram below.
#include "tools/Kunst.h"

#include <QPainter>
#include <complex>
#include <numbers>

namespace kunst {

QImage wellenbild(const TKlang& k) {
    constexpr int breite = 1000, welle = 200, spektrum = 220;
    QImage b(breite, welle + spektrum + 24, QImage::Format_RGB32);
    b.fill(QColor(20, 20, 28));
    QPainter p(&b);
    const size_t n = k.proben.size();
    p.setPen(QColor(60, 60, 80));
    p.drawLine(0, welle / 2, breite, welle / 2);
    p.setPen(QColor(120, 220, 140));
    for (int x = 0; x < breite; ++x) {
        // Each column covers the samples from a up to e, and at least one: with 500 samples,
        // column 0 gets a = 0 and e = 1 instead of an empty range.
        const size_t a = n * x / breite, e = std::max(a + 1, n * (x + 1) / breite);
        // Starting both at 0 ties every bar to the centre line, even where all samples have one
        // sign.
        int lo = 0, hi = 0;
        for (size_t i = a; i < e && i < n; ++i)
            lo = std::min<int>(lo, k.proben[i]), hi = std::max<int>(hi, k.proben[i]);
        p.drawLine(x, welle / 2 - hi * (welle / 2) / 32768, x,
                   welle / 2 - lo * (welle / 2) / 32768);
    }
    // Sonogram: 512-point windows, linear frequency up to half the rate.
    constexpr int fenster = 512;
    for (int x = 0; x < breite; x += 2) {
        const long mitte = long(n * x / breite);
        std::vector<double> betrag(fenster / 2);
        for (int f = 0; f < fenster / 2; ++f) {
            std::complex<double> s = 0;
            for (int i = 0; i < fenster; ++i) {
                const long j = mitte - fenster / 2 + i;
                // Places before the start or past the end of the sound count as silence.
                if (j < 0 || j >= long(n)) continue;
                const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / fenster);
                s += w * k.proben[size_t(j)] *
                     std::polar(1.0, -2 * std::numbers::pi * f * i / fenster);
            }
            betrag[size_t(f)] = std::abs(s);
        }
        for (int y = 0; y < spektrum; ++y) {
            // Low frequencies lie at the bottom: y = 219 gives bin 0, y = 0 gives 219 * 256 / 220
            // = 254.
            const int f = (spektrum - 1 - y) * (fenster / 2) / spektrum;
            // A full-scale sine through this window reaches about 32768 * 512 / 4, which becomes 0
            // dB. The 1e-9 keeps silence off log10(0), at -180 dB.
            const double db = 20 * std::log10(betrag[size_t(f)] / (32768.0 * fenster / 4) + 1e-9);
            // Maps -80 to 0 dB onto 0 to 255, so -40 dB gives 127; anything outside is clamped.
            const int v = std::clamp(int((db + 80) * 255 / 80), 0, 255);
            p.fillRect(x, welle + y, 2, 1, QColor(v, v * 3 / 4, 255 - v / 2));
        }
    }
    p.setPen(Qt::white);
    p.drawText(6, welle + spektrum + 17,
               QStringLiteral("%1  %2 Hz  %3 ms  0 … %4 Hz")
                   .arg(k.name)
                   .arg(k.rate)
                   .arg(1000.0 * n / k.rate, 0, 'f', 1)
                   .arg(k.rate / 2));
    return b;
}

} // namespace kunst
