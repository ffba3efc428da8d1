// Any bytes as the helper's input: reading must never crash, and what it accepts must be
// entries that make valid list lines, survive being handed over again, and merge into any
// list without breaking it. The same bytes as the helper's answer must give a list or none.
#include "storage/Bestzeiten.h"
#include "storage/Eintragung.h"
#include "storage/Textdatei.h"

#include <cstddef>
#include <cstdint>

namespace {
void pruefe(bool b) {
    if (!b) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView text(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    if (const auto neu = Bestzeiten::auftragLesen(text)) {
        pruefe(!neu->isEmpty() && neu->size() <= Bestzeiten::plaetze);
        pruefe(Bestzeiten::auftragLesen(Bestzeiten::auftrag(*neu)) == *neu);
        for (const Bestzeiten::TNeuerEintrag& e : *neu) {
            pruefe(e.platz() >= 0 && e.platz() < Bestzeiten::plaetze);
            pruefe(e.zeile().size() == 53);
        }
        const QStringList BL = Bestzeiten::mischen(Bestzeiten::leer(), *neu);
        pruefe(BL.size() == Bestzeiten::plaetze && Bestzeiten::prf10(BL));
        pruefe(Bestzeiten::mischen(BL, *neu) == BL);
        pruefe(Bestzeiten::ausZeilen(Bestzeiten::dateiZeilen(BL)) == BL);
        pruefe(Bestzeiten::listeAusText(Bestzeiten::listeAlsText(BL)) == BL);
    }
    if (const auto BL = Bestzeiten::listeAusText(text)) {
        pruefe(BL->size() == Bestzeiten::plaetze && Bestzeiten::prf10(*BL));
        pruefe(Bestzeiten::listeAusText(Bestzeiten::listeAlsText(*BL)) == *BL);
    }
    return 0;
}
