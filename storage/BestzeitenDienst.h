#pragma once
// The best-times list of a run: loaded at the start, shown by the best-times window, and
// recorded each time a best time is made and once more at the end. With the helper
// program the times go into the list all players share, merged there slot by slot; without
// it, or when the helper cannot reach that list, into the player's own folder.
#include "platform/dienste/Uhr.h"
#include "storage/Bestzeiten.h"
#include "storage/Eintragung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TBestzeitenDienst {
public:
    struct TOrte {
        QString oeffentlich; // the shared folder
        QString eigeneDaten; // the player's own stand-in for it
        QString helfer;      // the helper program; empty when there is none
        QStringList helferArgumente;
    };
    explicit TBestzeitenDienst(TOrte orte);

    // Reads the list, and clears what an earlier run left half-written in the own folder.
    void laden();
    // The list is written and read here; the helper decides where it writes.
    QString oeff;
    // The 20 entries as shown.
    QStringList BL = Bestzeiten::leer();

    // Offers the time of the level just won; a time that enters the list is recorded at
    // once. ak as Bestzeiten::eintrag sets it, back to -1 should a better time from
    // another player hold the slot now.
    std::optional<Bestzeiten::TEintragErgebnis> eintrag(int& ak, int level, bool anstrengend,
                                                        TDateTime tdtm, TDateTime jetzt,
                                                        const QString& name);
    // At the end of the run: the same record again, which changes nothing when nothing
    // is new.
    void schreiben();

    bool mitHelfer() const { return FMitHelfer; }

private:
    // Into the list: through the helper, or straight into the file.
    void aufzeichnen();
    bool helferAufrufen();
    // This run's times merged into the file and written back; the merged list.
    QStringList direktSchreiben(const QString& datei) const;

    TOrte FOrte;
    bool FMitHelfer = false;
    // This run's own best times, the latest one of each slot.
    QList<Bestzeiten::TNeuerEintrag> FEigene;
};
