/*
 * Keeps cursors by number and makes those registered with a function on first request.
 */
#include "platform/dienste/Cursors.h"

void TCursorTabelle::eintragen(int nr, const QCursor& c) {
    // Replaces the whole entry, before the signal, so that a listener asking at once gets the new
    // cursor.
    FTabelle[nr] = TEintrag{c, {}};
    emit eingetragen(nr);
}

void TCursorTabelle::eintragen(int nr, std::function<QCursor()> machen) {
    FTabelle[nr] = TEintrag{std::nullopt, std::move(machen)};
    emit eingetragen(nr);
}

QCursor TCursorTabelle::cursor(int nr) const {
    const auto it = FTabelle.find(nr);
    if (it == FTabelle.end()) return QCursor(Qt::ArrowCursor);
    const TEintrag& e = it->second;
    if (!e.cursor) e.cursor = e.machen ? e.machen() : QCursor(Qt::ArrowCursor);
    return *e.cursor;
}
