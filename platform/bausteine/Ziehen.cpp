#include "platform/bausteine/Ziehen.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
// Follows the pointer while the button stays down; the press grabbed the mouse for griff,
// so its moves keep arriving wherever the pointer goes.
class TZieher : public QObject {
public:
    TZieher(QWidget& fenster, QWidget& griff)
        : QObject(&griff), FFenster(&fenster), FAbstand(QCursor::pos() - fenster.pos()) {
        griff.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove && FFenster) {
            const auto* m = static_cast<QMouseEvent*>(e);
            FFenster->move(m->globalPosition().toPoint() - FAbstand);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> FFenster;
    QPoint FAbstand;
};
} // namespace

void fensterZiehen(QWidget& fenster, QWidget& griff) {
    if (QWindow* w = fenster.windowHandle(); w && w->startSystemMove()) return;
    new TZieher(fenster, griff);
}
