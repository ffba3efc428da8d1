#pragma once
// Little-endian fields of the file headers the generator writes.
#include <QByteArray>
#include <QtEndian>

namespace kunst {
inline void u16(QByteArray& a, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    a.append(b, 2);
}
inline void u32(QByteArray& a, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    a.append(b, 4);
}
} // namespace kunst
