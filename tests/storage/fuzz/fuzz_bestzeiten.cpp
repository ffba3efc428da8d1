// Any bytes as the best-times list: loading must never crash, must give 20 entries, and a
// list it accepts must come back unchanged from a save, also after a fresh entry.
// The first byte picks how the rest is taken: as the file itself, or as the plain entries
// of a file whose check string is made to fit, which gets past the check to prf10 and
// eintrag. The next three bytes choose the level, mode and time offered to eintrag.
#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"
#include "storage/Textdatei.h"

#include <cstddef>
#include <cstdint>

namespace {
void pruefe(bool b) {
    if (!b) __builtin_trap();
}

QStringList laden(const QStringList& dateiZeilen) {
    return Bestzeiten::ausZeilen(zeilenTeilen(textAusBytes(textAlsBytes(dateiZeilen))));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 4 || groesse > std::size_t(textGrenze)) return -1;
    const QByteArrayView rest(reinterpret_cast<const char*>(daten + 4), qsizetype(groesse - 4));

    QStringList BL;
    if (daten[0] & 1) {
        const QStringList klar = zeilenTeilen(textAusBytes(rest));
        BL = laden(Bestzeiten::dateiZeilen(klar));
        const bool gilt = klar.size() == Bestzeiten::plaetze && Bestzeiten::prf10(klar);
        pruefe(BL == (gilt ? klar : Bestzeiten::leer()));
    } else {
        BL = Bestzeiten::ausZeilen(zeilenTeilen(textAusBytes(rest)));
    }
    pruefe(BL.size() == Bestzeiten::plaetze);
    pruefe(Bestzeiten::prf10(BL));
    if (BL != Bestzeiten::leer()) pruefe(laden(Bestzeiten::dateiZeilen(BL)) == BL);

    const int level = daten[1] % 12;
    const bool anstrengend = daten[2] & 1;
    const double tdtm = daten[3] * 37 / 86400.0;
    const QString name = textAusBytes(rest.first(qMin<qsizetype>(40, rest.size())));
    int ak = -1;
    const QString vorher =
        level >= 1 && level <= 10 ? BL[Bestzeiten::platz(level, anstrengend)] : QString();
    const auto e =
        Bestzeiten::eintrag(BL, ak, level, anstrengend, tdtm, EncodeDate(2024, 2, 24), name);
    pruefe(e.has_value() == (level >= 1 && level <= 10));
    if (e && e->gespeichert) {
        pruefe(ak == Bestzeiten::platz(level, anstrengend));
        pruefe(BL[ak].size() == 53 && BL[ak].left(8) == langeZeit(tdtm));
        pruefe(vorher.left(8) == u"00:00:00" || langeZeit(tdtm) < vorher.left(8));
        pruefe(laden(Bestzeiten::dateiZeilen(BL)) == BL);
    } else {
        pruefe(ak == -1);
    }
    return 0;
}
