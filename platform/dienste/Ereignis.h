#pragma once
// Calling an event handler. The game's handlers often install their successor, or clear
// themselves, while they run; the handler that runs is therefore a copy, so assigning the
// event never destroys the code that is executing.
#include <utility>

template <class F, class... A> void ausloesen(const F& handler, A&&... args) {
    if (!handler) return;
    const F kopie = handler;
    kopie(std::forward<A>(args)...);
}
