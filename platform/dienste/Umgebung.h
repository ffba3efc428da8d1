#pragma once
// What every window of one program run shares: the services the windows are written
// against. The application object owns it; tests build their own with their own desktop.
#include "platform/dienste/Cursors.h"
#include "platform/dienste/KlangAusgabe.h"
#include "platform/dienste/KlangGeraet.h"
#include "platform/dienste/System.h"
#include "platform/dienste/Takt.h"
#include "platform/dienste/Uhr.h"
#include "platform/dienste/Zeitleiste.h"
#include "platform/dienste/Zufall.h"

#include <memory>

struct TUmgebung {
    explicit TUmgebung(std::unique_ptr<TSystem> s) : system(std::move(s)) {}
    TUmgebung(const TUmgebung&) = delete;
    TUmgebung& operator=(const TUmgebung&) = delete;

    std::unique_ptr<TSystem> system;
    TZeitleiste zeitleiste;
    TTakt takt{zeitleiste};
    TUhr uhr;
    TRandom zufall;
    TCursorTabelle cursors;
    // The machine's audio side, for a real sound output (TKlangWiedergabe). It knows no output
    // until the program puts the system's in, so no test reaches a sound device unasked.
    std::unique_ptr<TKlangGeraet> klangGeraet = std::make_unique<TKeinKlangGeraet>();
    std::unique_ptr<TKlangAusgabe> klang = std::make_unique<TStilleAusgabe>();
    // Set once the program is ending: waiting loops give up.
    bool Terminated = false;
};
