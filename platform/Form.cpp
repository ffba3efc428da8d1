#include "platform/Form.h"

#include "platform/Umgebung.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

TForm::TForm(TUmgebung& umgebung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), umg(umgebung) {}

QCursor TForm::cursorNr(int nr) const {
    return umg.cursors.cursor(nr);
}

void TForm::showEvent(QShowEvent* e) {
    // A window coming back from the task bar is no new show.
    if (!e->spontaneous() && !FStill) {
        FImZeigen = true;
        FormShow();
        FImZeigen = false;
    }
    if (QWindow* w = windowHandle(); w && FUeber && !w->transientParent()) {
        FUeber->winId();
        w->setTransientParent(FUeber->windowHandle());
    }
    QWidget::showEvent(e);
}

void TForm::setAufSchirm(bool an) {
    if (testAttribute(Qt::WA_DontShowOnScreen) != an) return;
    // In its show the window is not on the screen yet: the attribute alone decides.
    if (!isVisible() || FImZeigen) {
        setAttribute(Qt::WA_DontShowOnScreen, !an);
        return;
    }
    FStill = true;
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, !an);
    show();
    FStill = false;
}

void TForm::neuAnlegen(QPoint p) {
    FStill = true;
    hide();
    move(p);
    windowHandle()->destroy();
    windowHandle()->setGeometry(QRect(p, size()));
    setAttribute(Qt::WA_DontShowOnScreen, false);
    show();
    FStill = false;
}

bool TForm::Close() {
    if (FImSchliessen) return schliessen();
    return close();
}

void TForm::closeEvent(QCloseEvent* e) {
    const bool vorher = FImSchliessen;
    FImSchliessen = true;
    const bool darf = schliessen();
    FImSchliessen = vorher;
    e->setAccepted(darf);
}

bool TForm::schliessen() {
    bool darf = true;
    FormCloseQuery(darf);
    if (!darf) return false;
    FormClose();
    // A close inside the close request has already hidden the window and told so.
    const bool offen = isVisible();
    hide();
    if (offen) emit geschlossen();
    return true;
}

// A dialog of haupt to the desktop, which keeps it above haupt and off the task bar; the
// link is made when the window is first shown, as a window never shown needs none.
void TForm::setUeber(QWidget& haupt) {
    FUeber = &haupt;
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// Keys the focused control does not want come up to the window, so it sees them all.
void TForm::keyReleaseEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) FormKeyUp(tastenNummer(e->key()));
    QWidget::keyReleaseEvent(e);
}

void TForm::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    OnMove();
}

TForm* formVon(const QWidget* w) {
    return w ? dynamic_cast<TForm*>(w->window()) : nullptr;
}

int tastenNummer(int qtTaste) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return qtTaste;
    }
}
