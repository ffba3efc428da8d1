/*
 * Loads each WAVE resource with a valid header into its own sound effect and plays one at a time.
 * spielen first ends the sound and the wait in progress, then starts the named one. A synchronous
 * call stays in a nested event loop until the scaled length is over, the effect stops, or another
 * call breaks the wait off. Events run during that wait, so spielen can be entered again from
 * inside it.
 */
#include "platform/QtKlang.h"

#include "platform/Takt.h"
#include "platform/WaveKopf.h"

#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cmath>

TQtKlang::TQtKlang(const TTakt& takt, QObject* parent) : QObject(parent), FTakt(takt) {
    const QDir ordner(QStringLiteral(":/sounds"));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile f(ordner.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const TWaveKopf kopf = waveKopf(f.readAll());
        if (!kopf.gueltig) continue;
        auto* e = new QSoundEffect(this);
        e->setSource(QUrl(QStringLiteral("qrc:/sounds/") + datei));
        // The key is the file name without its four-character ending, in lower case: "Tor.wav" is
        // found as "tor".
        FKlaenge[datei.chopped(4).toLower()] = {e, int(std::lround(kopf.dauerMs()))};
    }
}

TQtKlang::~TQtKlang() {
    abbrechen();
}

QStringList TQtKlang::namen() const {
    QStringList n;
    for (const auto& [name, e] : FKlaenge) n << name;
    return n;
}

int TQtKlang::laenge(const QString& name) const {
    const auto it = FKlaenge.find(name.toLower());
    return it == FKlaenge.end() ? -1 : it->second.ms;
}

int TQtKlang::bereit() const {
    int n = 0;
    for (const auto& [name, e] : FKlaenge) n += e.effekt->status() == QSoundEffect::Ready;
    return n;
}

void TQtKlang::abbrechen() {
    if (FSpielt) FSpielt->stop();
    FSpielt = nullptr;
    if (FWarten) FWarten->quit();
}

void TQtKlang::stoppen() {
    abbrechen();
}

void TQtKlang::spielen(const QString& name, bool synchron) {
    abbrechen();
    const auto it = FKlaenge.find(name.toLower());
    if (it == FKlaenge.end()) return;
    QSoundEffect* e = it->second.effekt;
    FGeraet = !QMediaDevices::audioOutputs().isEmpty();
    if (FGeraet) {
        // The device may have changed since the sound was loaded.
        const QAudioDevice d = QMediaDevices::defaultAudioOutput();
        if (!d.isNull() && e->audioDevice() != d) e->setAudioDevice(d);
        e->play();
        FSpielt = e;
    }
    // Without a device FSpielt is still null here, and the wait runs on the timer alone for the
    // full length.
    if (synchron) warten(FSpielt, it->second.ms);
}

void TQtKlang::warten(QSoundEffect* effekt, int ms) {
    // Cut to whole milliseconds: 250 at factor 0.5 waits 125; at factor 0 pending events are
    // handled once and the call returns.
    const int d = int(ms * FTakt.faktor);
    if (d <= 0) {
        FTakt.ereignisse();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(d, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    if (effekt)
        connect(effekt, &QSoundEffect::playingChanged, &schleife, [effekt, &schleife] {
            // The signal reports a start as well as a stop; only a stop may end the wait.
            if (!effekt->isPlaying()) schleife.quit();
        });
    QEventLoop* vorher = FWarten;
    FWarten = &schleife;
    schleife.exec();
    // The loop dies with this call, so FWarten goes back to the outer wait, or to null.
    FWarten = vorher;
}
