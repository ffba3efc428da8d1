#pragma once
// The sound output of the program: one preloaded QSoundEffect per sound resource.
//
// QSoundEffect never reports the end of a sound when there is no audio device, and reports
// it late when there is one; so a synchronous play waits the sound's own length, taken
// from its WAVE header, and ends earlier only on a real end signal. Without an output
// device nothing is started at all.
#include "platform/KlangAusgabe.h"

#include <QObject>
#include <QStringList>
#include <map>

class QEventLoop;
class QSoundEffect;
class TTakt;

class TQtKlang : public QObject, public TKlangAusgabe {
    Q_OBJECT
public:
    explicit TQtKlang(const TTakt& takt, QObject* parent = nullptr);
    ~TQtKlang() override;

    void spielen(const QString& name, bool synchron) override;
    void stoppen() override;

    // The preloaded sounds, by lower-case name, and their lengths in milliseconds.
    QStringList namen() const;
    int laenge(const QString& name) const; // -1: no such sound
    // How many of them are loaded and ready to play.
    int bereit() const;
    // Whether the last play request found an output device.
    bool geraetGefunden() const { return FGeraet; }

private:
    struct TEintrag {
        QSoundEffect* effekt = nullptr;
        int ms = 0;
    };
    void abbrechen();
    void warten(QSoundEffect* effekt, int ms);

    const TTakt& FTakt;
    std::map<QString, TEintrag> FKlaenge;
    QSoundEffect* FSpielt = nullptr;
    QEventLoop* FWarten = nullptr; // the synchronous wait in progress
    bool FGeraet = false;
};
