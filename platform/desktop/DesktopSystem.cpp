#include "platform/desktop/DesktopSystem.h"

#include "platform/desktop/Sperre.h"
#include "platform/desktop/Weckruf.h"
#include "platform/dienste/Benutzer.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// The user's own runtime folder: the lock and its socket are reachable by that user only.
QString laufzeitOrdner() {
    QString o = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (o.isEmpty()) o = QDir::tempPath();
    return o;
}
} // namespace

TDesktopSystem::TDesktopSystem(const QString& name, const QString& oeffentlich,
                               const QStringList& helfer, QObject* parent)
    : QObject(parent), FName(name), FOeffentlich(oeffentlich), FHelfer(helfer) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        FAktiv = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) {
                    const bool aktiv = s == Qt::ApplicationActive;
                    if (aktiv == FAktiv) return;
                    FAktiv = aktiv;
                    aktiv ? aktiviert() : deaktiviert();
                });
    }
}

TDesktopSystem::~TDesktopSystem() {
    if (FVerborgen) QGuiApplication::restoreOverrideCursor();
}

QString TDesktopSystem::dokumente() const {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::homePath();
}

QString TDesktopSystem::oeffentlich() const {
    return FOeffentlich;
}

QString TDesktopSystem::eigeneDaten() const {
    // Our own name rather than the application's, so that the place does not depend on
    // whether and how the program names itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zelvor");
}

QRect TDesktopSystem::arbeitsbereich() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QRect TDesktopSystem::bildschirm() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

QString TDesktopSystem::anmeldename() const {
    return WUserName();
}

QPoint TDesktopSystem::zeiger() const {
    return QCursor::pos();
}

void TDesktopSystem::setZeiger(QPoint p) {
    QCursor::setPos(p);
}

void TDesktopSystem::zeigerVerbergen() {
    if (FVerborgen) return;
    FVerborgen = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void TDesktopSystem::zeigerZeigen() {
    if (!FVerborgen) return;
    FVerborgen = false;
    QGuiApplication::restoreOverrideCursor();
}

void TDesktopSystem::minimieren(QWidget& fenster) {
    fenster.showMinimized();
}

void TDesktopSystem::hervorholen(QWidget& fenster) {
    if (fenster.isMinimized()) fenster.showNormal();
    fenster.raise();
    // On Wayland only the token the desktop gave the second start lets a window come to the
    // front; the platform takes it from the environment when asked to activate.
    if (!FMarke.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", FMarke);
    FMarke.clear();
    fenster.activateWindow();
    if (QWindow* w = fenster.windowHandle()) w->requestActivate();
    // Where the desktop does not let it come forward, the window asks for attention.
    QTimer::singleShot(anmeldenMs, &fenster, [&fenster] {
        if (!fenster.isActiveWindow()) QApplication::alert(&fenster);
    });
}

namespace {
// What a second start sends, followed by the activation token its launcher gave it.
const QByteArray hervorRuf = QByteArrayLiteral("hervor");
} // namespace

bool TDesktopSystem::alleinStarten(std::function<void()> wecken) {
    const QString basis = laufzeitOrdner() + u'/' + FName;
    auto sperre = std::make_unique<TSperre>();
    if (sperre->nehmen(basis + QStringLiteral(".lock"))) {
        FSperre = std::move(sperre);
        FWecken = std::move(wecken);
        FRuf = new TWeckruf(this);
        FRuf->lauschen(basis, [this](const QByteArray& zeile) {
            if (zeile != hervorRuf && !zeile.startsWith(hervorRuf + ' ')) return;
            FMarke = zeile.mid(hervorRuf.size() + 1).trimmed();
            // A token is a short run of visible characters; anything else is none.
            if (std::any_of(FMarke.begin(), FMarke.end(),
                            [](char c) { return c <= ' ' || c > '~'; }))
                FMarke.clear();
            if (auto w = FWecken) w();
        });
        return true;
    }
    const QByteArray marke = qgetenv("XDG_ACTIVATION_TOKEN");
    TWeckruf::rufen(basis, marke.isEmpty() ? hervorRuf : hervorRuf + ' ' + marke, 1000);
    return false;
}
