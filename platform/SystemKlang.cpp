#include "platform/SystemKlang.h"

#include "platform/WaveKopf.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

namespace {

// One sound on an audio sink of its own. Not QSoundEffect: in Qt 6.4 it stops its sink as
// soon as the last bytes are handed over, which throws away what the server still holds,
// and a short sound is then hardly heard at all. Here the sink drains, and stays open
// until its owner stops it.
class TSinkSpieler : public TKlangSpieler {
public:
    TSinkSpieler(const QAudioFormat& format, QByteArray proben, QDeadlineTimer& antwort)
        : FFormat(format), FProben(std::move(proben)), FAntwort(antwort) {
        FPuffer.setBuffer(&FProben);
        FPuffer.open(QIODevice::ReadOnly);
    }
    ~TSinkSpieler() override {
        beiEnde = nullptr;
        stoppen();
    }

    void spielen() override {
        // The default output may have changed since the last sound.
        const QAudioDevice d = QMediaDevices::defaultAudioOutput();
        if (!FSink || FSink->state() != QAudio::StoppedState) stoppen();
        if (!FSink || (!d.isNull() && d != FGeraet)) neueSink(d);
        FPuffer.seek(0);
        FSink->start(&FPuffer);
    }
    void stoppen() override {
        if (!FSink || FSink->state() == QAudio::StoppedState) return;
        FSink->stop();
        FAntwort.setRemainingTime(50);
    }
    bool bereit() const override { return !FProben.isEmpty(); }

private:
    void neueSink(const QAudioDevice& d) {
        FSink.reset();
        FGeraet = d;
        FSink = std::make_unique<QAudioSink>(d, FFormat);
        // Idle only says that everything is handed over; the end is when the sink stops,
        // by a stop or because the server has gone.
        QObject::connect(FSink.get(), &QAudioSink::stateChanged, FSink.get(),
                         [this](QAudio::State s) {
                             if (s == QAudio::StoppedState && beiEnde) beiEnde();
                         });
    }

    QAudioFormat FFormat;
    QByteArray FProben;
    QDeadlineTimer& FAntwort;
    QBuffer FPuffer;
    QAudioDevice FGeraet;
    std::unique_ptr<QAudioSink> FSink;
};

} // namespace

TSystemKlang::~TSystemKlang() {
    // Qt 6.4 closes its connection to the server at the program's exit while its audio
    // thread may still be taking the server's answer to a stream just closed, and then
    // aborts. Going last, this lets that answer arrive first.
    if (!FAntwort.hasExpired()) QThread::msleep(FAntwort.remainingTime());
}

bool TSystemKlang::ausgabeDa() {
    // Qt's list is asked only behind the server's answer: asked first it would connect
    // without a server, warn, and stay without outputs. Once a server has gone away Qt's
    // list still names its outputs, so the answer of our own connection decides.
    return FSonde.erreichbar() && !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<TKlangSpieler> TSystemKlang::spieler(const QString& quelle) {
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray datei = f.readAll();
    const TWaveKopf k = waveKopf(datei);
    if (!k.gueltig || k.format != 1 || k.bits != 16) return nullptr;
    QAudioFormat format;
    format.setSampleRate(k.rate);
    format.setChannelCount(k.kanaele);
    format.setSampleFormat(QAudioFormat::Int16);
    return std::make_unique<TSinkSpieler>(format, datei.mid(k.datenAnfang, k.datenBytes), FAntwort);
}
