#pragma once
// Listening to a recording of the game's sound output: which of the game's sounds were
// heard, from when, for how long. Used by the tests that record a real sound server; the
// same call serves a recording of the whole program playing a scripted game.
//
//     const auto gehoert = hoeren::hoeren(aufnahme, hoeren::spielklaenge());
//     // {{"joker", 101.2 ms, 199.0 ms, 0.97}, {"ok", 451.0 ms, 125.0 ms, 0.98}, ...}
//
// How: stretches of sound are found by their energy (RMS over short windows above a
// threshold). At the start of each stretch every sound of the game is laid over the
// recording at every offset near it; the best normalised cross-correlation names the
// sound and fixes its true start. The recording is then followed along that sound in
// short windows for as long as it matches. It stops matching where the sound was cut
// (silence while the sound goes on) or replaced (another waveform, or sound where it is
// quiet); there the search for the next sound begins. So a complete sound is heard for
// its own length, a stopped one up to its stop, and sounds that follow without a pause
// are told apart.
#include <QByteArray>
#include <QString>
#include <vector>

namespace hoeren {

// Mono samples in -1 .. 1.
struct TSpur {
    int rate = 0;
    std::vector<float> proben;
    double dauerMs() const { return rate ? 1000.0 * double(proben.size()) / rate : 0.0; }
};

// 16-bit little-endian mono samples, as parec --raw writes them.
TSpur ausRoh(const QByteArray& s16le, int rate);
// A 16-bit PCM RIFF/WAVE file; channels are mixed down. Empty for anything else.
TSpur ausWave(const QByteArray& datei);
// The same sound at another rate: averaged over the step when reducing, linear between
// samples when raising. Good enough to compare waveforms below a quarter of the rate.
TSpur umrechnen(const TSpur& spur, int rate);

struct THoerart {
    double schwelleDbfs = -45; // RMS of a 5 ms window that counts as sound
    double lueckeMs = 25;      // shorter quiet stretches inside a sound are bridged
    double mindestGuete = 0.8; // correlation at a start below which it is none of them
    double folgeGuete = 0.5;   // correlation of a 10 ms window below which it has ended
    double mindestMs = 10;     // unknown sound shorter than this is left out
    int analyseRate = 22050;   // recording and sounds are compared at this rate
};

// Stretches of sound by energy alone, in milliseconds from the recording's start.
struct TEinsatz {
    double beginnMs = 0, endeMs = 0;
    double dauerMs() const { return endeMs - beginnMs; }
};
std::vector<TEinsatz> einsaetze(const TSpur& spur, const THoerart& art = {});

struct TVorlage {
    QString name;
    TSpur spur;
};
// Every sound the game carries (its embedded WAVE resources), by lower-case name.
std::vector<TVorlage> spielklaenge();

struct TGehoert {
    QString name; // "?" for sound that matches none of the given ones
    double beginnMs = 0;
    double dauerMs = 0;
    double guete = 0; // correlation at the start, 0 .. 1
};
std::vector<TGehoert> hoeren(const TSpur& aufnahme, const std::vector<TVorlage>& vorlagen,
                             const THoerart& art = {});

// One line per sound heard, for a test's failure message.
QString beschreiben(const std::vector<TGehoert>& gehoert);

} // namespace hoeren
