// Reading the length of a sound from its WAVE header.
#include "platform/dienste/WaveKopf.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// WAVE stores its numbers little-endian, so the bytes are laid out that way whatever the machine's
// own order.
QByteArray u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}
QByteArray u16(quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}
// Gives 24 bytes: 8 of chunk header and 16 of content. For 11025 Hz, mono, 16 bits, block is 2 and
// the byte rate 22050.
QByteArray fmt(int rate, int kanaele = 1, int bits = 16) {
    const int block = kanaele * bits / 8;
    return "fmt " + u32(16) + u16(1) + u16(quint16(kanaele)) + u32(quint32(rate)) +
           u32(quint32(rate * block)) + u16(quint16(block)) + u16(quint16(bits));
}
// The RIFF size leaves out its own 8-byte header but includes the four letters "WAVE", hence the
// 4.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
QByteArray data(int bytes) {
    return "data" + u32(quint32(bytes)) + QByteArray(bytes, '\0');
}

TEST(WaveKopf, laengeAusRateUndDaten) {
    const TWaveKopf k = waveKopf(riff(fmt(11025) + data(408 * 2)));
    ASSERT_TRUE(k.gueltig);
    EXPECT_EQ(k.format, 1);
    EXPECT_EQ(k.kanaele, 1);
    EXPECT_EQ(k.rate, 11025);
    EXPECT_EQ(k.bits, 16);
    // 12 bytes of RIFF header, 24 of fmt and 8 of data header.
    EXPECT_EQ(k.datenAnfang, 44);
    EXPECT_EQ(k.proben(), 408);
    // 408 samples * 1000 / 11025 per second gives about 37.0068 ms.
    EXPECT_NEAR(k.dauerMs(), 37.007, 0.001);
}

TEST(WaveKopf, ueberspringtAndereBloeckeUndIhrFuellbyte) {
    // An odd-sized chunk is padded by one byte.
    const QByteArray liste = "LIST" + u32(3) + "abc" + QByteArray(1, '\0');
    const TWaveKopf k = waveKopf(riff(fmt(22050, 2) + liste + data(22050 * 4)));
    ASSERT_TRUE(k.gueltig);
    // The LIST chunk takes 8 + 3 + 1 bytes. A reader that missed the fill byte would look for the
    // next chunk one byte too early and not find "data".
    EXPECT_EQ(k.datenAnfang, 12 + 24 + 12 + 8);
    EXPECT_EQ(k.proben(), 22050);
    EXPECT_DOUBLE_EQ(k.dauerMs(), 1000.0);
}

TEST(WaveKopf, zaehltNurDieDatenDieDieDateiWirklichEnthaelt) {
    QByteArray d = riff(fmt(1000) + data(200));
    d.chop(100);
    // The header still claims 200 bytes, but only 100 are left, at 2 bytes a sample.
    EXPECT_EQ(waveKopf(d).proben(), 50);
}

TEST(WaveKopf, lehntAbWasKeineWaveIst) {
    EXPECT_FALSE(waveKopf(QByteArray()).gueltig);
    EXPECT_FALSE(waveKopf("RIFF....AVI LIST").gueltig);
    EXPECT_FALSE(waveKopf(riff(data(10) + fmt(8000))).gueltig) << "data before fmt";
    EXPECT_FALSE(waveKopf(riff(fmt(8000))).gueltig) << "no data";
    EXPECT_FALSE(waveKopf(riff(fmt(8000).left(12))).gueltig) << "cut fmt";
    EXPECT_FALSE(waveKopf(riff(fmt(0) + data(10))).gueltig) << "rate 0";
    // As a signed 32-bit number this size is -16, so careless offset arithmetic would step
    // backwards instead of past the end.
    EXPECT_EQ(waveKopf(riff("junk" + u32(0xFFFFFFF0u))).gueltig, false) << "huge chunk";
    // A default header has to give 0 rather than divide by a rate it never read.
    EXPECT_EQ(TWaveKopf().dauerMs(), 0.0);
}

} // namespace
