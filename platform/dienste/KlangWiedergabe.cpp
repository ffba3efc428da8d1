#include "platform/dienste/KlangWiedergabe.h"

#include "platform/dienste/Takt.h"
#include "platform/dienste/Umgebung.h"
#include "platform/dienste/WaveKopf.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <cmath>
#include <utility>

TKlangWiedergabe::TKlangWiedergabe(const TTakt& takt, TKlangGeraet& geraet, QObject* parent)
    : QObject(parent), FTakt(takt), FGeraet(geraet) {
    einrichten();
}

TKlangWiedergabe::TKlangWiedergabe(TUmgebung& umgebung)
    : TKlangWiedergabe(umgebung.takt, *umgebung.klangGeraet) {}

void TKlangWiedergabe::einrichten() {
    const QDir ordner(QStringLiteral(":/sounds"));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile f(ordner.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const TWaveKopf kopf = waveKopf(f.readAll());
        if (!kopf.gueltig) continue;
        FKlaenge[datei.chopped(4).toLower()] = {ordner.filePath(datei),
                                                int(std::lround(kopf.dauerMs())), nullptr};
    }
    FAusklang.setSingleShot(true);
    FAusklang.setTimerType(Qt::PreciseTimer);
    connect(&FAusklang, &QTimer::timeout, this, &TKlangWiedergabe::ausklingen);
    FGeraet.beiAntwort = [this](bool da) { beantwortet(da); };
    // The output is first asked for at the first sound, which then loads every sound at
    // once: the start of the program waits for no sound server.
}

TKlangWiedergabe::~TKlangWiedergabe() {
    abbrechen();
    FGeraet.beiAntwort = nullptr;
    // The players' end signals must not reach a half-destroyed output.
    for (auto& [name, e] : FKlaenge)
        if (e.spieler) e.spieler->beiEnde = nullptr;
}

void TKlangWiedergabe::anlegen(TEintrag& e) {
    if (e.spieler) return;
    e.spieler = FGeraet.spieler(e.quelle);
    if (TKlangSpieler* s = e.spieler.get()) s->beiEnde = [this, s] { beendet(s); };
}

void TKlangWiedergabe::gefunden(bool da) {
    FGeraetDa = da;
    if (FAngelegt) return;
    FAngelegt = da;
    // With an output every sound is loaded; without one, not even one made ahead stays.
    for (auto& [name, e] : FKlaenge) {
        if (da)
            anlegen(e);
        else
            e.spieler.reset();
    }
}

QStringList TKlangWiedergabe::namen() const {
    QStringList n;
    for (const auto& [name, e] : FKlaenge) n << name;
    return n;
}

int TKlangWiedergabe::laenge(const QString& name) const {
    const auto it = FKlaenge.find(name.toLower());
    return it == FKlaenge.end() ? -1 : it->second.ms;
}

int TKlangWiedergabe::spieler() const {
    int n = 0;
    for (const auto& [name, e] : FKlaenge) n += e.spieler != nullptr;
    return n;
}

int TKlangWiedergabe::bereit() const {
    int n = 0;
    for (const auto& [name, e] : FKlaenge) n += e.spieler && e.spieler->bereit();
    return n;
}

void TKlangWiedergabe::ausklingen() {
    TKlangSpieler* s = FSpielt;
    FSpielt = nullptr;
    if (s) s->stoppen();
}

void TKlangWiedergabe::abbrechen() {
    FAusklang.stop();
    ausklingen();
    if (FWarten) FWarten->quit();
}

void TKlangWiedergabe::stoppen() {
    abbrechen();
}

void TKlangWiedergabe::beendet(TKlangSpieler* s) {
    if (s == FErwartet && FWarten) FWarten->quit();
}

void TKlangWiedergabe::spielen(const QString& name, bool synchron) {
    abbrechen();
    const auto it = FKlaenge.find(name.toLower());
    if (it == FKlaenge.end()) return;
    TEintrag& e = it->second;
    if (synchron) {
        FFrage = false;
        gefunden(FGeraet.ausgabeDa());
        // Silence needs no waiting for: without an output the close goes on at once.
        if (TKlangSpieler* s = FGeraetDa ? anfangen(e) : nullptr) warten(s, it->first, e.ms);
        return;
    }
    const TKlangGeraet::TAusgabe a = FGeraet.ausgabe();
    FFrage = a == TKlangGeraet::TAusgabe::offen;
    if (FFrage) {
        // Handed over at once all the same: the audio side lets it sound as soon as an
        // output turns out to exist, even while this thread is held by a plain pause.
        FGeraetDa = false;
        anlegen(e);
        anfangen(e);
        return;
    }
    gefunden(a == TKlangGeraet::TAusgabe::da);
    if (FGeraetDa) anfangen(e);
}

TKlangSpieler* TKlangWiedergabe::anfangen(TEintrag& e) {
    TKlangSpieler* s = e.spieler.get();
    if (!s) return nullptr;
    FSpielt = s;
    s->spielen();
    FAusklang.start(e.ms + nachlaufMs);
    return s;
}

void TKlangWiedergabe::beantwortet(bool da) {
    if (!std::exchange(FFrage, false)) return;
    // The sound handed over has begun about now, or is not heard at all.
    if (FSpielt) {
        if (da)
            FAusklang.start();
        else
            abbrechen();
    }
    gefunden(da);
}

void TKlangWiedergabe::warten(TKlangSpieler* s, const QString& name, int ms) {
    FTakt.zeitleiste.eintragen({TZeitEintrag::TArt::klangWarten, ms, name});
    const int d = int(ms * FTakt.faktor);
    if (d <= 0) {
        FTakt.ereignisse();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(d, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    QEventLoop* warten = FWarten;
    TKlangSpieler* erwartet = FErwartet;
    FWarten = &schleife;
    FErwartet = s;
    schleife.exec();
    FWarten = warten;
    FErwartet = erwartet;
}
