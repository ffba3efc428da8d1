#pragma once
// The machine's audio output: Qt Multimedia's, woken only once a sound server answers.
#include "platform/KlangGeraet.h"
#include "platform/PulseSonde.h"

#include <QDeadlineTimer>

class TSystemKlang : public TKlangGeraet {
public:
    ~TSystemKlang() override;
    bool ausgabeDa() override;
    // One audio sink on the current default output, for a 16-bit PCM WAVE resource. The
    // players must be gone before this object.
    std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) override;

private:
    TPulseSonde FSonde;
    // Until when the server's answer to the last stream closed may still be on its way.
    QDeadlineTimer FAntwort;
};
