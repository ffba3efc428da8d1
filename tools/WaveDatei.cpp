/*
 * Packs samples into an in-memory WAVE file, header first, then the samples in order.
 */
#include "tools/WaveDatei.h"

#include "tools/Bytes.h"

namespace kunst {

QByteArray wave16(const std::vector<qint16>& proben, int rate) {
    const quint32 daten = quint32(proben.size() * 2);
    QByteArray a;
    a.append("RIFF", 4);
    // 36 counts the bytes between this field and the samples: 4 + 24 + 8.
    u32(a, 36 + daten + (daten & 1));
    a.append("WAVEfmt ", 8);
    u32(a, 16);
    u16(a, 1); // PCM
    u16(a, 1); // mono
    u32(a, quint32(rate));
    u32(a, quint32(rate * 2));
    u16(a, 2);
    u16(a, 16);
    a.append("data", 4);
    u32(a, daten);
    for (qint16 s : proben) u16(a, quint16(s));
    return a;
}

} // namespace kunst
