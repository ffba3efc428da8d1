/*
 * Walks the chunks of a RIFF/WAVE byte array for the sample layout and the data block, from which
 * proben and dauerMs derive the length. A result is gueltig only if "fmt " comes before "data" and
 * gives positive rate, channels and bits.
 */
#include "platform/dienste/WaveKopf.h"

#include <QtEndian>

namespace {
quint32 u32(const QByteArray& d, qint64 i) {
    return qFromLittleEndian<quint32>(d.constData() + i);
}
quint16 u16(const QByteArray& d, qint64 i) {
    return qFromLittleEndian<quint16>(d.constData() + i);
}
} // namespace

qint64 TWaveKopf::proben() const {
    // Bits are rounded up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes per block.
    const qint64 block = qint64(kanaele) * ((bits + 7) / 8);
    return gueltig && block > 0 ? datenBytes / block : 0;
}

double TWaveKopf::dauerMs() const {
    return gueltig && rate > 0 ? 1000.0 * double(proben()) / rate : 0.0;
}

TWaveKopf waveKopf(const QByteArray& d) {
    TWaveKopf k;
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return k;
    bool fmt = false;
    qint64 i = 12;
    // Chunks may come in any order; each is padded to an even length.
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        const qint64 laenge = u32(d, i + 4);
        const qint64 inhalt = i + 8;
        if (id == "fmt ") {
            if (laenge < 16 || inhalt + 16 > d.size()) return k;
            k.format = u16(d, inhalt);
            k.kanaele = u16(d, inhalt + 2);
            k.rate = int(u32(d, inhalt + 4));
            k.bits = u16(d, inhalt + 14);
            fmt = true;
        } else if (id == "data") {
            if (!fmt) return k;
            k.datenAnfang = inhalt;
            // The header may claim more bytes than the file holds.
            k.datenBytes = std::min(laenge, d.size() - inhalt);
            k.gueltig = k.rate > 0 && k.kanaele > 0 && k.bits > 0;
            return k;
        }
        // An odd length of 5 moves on by 8 + 5 + 1 = 14 bytes.
        i = inhalt + laenge + (laenge & 1);
    }
    return k;
}
