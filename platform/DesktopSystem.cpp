/*
 * Answers questions about the desktop through Qt and keeps the program to one running copy. The
 * constructor follows the application's active state and passes on changes only; a hidden pointer
 * is tracked by a flag, so that hiding and showing stay paired. In alleinStarten the first copy
 * takes a lock file, keeps it and listens on a local socket. A later copy fails to get the lock,
 * connects to that socket to wake the first, and gets false.
 */
#include "platform/DesktopSystem.h"

#include "platform/Benutzer.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>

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
                    // FAktiv is set before the call, so a state change arriving during it is
                    // compared with the new state.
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
    // The configured folder may not exist on disk; the home folder then stands in.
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
    // Qt stacks override cursors: a second hide would need a second restore, so repeated calls do
    // nothing.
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
    fenster.activateWindow();
    if (QWindow* w = fenster.windowHandle()) w->requestActivate();
}

bool TDesktopSystem::alleinStarten(std::function<void()> wecken) {
    const QString basis = laufzeitOrdner() + u'/' + FName;
    auto sperre = std::make_unique<QLockFile>(basis + QStringLiteral(".lock"));
    // A lock left by a copy that died is stale and taken over at once.
    if (sperre->tryLock(0)) {
        // Destroying a QLockFile releases its lock, so the member holds it for as long as this
        // object lives.
        FSperre = std::move(sperre);
        FWecken = std::move(wecken);
        // A crashed copy leaves its socket behind.
        QLocalServer::removeServer(basis);
        FServer = new QLocalServer(this);
        FServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(FServer, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = FServer->nextPendingConnection()) {
                // Connected before the disconnect, which may emit the signal at once; otherwise
                // the socket would stay until the server goes.
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                s->disconnectFromServer();
                // The connection alone is the wake-up call; what was sent is not read. Calling a
                // copy keeps the function alive should FWecken be replaced meanwhile.
                if (auto w = FWecken) w();
            }
        });
        FServer->listen(basis);
        return true;
    }
    // The first copy may still be on its way to listening.
    for (int versuch = 0; versuch < 20; ++versuch) {
        QLocalSocket s;
        s.connectToServer(basis);
        if (s.waitForConnected(250)) {
            s.write("hervor\n");
            s.waitForBytesWritten(250);
            s.disconnectFromServer();
            return false;
        }
        QThread::msleep(50);
    }
    // Even with no answer the result is false, as the lock belongs to another copy.
    return false;
}
