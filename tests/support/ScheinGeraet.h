#pragma once
// An audio side for tests: says "an output" or "none" as told, makes players that play
// nothing, and logs every start and stop in one ordered list. Told to keep its answers
// open, a question that does not wait gets "offen", and the answer follows when the test
// gives it.
#include "platform/dienste/KlangGeraet.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class TScheinGeraet : public TKlangGeraet {
public:
    class TSpieler : public TKlangSpieler {
    public:
        TSpieler(TScheinGeraet& g, QString n) : geraet(g), name(std::move(n)) {}
        void spielen() override {
            geraet.protokoll << name + " spielen";
            spielt = true;
        }
        void stoppen() override {
            geraet.protokoll << name + " stoppen";
            if (spielt) enden();
        }
        bool bereit() const override { return true; }
        // The end signal, as the real player gives it when its sound has run out or was
        // stopped; it may also arrive late, after the next sound has begun.
        void enden() {
            spielt = false;
            if (beiEnde) beiEnde();
        }
        TScheinGeraet& geraet;
        const QString name;
        bool spielt = false;
    };

    explicit TScheinGeraet(bool da = false) : da(da) {}

    TAusgabe ausgabe() override {
        ++fragen;
        if (offen) return TAusgabe::offen;
        return da ? TAusgabe::da : TAusgabe::keine;
    }
    // As the real one once it has waited for its answer.
    bool ausgabeDa() override {
        ++fragen;
        return da;
    }
    // The answer to the questions left open, as the real side delivers it.
    void antworten() {
        offen = false;
        if (beiAntwort) beiAntwort(da);
    }
    std::unique_ptr<TKlangSpieler> spieler(const QString& quelle) override {
        quellen << quelle;
        // ":/sounds/tst.wav" -> "tst"
        const QString name = quelle.section('/', -1).section('.', 0, 0);
        auto s = std::make_unique<TSpieler>(*this, name);
        FSpieler[name] = s.get();
        return s;
    }
    TSpieler* von(const QString& name) const {
        const auto it = FSpieler.find(name);
        return it == FSpieler.end() ? nullptr : it->second;
    }

    bool da;
    bool offen = false;
    int fragen = 0;
    QStringList quellen;   // the players made, in order
    QStringList protokoll; // "tst spielen", "tst stoppen", ...

private:
    std::map<QString, TSpieler*> FSpieler;
};
