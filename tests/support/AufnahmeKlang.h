#pragma once
// A sound output for tests: plays nothing, remembers every call.
#include "platform/dienste/KlangAusgabe.h"
#include "platform/dienste/Umgebung.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TAufnahmeKlang : public TKlangAusgabe {
public:
    struct TAufruf {
        QString name;          // empty for a stop
        bool synchron = false; // mode 0
        bool stopp = false;
        bool operator==(const TAufruf&) const = default;
    };

    // Puts a recorder into the run's services and returns it; the services own it.
    static TAufnahmeKlang& einsetzen(TUmgebung& umg) {
        auto* k = new TAufnahmeKlang;
        umg.klang.reset(k);
        return *k;
    }

    void spielen(const QString& name, bool synchron) override {
        aufrufe.push_back({name, synchron, false});
        if (beimSpielen) beimSpielen(name);
    }
    void stoppen() override { aufrufe.push_back({QString(), false, true}); }

    // The names played, in order, stops left out.
    QStringList gespielt() const {
        QStringList n;
        for (const TAufruf& a : aufrufe)
            if (!a.stopp) n << a.name;
        return n;
    }
    int stopps() const {
        int n = 0;
        for (const TAufruf& a : aufrufe) n += a.stopp;
        return n;
    }
    void leeren() { aufrufe.clear(); }

    std::vector<TAufruf> aufrufe;
    // Runs while a sound starts, to look at what the player sees at that moment.
    std::function<void(const QString&)> beimSpielen;
};
