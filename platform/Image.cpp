#include "platform/Image.h"

#include "platform/Form.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void TImage::geaendert() {
    FAnsicht = Picture.maskiert();
    if (AutoSize && !Picture.Bild.isNull()) resize(Picture.Bild.size());
    update();
}

void TImage::setBild(const QImage& b) {
    Picture.setBild(b);
    geaendert();
}

void TImage::setTransparent(bool t) {
    if (Picture.Transparent == t) return;
    Picture.Transparent = t;
    geaendert();
}

void TImage::setCursorNr(int nr) {
    FCursor = nr;
    cursorAnwenden();
}

void TImage::cursorAnwenden() {
    if (FCursor == 0) {
        unsetCursor();
        return;
    }
    if (const TForm* f = formVon(this)) setCursor(f->cursorNr(FCursor));
}

bool TImage::Visible() const {
    return parentWidget() ? isVisibleTo(parentWidget()) : isVisible();
}

bool TImage::Enabled() const {
    return parentWidget() ? isEnabledTo(parentWidget()) : isEnabled();
}

void TImage::paintEvent(QPaintEvent*) {
    if (FAnsicht.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, FAnsicht);
}

void TImage::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(this, e->button(), e->modifiers(), p.x(), p.y());
    }
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        OnMouseMove(this, Qt::NoButton, e->modifiers(), p.x(), p.y());
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) {
        const QPoint p = e->position().toPoint();
        OnMouseUp(this, e->button(), e->modifiers(), p.x(), p.y());
    }
}

// A double click reports itself first, then counts as a press again.
void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
    if (OnDblClick && e->button() == Qt::LeftButton) OnDblClick(this);
    mousePressEvent(e);
}

bool TImage::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) cursorAnwenden();
    return QWidget::event(e);
}
