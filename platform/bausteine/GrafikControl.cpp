#include "platform/bausteine/GrafikControl.h"

#include "platform/bausteine/Form.h"
#include "platform/dienste/Cursors.h"
#include "platform/dienste/Ereignis.h"
#include "platform/dienste/Umgebung.h"

#include <QMouseEvent>

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void TGraphicControl::setCursorNr(int nr) {
    // Set again on every motion over a piece; each setting would reach the display.
    if (nr == FCursor) return;
    FCursor = nr;
    cursorAnwenden();
}

void TGraphicControl::cursorAnwenden() {
    if (FCursor == 0) {
        unsetCursor();
        return;
    }
    const TForm* f = formVon(this);
    if (!f) return;
    TCursorTabelle& tabelle = f->umg.cursors;
    if (FTabelle != &tabelle) {
        disconnect(FEintragen);
        FTabelle = &tabelle;
        FEintragen = connect(&tabelle, &TCursorTabelle::eingetragen, this, [this](int nr) {
            if (nr == FCursor) cursorAnwenden();
        });
    }
    setCursor(tabelle.cursor(FCursor));
}

bool TGraphicControl::Visible() const {
    return parentWidget() ? isVisibleTo(parentWidget()) : isVisible();
}

void TGraphicControl::SetEnabled(bool Value) {
    FEnabledGesehen = Value;
    QWidget::setEnabled(Value);
    update();
}

void TGraphicControl::Click() {
    ausloesen(OnClick, this);
}

void TGraphicControl::DblClick() {
    ausloesen(OnDblClick, this);
}

void TGraphicControl::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    ausloesen(OnMouseDown, this, Button, Shift, X, Y);
}

void TGraphicControl::MouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
    ausloesen(OnMouseMove, this, Qt::NoButton, Shift, X, Y);
}

void TGraphicControl::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    ausloesen(OnMouseUp, this, Button, Shift, X, Y);
}

void TGraphicControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) FGeklickt = true;
    const QPoint p = e->position().toPoint();
    MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

// The second press of a double click reports the double click, then presses the control
// again, but is no new click: a hasty double click starts nothing twice, toggles nothing back.
void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* e) {
    FGeklickt = false;
    if (e->button() == Qt::LeftButton) DblClick();
    const QPoint p = e->position().toPoint();
    MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    MouseMove(e->modifiers(), p.x(), p.y());
}

// The click comes before the release is reported, and only when the pointer is still over
// the control.
void TGraphicControl::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && FGeklickt) {
        FGeklickt = false;
        if (rect().contains(p)) Click();
    }
    MouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

void TGraphicControl::enterEvent(QEnterEvent*) {
    MEnter();
}

void TGraphicControl::leaveEvent(QEvent*) {
    MLeave();
}

void TGraphicControl::changeEvent(QEvent* e) {
    // Someone called QWidget::setEnabled directly: let the control catch up.
    if (e->type() == QEvent::EnabledChange && Enabled() != FEnabledGesehen) SetEnabled(Enabled());
    QWidget::changeEvent(e);
}

bool TGraphicControl::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) cursorAnwenden();
    return QWidget::event(e);
}
