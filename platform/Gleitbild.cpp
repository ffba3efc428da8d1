#include "platform/Gleitbild.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// A window no manager handles, showing one picture, never taking the focus.
class TBildFenster : public QWidget {
public:
    explicit TBildFenster(QPixmap bild)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
          FBild(std::move(bild)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(FBild.deviceIndependentSize().toSize());
    }
    void setBild(QPixmap bild) {
        FBild = std::move(bild);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, FBild); }

private:
    QPixmap FBild;
};

namespace {
// Lets events run until bereit() holds or the time is up: a desktop that never answers
// must not hold the slide.
template <class F> void warteKurz(F bereit, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bereit() && uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// How long a window manager may take to map the window, and to place it after that.
constexpr int hoechstensMs = 500;
} // namespace

TGleitbild::TGleitbild(TForm& fenster) : QObject(&fenster), FFenster(fenster) {}

TGleitbild::~TGleitbild() = default;

bool TGleitbild::noetig() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void TGleitbild::einfahren() {
    if (!noetig()) return;
    FFenster.setAufSchirm(false);
    bildZeigen();
}

void TGleitbild::angekommen() {
    if (!FBild) return;
    FRuhe = FFenster.pos();
    FWartetAufBild = true;
    QWindow* w = FFenster.windowHandle();
    w->installEventFilter(this);
    // Off the screen the window's moves stay with the program; the desktop must learn the
    // place before the window comes, as some desktops (XWayland's) apply no later move.
    w->setGeometry(QRect(FRuhe, FFenster.size()));
    FFenster.setAufSchirm(true);
    FFenster.raise();
    FFenster.activateWindow();
    // Should the window never be exposed, the picture still goes.
    QTimer::singleShot(hoechstensMs, this, [this] {
        if (FWartetAufBild) bildWeg();
    });
}

void TGleitbild::rausfahren() {
    if (!noetig()) return;
    FWartetAufBild = false;
    bildZeigen();
    warteKurz([this] { return FBild->windowHandle()->isExposed(); }, hoechstensMs);
    FFenster.setAufSchirm(false);
}

void TGleitbild::fort() {
    if (!FBild) return;
    FFenster.removeEventFilter(this);
    FBild.reset();
}

void TGleitbild::bildZeigen() {
    QPixmap bild = FFenster.grab();
    if (FBild) {
        FBild->setBild(std::move(bild));
    } else {
        FBild = std::make_unique<TBildFenster>(std::move(bild));
        FFenster.installEventFilter(this);
    }
    FBild->move(FFenster.pos());
    FBild->show();
    FBild->raise();
}

void TGleitbild::bildWeg() {
    FWartetAufBild = false;
    if (QWindow* w = FFenster.windowHandle()) w->removeEventFilter(this);
    if (FBild) FBild->hide();
    FHueten = true;
    zurueckAufPlatz();
    QTimer::singleShot(2 * hoechstensMs, this, [this] { FHueten = false; });
}

void TGleitbild::zurueckAufPlatz() {
    if (FHueten && FFenster.pos() != FRuhe) FFenster.move(FRuhe);
}

bool TGleitbild::eventFilter(QObject* o, QEvent* e) {
    // The program's own moves set the place; the desktop's own placement does not, and what
    // it reports while it maps the window may be where the window never shows.
    if (o == &FFenster && e->type() == QEvent::Move) {
        if (!e->spontaneous()) {
            FRuhe = FFenster.pos();
            if (FBild && FBild->isVisible()) FBild->move(FRuhe);
        } else if (FHueten && FFenster.pos() != FRuhe) {
            QTimer::singleShot(0, this, [this] { zurueckAufPlatz(); });
        }
    }
    // The window has drawn itself once its first exposure has been handled.
    if (o == FFenster.windowHandle() && e->type() == QEvent::Expose && FWartetAufBild &&
        FFenster.windowHandle()->isExposed())
        QTimer::singleShot(30, this, [this] {
            if (FWartetAufBild) bildWeg();
        });
    return false;
}
