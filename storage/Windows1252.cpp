/*
 * Converts between bytes and UTF-16 code units one for one, in both directions through the same
 * 32-entry table.
 */
#include "storage/Windows1252.h"

#include <array>

namespace {
// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> obereZeichen{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> byteFuer(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // 0x20AC is entry 0 and gives byte 0x80, 0x0178 is entry 31 and gives 0x9F. U+0080 is in no
    // range and not in the table, so it has no byte.
    for (std::size_t i = 0; i < obereZeichen.size(); ++i)
        if (obereZeichen[i] == c) return char(0x80 + i);
    return std::nullopt;
}
} // namespace

QString ausWindows1252(QByteArrayView bytes) {
    QString r(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative.
        const auto b = static_cast<unsigned char>(bytes[i]);
        r[i] = QChar(b >= 0x80 && b < 0xA0 ? obereZeichen[b - 0x80] : char16_t(b));
    }
    return r;
}

std::optional<QByteArray> alsWindows1252(QStringView s) {
    QByteArray r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const auto b = byteFuer(s[i].unicode());
        // A single unit without a byte discards the whole result.
        if (!b) return std::nullopt;
        r[i] = *b;
    }
    return r;
}
