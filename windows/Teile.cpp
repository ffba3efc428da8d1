/*
 * Hands held moves and releases of a disabled piece straight to its mouse handlers, because
 * QWidget::event would discard them; everything else takes TImage's path.
 */
#include "windows/Teile.h"

#include <QMouseEvent>

bool teile::event(QEvent* e) {
    if (isEnabled()) return TImage::event(e);
    switch (e->type()) {
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->buttons() == Qt::NoButton) break;
        mouseMoveEvent(m);
        return true;
    }
    case QEvent::MouseButtonRelease: mouseReleaseEvent(static_cast<QMouseEvent*>(e)); return true;
    default: break;
    }
    return TImage::event(e);
}
