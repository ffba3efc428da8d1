/*
 * Supplies the fixed piece sets and turns a slot's offsets into a rectangle in the dispenser. The
 * horizontal offsets are partly computed from piece widths, while the vertical ones are
 * corrections that slotRechteck applies later.
 */
#include "game/Saetze.h"

namespace {
// Offsets that depend on the piece's width.
int rechts(art a) {
    // Leaves 24 pixels free at the right edge: a piece three cells wide starts at 312 - 144 - 24 =
    // 144.
    return geberBreite - forminfo(a).w * zellGroesse - 24;
}
int mitte(art a) {
    return (geberBreite - forminfo(a).w * zellGroesse) / 2;
}

std::array<TSatz, anzahlSaetze> baue() {
    using enum art;
    return {{
        {{{w1s4, 24, 0}, {w3s2mu, rechts(w3s2mu), 0}, {w4s1, mitte(w4s1), 0}}},
        {{{w2s1, 24, 96}, {w4s1, rechts(w4s1), 0}, {w4s2lo, mitte(w4s2lo), 0}}},
        {{{w2s2, 24, 144}, {w3s2mo, rechts(w3s2mo), 0}, {w1s1, mitte(w1s1) + 48, 0}}},
        {{{w2s2lo, 24, 120}, {w4s2ro, rechts(w4s2ro), 0}, {w2s2, mitte(w2s2) + 48, 0}}},
        {{{w1s3, 24, 120}, {w4s2lo, rechts(w4s2lo), 0}, {w3s1, mitte(w3s1) + 48, 0}}},
        {{{w3s2ro, 120, 120}, {w2s2, 129, 0}, {w3s1, 48, 0}}},
        {{{w2s1, 144, 120}, {w4s2lo2, 72, -24}, {w4s2ru2, 48, 24}}},
        {{{w4s1, 72, 0}, {w3s2luru, 96, 110}, {w4s1, 72, 0}}},
        {{{w2s3ml, 144, -24}, {w2s3mr, 48, 168}, {w2s1, 192, 0}}},
        {{{w3s2loro, 144, -24}, {w2s3mr, 48, 120}, {w1s1, 192, 0}}},
        {{{w3s2loro, 96, 0}, {w1s1, 144, 158}, {w4s1, 72, 0}}},
    }};
}
} // namespace

const TSatz& satz(int n) {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<TSatz, anzahlSaetze> saetze = baue();
    return saetze[std::size_t(n - 1)];
}

QRect slotRechteck(int slot, int lt, int tp, int breite, int hoehe, int geberHoehe) {
    // A positive tp moves the piece down in both cases. Slot 2 with height 96 in a dispenser of
    // 480 starts at 336 + tp.
    const int top = slot < 2 ? 48 + tp : geberHoehe - 48 - hoehe + tp;
    return QRect(lt, top, breite, hoehe);
}
