#pragma once
// One ordered record of every wait and every sound of a run, and a hook that runs inside
// each of them. With waits paced to zero a test cannot see them pass; the record shows
// where they were, and the hook lets the test act while a slide or a dialog is running.
#include <QString>
#include <functional>
#include <vector>

struct TZeitEintrag {
    enum class TArt {
        schlafen,      // a plain pause, nothing else runs
        warten,        // a pause during which events are handled
        ereignisse,    // pending events handled once
        schleife,      // one round of a wait for a condition (a shown window, a slide)
        klang,         // a sound started
        klangSynchron, // a sound played to its end
        klangStopp,    // whatever played was stopped
        klangWarten,   // the wait for a synchronous sound that really plays, its length
    };
    TArt art;
    int ms = 0;  // pauses: their length as asked, before pacing
    QString was; // sounds: the name; loops: what is waited for
    bool operator==(const TZeitEintrag&) const = default;
};

class TZeitleiste {
public:
    // Off in the program, so that a long session does not pile up a record nobody reads.
    bool aufzeichnen = false;
    std::vector<TZeitEintrag> eintraege;
    // Runs for every entry, recorded or not.
    std::function<void(const TZeitEintrag&)> imWarten;

    void eintragen(TZeitEintrag e) {
        if (aufzeichnen) eintraege.push_back(e);
        // A copy: the hook may replace itself.
        if (auto h = imWarten) h(e);
    }
    // The entries of one kind, in order.
    std::vector<TZeitEintrag> nur(TZeitEintrag::TArt art) const {
        std::vector<TZeitEintrag> r;
        for (const TZeitEintrag& e : eintraege)
            if (e.art == art) r.push_back(e);
        return r;
    }
};
