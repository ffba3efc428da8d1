#include "platform/bausteine/Form.h"

#include "platform/dienste/Umgebung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

TForm::TForm(TUmgebung& umgebung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), umg(umgebung) {
    // Every key of the application passes here first, whichever control it is meant for.
    QCoreApplication::instance()->installEventFilter(this);
}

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
    // The window is on its way out already: a second request changes nothing.
    if (FSchliesst) return false;
    return schliessen();
}

// Qt destroys the desktop's window when a close event is accepted while an earlier one is
// still being handled, and a question waits for its answer inside the handling. So the
// event is always refused and the close runs after it, once; a request that comes while a
// close is asking or running is answered by that close.
void TForm::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (FFragt || FSchliesst || FAngefragt) return;
    FAngefragt = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FAngefragt = false;
            if (isVisible()) Close();
        },
        Qt::QueuedConnection);
}

bool TForm::schliessen() {
    bool darf = true;
    const bool fragte = FFragt;
    FFragt = true;
    FormCloseQuery(darf);
    FFragt = fragte;
    if (!darf) return false;
    FSchliesst = true;
    FormClose();
    // A close inside the question has already hidden the window and told so.
    const bool offen = isVisible();
    hide();
    FSchliesst = false;
    if (offen) emit geschlossen();
    return true;
}

// A dialog of haupt to the desktop, which keeps it above haupt and off the task bar; the
// link is made when the window is first shown, as a window never shown needs none.
void TForm::setUeber(QWidget& haupt) {
    FUeber = &haupt;
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// Without a window manager nobody hands the focus back when a secondary window goes, and
// the main window would stay inactive: no clock, no hints, a grey title.
void TForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous() || !FUeber || !FUeber->isVisible() || FUeber->isMinimized()) return;
    const QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv || aktiv == this) FUeber->activateWindow();
}

// Qt hands a key to the focused control (or, with none, to the window) and then, when it is
// not wanted there, on to the parents: the window takes it at the first of these, before
// the control does.
bool TForm::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease) return QWidget::eventFilter(o, e);
    const QWidget* fokus = focusWidget();
    if (o != (fokus ? fokus : this)) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int taste = tastenNummer(k->key());
    if (typ == QEvent::KeyPress)
        FormKeyDown(taste);
    else if (!k->isAutoRepeat())
        FormKeyUp(taste);
    return QWidget::eventFilter(o, e);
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
