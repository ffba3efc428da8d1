#include "platform/bausteine/Schriften.h"

#include <QFont>

namespace {
struct TZwilling {
    QLatin1StringView name, gesicht;
};
// "AriL" is no installed face anywhere; without its twin it falls back to a wider one.
constexpr TZwilling zwillinge[] = {
    {QLatin1StringView("AriL"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("Courier New"), QLatin1StringView("Liberation Mono")},
};
} // namespace

void schriftenEinrichten() {
    for (const TZwilling& z : zwillinge) QFont::insertSubstitution(z.name, z.gesicht);
}

QString schriftGesicht(const QString& name) {
    for (const TZwilling& z : zwillinge)
        if (name.compare(z.name, Qt::CaseInsensitive) == 0) return z.gesicht;
    return name;
}
