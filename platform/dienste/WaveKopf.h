#pragma once
// What the header of a WAVE file says about its sound.
#include <QByteArray>

struct TWaveKopf {
    bool gueltig = false;
    int format = 0; // 1: PCM
    int kanaele = 0;
    int rate = 0;
    int bits = 0;
    qint64 datenAnfang = 0; // where the samples begin in the file
    qint64 datenBytes = 0;  // as far as the file really holds them

    qint64 proben() const;
    // Length of the sound in milliseconds; 0 for a file that is not a readable WAVE.
    double dauerMs() const;
};

TWaveKopf waveKopf(const QByteArray& datei);
