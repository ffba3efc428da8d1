#pragma once
// What the game hands the best-times helper, and what the helper hands back. The game sends
// the entries to record, one a line of five fields parted by tabs, in UTF-8:
//   leichter|anstrengend  level 1-10  hh:mm:ss  dd.mm.yyyy hh:nn  player's login name
// The helper answers with the 20 plain entry lines of the merged list, one a line.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Bestzeiten {
struct TNeuerEintrag {
    bool anstrengend = false;
    int level = 1;
    QString zeit;  // "hh:mm:ss"
    QString datum; // "dd.mm.yyyy hh:nn"
    QString spieler;

    int platz() const;
    // The list's line: time, date and the player field.
    QString zeile() const;
    bool operator==(const TNeuerEintrag&) const = default;
};

// More than the 20 entries of a list would need.
constexpr qsizetype auftragGrenze = 4096;

QByteArray auftrag(const QList<TNeuerEintrag>& neu);
// The entries, when every line and every field is as above and there are 1 to 20 of them;
// otherwise nothing.
std::optional<QList<TNeuerEintrag>> auftragLesen(QByteArrayView text);

// BL with every entry placed that beats the one in its slot.
QStringList mischen(QStringList BL, const QList<TNeuerEintrag>& neu);

QByteArray listeAlsText(const QStringList& BL);
// The 20 lines, when each of them is an entry line and the easier mode's times are valid.
std::optional<QStringList> listeAusText(QByteArrayView text);
} // namespace Bestzeiten
