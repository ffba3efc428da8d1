#include "platform/desktop/Gleitbild.h"

#include "platform/bausteine/Form.h"
#include "platform/desktop/XDirekt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <iterator>

// A window no manager handles, showing one picture, never taking the focus; clicks go
// through it to whatever lies below.
class TBildFenster : public QWidget {
public:
    explicit TBildFenster(QPixmap bild)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::WindowTransparentForInput),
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

void TGleitbild::einfahren(QPoint ruhe) {
    if (!noetig()) return;
    // XWayland's compositor takes a new window where it asks to be and applies no later move
    // of it: the window comes at once to where the slide would end.
    if (unterXWayland()) {
        FFenster.setAufSchirm(false);
        QTimer::singleShot(0, this, [this, ruhe] { FFenster.neuAnlegen(ruhe); });
        return;
    }
    FFenster.setAufSchirm(false);
    bildZeigen();
}

void TGleitbild::angekommen() {
    FRuhe = FFenster.pos();
    if (!FBild) {
        FHueten = noetig();
        nachsehen(0);
        return;
    }
    FWartetAufBild = true;
    QWindow* w = FFenster.windowHandle();
    w->installEventFilter(this);
    // Off the screen the window's moves stay with the program: its native window learns the
    // place before it comes, so that nothing re-applies an old one after it has come.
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
    const QImage hintergrund = bild.toImage();
    if (FBild) {
        FBild->setBild(std::move(bild));
    } else {
        FBild = std::make_unique<TBildFenster>(std::move(bild));
        FFenster.installEventFilter(this);
    }
    xHintergrund(*FBild, hintergrund);
    FBild->move(FFenster.pos());
    FBild->show();
    FBild->raise();
}

void TGleitbild::bildWeg() {
    FWartetAufBild = false;
    if (QWindow* w = FFenster.windowHandle()) w->removeEventFilter(this);
    if (FBild) FBild->hide();
    FHueten = true;
    nachsehen(0);
}

void TGleitbild::nachsehen(int runde) {
    if (!FHueten) return;
    const std::optional<QPoint> echt = xPlatz(FFenster);
    if (!echt || *echt == FRuhe) {
        FHueten = false;
        return;
    }
    // Checked a few times within the first second.
    constexpr int spaeter[] = {50, 100, 200, 300};
    if (runde < int(std::size(spaeter))) {
        if (FFenster.pos() != FRuhe)
            FFenster.move(FRuhe);
        else
            xVerschieben(FFenster, FRuhe);
        QTimer::singleShot(spaeter[runde], this, [this, runde] { nachsehen(runde + 1); });
        return;
    }
    // This desktop applies no move: the program goes by where the window really is.
    FHueten = false;
    FFenster.move(*echt);
}

bool TGleitbild::eventFilter(QObject* o, QEvent* e) {
    // The program's own moves set the place; the desktop's own placement does not, and what
    // it reports while it maps the window may be where the window never shows.
    if (o == &FFenster && e->type() == QEvent::Move) {
        if (!e->spontaneous()) {
            FRuhe = FFenster.pos();
            if (FBild && FBild->isVisible()) FBild->move(FRuhe);
        } else if (FBild && FBild->isVisible() && FFenster.pos() != FRuhe) {
            // Behind the picture the window is where the program puts it, whatever its
            // desktop reports while it takes the window or lets go of it.
            QTimer::singleShot(0, this, [this] {
                if (FBild && FBild->isVisible() && FFenster.pos() != FRuhe) FFenster.move(FRuhe);
            });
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
