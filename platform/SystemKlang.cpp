#include "platform/SystemKlang.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TQtSpieler : public TKlangSpieler {
public:
    explicit TQtSpieler(const QString& quelle) : FEffekt(QMediaDevices::defaultAudioOutput()) {
        QObject::connect(&FEffekt, &QSoundEffect::playingChanged, &FEffekt, [this] {
            if (!FEffekt.isPlaying() && beiEnde) beiEnde();
        });
        FEffekt.setSource(QUrl(QStringLiteral("qrc") + quelle));
    }
    void spielen() override {
        // The default output may have changed since the sound was loaded.
        const QAudioDevice d = QMediaDevices::defaultAudioOutput();
        if (!d.isNull() && FEffekt.audioDevice() != d) FEffekt.setAudioDevice(d);
        FEffekt.play();
    }
    void stoppen() override { FEffekt.stop(); }
    bool bereit() const override { return FEffekt.status() == QSoundEffect::Ready; }

private:
    QSoundEffect FEffekt;
};

} // namespace

bool TSystemKlang::ausgabeDa() {
    // Qt's list is asked only behind the server's answer: asked first it would connect
    // without a server, warn, and stay without outputs. Once a server has gone away Qt's
    // list still names its outputs, so the answer of our own connection decides.
    return FSonde.erreichbar() && !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<TKlangSpieler> TSystemKlang::spieler(const QString& quelle) {
    return std::make_unique<TQtSpieler>(quelle);
}
