#include "platform/desktop/Gleitbild.h"

#include "platform/bausteine/Form.h"
#include "platform/desktop/XBild.h"
#include "platform/desktop/XDirekt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace {
// How long a window manager may take to map the window.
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
    // Where no picture can stand in for the window, it comes at once to where the slide
    // would end.
    if (!bildZeigen()) {
        FFenster.move(ruhe);
        return;
    }
    aufSchirm(false);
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
    aufSchirm(true);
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
    // The server shows the picture as it maps it, before it handles the window's leaving
    // that comes after it on the same connection. Without a picture the window slides
    // itself, on the screen.
    aufSchirm(!bildZeigen());
}

void TGleitbild::fort() {
    if (!FBild) return;
    FFenster.removeEventFilter(this);
    FFenster.setUpdatesEnabled(true);
    FBild.reset();
}

bool TGleitbild::bildZeigen() {
    if (!FBild) {
        FBild = TXBild::fuer(FFenster);
        if (!FBild) return false;
        FFenster.installEventFilter(this);
    }
    // Where the window's own pixels are: a desktop may have shown a frame around it for a
    // moment, which the toolkit may still count in its place.
    const QRect platz = FFenster.geometry();
    // Off every screen the picture's window comes before its picture: the server, and a
    // compositor, know it well before it moves into sight, where it then shows its picture
    // from its first strip on.
    const QList<QScreen*> schirme = QGuiApplication::screens();
    const bool vorher = std::none_of(schirme.begin(), schirme.end(), [&](const QScreen* s) {
        return s->geometry().intersects(platz);
    });
    if (vorher) FBild->zeigen(platz.topLeft());
    // A window that draws nothing would leave its controls out of the picture.
    FFenster.setUpdatesEnabled(true);
    if (!FBild->aufnehmen()) {
        fort();
        return false;
    }
    if (!vorher) FBild->zeigen(platz.topLeft());
    return true;
}

// Off the screen the window draws nothing: nobody would see it, its drawing would take the
// time of the slide's first steps, and it is drawn anew as it comes back.
void TGleitbild::aufSchirm(bool an) {
    if (an) FFenster.setUpdatesEnabled(true);
    FFenster.setAufSchirm(an);
    if (!an) FFenster.setUpdatesEnabled(false);
}

void TGleitbild::bildWeg() {
    FWartetAufBild = false;
    if (QWindow* w = FFenster.windowHandle()) w->removeEventFilter(this);
    if (FBild) FBild->verbergen();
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
            if (FBild && FBild->sichtbar()) FBild->verschieben(FRuhe);
        } else if (FBild && FBild->sichtbar() && FFenster.pos() != FRuhe) {
            // Behind the picture the window is where the program puts it, whatever its
            // desktop reports while it takes the window or lets go of it.
            QTimer::singleShot(0, this, [this] {
                if (FBild && FBild->sichtbar() && FFenster.pos() != FRuhe) FFenster.move(FRuhe);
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
