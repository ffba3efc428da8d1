#include "platform/dienste/Cursors.h"

void TCursorTabelle::eintragen(int nr, const QCursor& c) {
    FTabelle[nr] = c;
    emit eingetragen(nr);
}

QCursor TCursorTabelle::cursor(int nr) const {
    const auto it = FTabelle.find(nr);
    return it == FTabelle.end() ? QCursor(Qt::ArrowCursor) : it->second;
}
