#pragma once
// Ends a start-up measurement at the first frame a window puts on the screen: once the
// window is exposed its first paint has been flushed, and the process ends at once, so the
// time of the whole process is the time to that frame.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

class TErstesBild : public QObject {
public:
    explicit TErstesBild(QWindow* fenster) : QObject(fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed())
            // After the expose is handled, that is after the paint it causes.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};
