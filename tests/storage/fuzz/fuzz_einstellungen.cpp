// Any bytes as the settings file: reading must never crash and must leave the panel in a
// state the next write turns into seven sound lines.
#include "Attrappe.h"

#include "storage/Crypt.h"
#include "storage/Einstellungen.h"
#include "storage/Textdatei.h"

#include <cstddef>
#include <cstdint>

namespace {
void pruefe(bool b) {
    if (!b) __builtin_trap();
}

bool istNummer(const QString& s) {
    if (s.isEmpty() || s.size() > 5) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse > std::size_t(textGrenze)) return -1;
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QStringList klar;
    for (const QString& z : zeilenTeilen(textAusBytes(bytes))) klar << Crypt(z);

    TPanelAttrappe panel;
    panel.anwenden(Einstellungen::ausZeilen(klar));

    // One option per group, the box a game number or random mode, emerk as read.
    pruefe(panel.auswahl().size() == 5);
    pruefe(panel.edit1 == u"Zufall" ? !panel.oben : istNummer(panel.edit1) && panel.oben);
    pruefe(panel.emerkWert.isEmpty() || istNummer(panel.emerkWert));

    const QStringList sl = Einstellungen::zeilen(panel.wert());
    pruefe(sl.size() == 7);
    for (const QString& z : sl)
        for (QChar c : Crypt(z)) pruefe(c.unicode() > 31);

    // What is written reads back to the same panel.
    TPanelAttrappe neu;
    neu.anwenden(Einstellungen::ausZeilen(sl));
    pruefe(neu.auswahl() == panel.auswahl() && neu.edit1 == panel.edit1 &&
           neu.tonAn == panel.tonAn &&
           (panel.emerkWert.isEmpty() || neu.emerkWert == panel.emerkWert));
    return 0;
}
