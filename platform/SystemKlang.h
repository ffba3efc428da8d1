#pragma once
// The machine's audio output: Qt Multimedia's, woken only once a sound server answers.
#include "platform/KlangGeraet.h"
#include "platform/PulseSonde.h"

class TSystemKlang : public TKlangGeraet {
public:
    bool ausgabeDa() override;
    // One QSoundEffect on the current default output.
    std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) override;

private:
    TPulseSonde FSonde;
};
