/*
 * Turns a QImage into a complete bitmap file held in memory. bmp24 and bmp8 both start with the
 * headers from kopf, then append the rows from last to first, with bmp8 putting its palette in
 * between. Both pad the rows themselves, and that padding must agree with the row size kopf has
 * already written into the header.
 */
#include "tools/BmpDatei.h"

#include "tools/Bytes.h"

namespace kunst {
namespace {

QByteArray kopf(int w, int h, int bits, int farben) {
    // Rows are rounded up to whole 32-bit words: 25 pixels at 24 bits give 631 / 32 = 19 words, so
    // 76 bytes.
    const int zeile = ((w * bits + 31) / 32) * 4;
    const quint32 daten = 14 + 40 + 4 * farben;
    QByteArray a;
    a.append("BM", 2);
    u32(a, daten + quint32(zeile * h));
    u32(a, 0);
    u32(a, daten);
    u32(a, 40);
    u32(a, quint32(w));
    u32(a, quint32(h)); // positive: bottom-up
    u16(a, 1);
    u16(a, quint16(bits));
    u32(a, 0); // BI_RGB
    u32(a, quint32(zeile * h));
    u32(a, 2835); // 72 dpi
    u32(a, 2835);
    u32(a, quint32(farben));
    u32(a, quint32(farben));
    return a;
}
} // namespace

QByteArray bmp24(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const int w = b.width(), h = b.height();
    QByteArray a = kopf(w, h, 24, 0);
    const int rest = (4 - (w * 3) % 4) % 4;
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            a.append(char(qBlue(z[x])));
            a.append(char(qGreen(z[x])));
            a.append(char(qRed(z[x])));
        }
        a.append(rest, '\0');
    }
    return a;
}

QByteArray bmp8(const QImage& bild) {
    Q_ASSERT(bild.format() == QImage::Format_Indexed8);
    const int w = bild.width(), h = bild.height();
    const QList<QRgb> tabelle = bild.colorTable();
    QByteArray a = kopf(w, h, 8, int(tabelle.size()));
    for (QRgb f : tabelle) {
        a.append(char(qBlue(f)));
        a.append(char(qGreen(f)));
        a.append(char(qRed(f)));
        a.append('\0');
    }
    const int rest = (4 - w % 4) % 4;
    for (int y = h - 1; y >= 0; --y) {
        // QImage pads its rows too; copying just w bytes keeps the filler defined as zeros.
        a.append(reinterpret_cast<const char*>(bild.constScanLine(y)), w);
        a.append(rest, '\0');
    }
    return a;
}

} // namespace kunst
