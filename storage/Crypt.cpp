#include "storage/Crypt.h"

#include <limits>

namespace {
// The check string's constants. Changing any of them discards every stored list.
constexpr std::uint64_t hashStart = 20240224;
constexpr std::uint64_t hashRundeStart = 7;
constexpr std::uint64_t hashFaktor = 69069;
constexpr std::uint64_t hashModul = 2147483647;
constexpr int hashRunden = 32;

static_assert(hashModul > 10 && hashStart < hashModul);
// The largest step, (w * c + M * state) with state < P, must fit.
static_assert((hashRundeStart + hashRunden) * 0xFFFFull <=
              std::numeric_limits<std::uint64_t>::max() - hashFaktor * (hashModul - 1));
} // namespace

QString Crypt(QStringView s, std::int32_t schluessel) {
    const char16_t k = char16_t(schluessel & 0xFFFF);
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        r[i] = QChar(c > 31 ? char16_t(c ^ k) : c);
    }
    return r;
}

QString hash(QStringView s) {
    QString r;
    r.reserve(hashRunden);
    std::uint64_t zustand = hashStart;
    for (int runde = 0; runde < hashRunden; ++runde) {
        const std::uint64_t zaehler = hashRundeStart + std::uint64_t(runde);
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Positions counted from 1: odd ones weigh 1, even ones the pass counter.
            const std::uint64_t w = (i % 2 == 0) ? 1 : zaehler;
            zustand = (w * s[i].unicode() + hashFaktor * zustand) % hashModul;
        }
        r += QChar(u'0' + char16_t(zustand % 10));
    }
    return r;
}
