/*
 * Derives the level clock from the difference of two day values, and tells a pause from the idle
 * state by the beginning of the status text.
 */
#include "control/Uhrzeit.h"

#include "platform/dienste/Runden.h"
#include "platform/dienste/Zeit.h"

#include <cmath>

namespace {
constexpr double sekundenProTag = 86400.0;
constexpr QLatin1String firma("QMZ-Software");
} // namespace

std::optional<TDateTime> uhrStand(TDateTime jetzt, TDateTime tdt) {
    const double vergangen = jetzt - tdt;
    if (!std::isfinite(vergangen)) return std::nullopt;
    // trunc keeps the sign, so a start later than jetzt, say by 0.25 days, gives -21600 seconds
    // and is refused below.
    const double tag = vergangen - std::trunc(vergangen);
    const double sekunden = Round(tag * sekundenProTag);
    if (sekunden < 0) return std::nullopt;
    // Split after rounding: a rounded-up 60th second is the next minute, not second 0.
    const int s = int(sekunden) % int(sekundenProTag);
    return EncodeTime(s / 3600, s / 60 % 60, s % 60);
}

QString uhrText(TDateTime tdtm, int level) {
    return QStringLiteral("Zeit:  ") + langeZeit(tdtm) + QStringLiteral("  (Level ") +
           QString::number(level) + u')';
}

QString Lzeit(TDateTime jetzt, TDateTime tdt, int level, TDateTime& tdtm) {
    const std::optional<TDateTime> stand = uhrStand(jetzt, tdt);
    if (!stand) return QString();
    tdtm = *stand;
    return uhrText(tdtm, level);
}

QString ruheText(const QString& versi) {
    return QString(firma) + versi;
}

bool ispause(const QString& statusText) {
    // Shorter texts, the empty one too, differ from firma and count as a pause.
    return statusText.left(firma.size()) != firma;
}

TDateTime fortsetzen(TDateTime jetzt, TDateTime tdtm) {
    // With jetzt 10.5 and tdtm 0.25 the start is 10.25, so uhrStand shows 0.25 again.
    return jetzt - tdtm;
}
