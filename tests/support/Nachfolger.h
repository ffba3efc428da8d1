#pragma once
// A handler that replaces itself while it runs, the way the game's handlers hand over to the
// next one: the first call installs a successor, the successor clears the event. Each then
// still uses what it captured, as real handlers do.
//
// Every call leaves a line in the log: "<name> 1" from the first handler, "<name> 2" from its
// successor, with " zerstoert" added when the handler's own closure was already destroyed
// when it went on running (under AddressSanitizer that also reports a use after free).
#include "support/QtDruck.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

namespace nachfolger_detail {
template <class... A>
std::function<void(A...)> stufe(std::function<void(A...)>& platz, QStringList& log,
                                const QString& zeile,
                                std::type_identity_t<std::function<void(A...)>> danach) {
    auto zeuge = std::make_shared<QString>(zeile);
    return [&platz, &log, beobachter = std::weak_ptr<QString>(zeuge), zeuge,
            danach = std::move(danach)](A...) {
        // The log and the observer are taken out first, so that they still tell the story
        // when the closure is gone.
        QStringList* const l = &log;
        const std::weak_ptr<QString> b = beobachter;
        platz = danach;
        const bool zerstoert = b.expired();
        *l << *zeuge + (zerstoert ? QStringLiteral(" zerstoert") : QString());
    };
}
} // namespace nachfolger_detail

template <class... A>
void nachfolgerEinsetzen(std::function<void(A...)>& platz, QStringList& log, const QString& name) {
    using nachfolger_detail::stufe;
    platz = stufe<A...>(platz, log, name + QStringLiteral(" 1"),
                        stufe<A...>(platz, log, name + QStringLiteral(" 2"), nullptr));
}
