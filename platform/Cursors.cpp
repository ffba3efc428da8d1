/*
 * Looks cursors up without adding an entry for unknown numbers.
 */
#include "platform/Cursors.h"

QCursor TCursorTabelle::cursor(int nr) const {
    const auto it = FTabelle.find(nr);
    return it == FTabelle.end() ? QCursor(Qt::ArrowCursor) : it->second;
}
