/*
 * Runs Xvfb as a child process and learns its display number from its standard output. starten
 * must have succeeded before arbeitsbereichSetzen, which passes that display to xprop.
 */
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

TXServer::~TXServer() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    if (!FServer.waitForFinished(5000)) {
        FServer.kill();
        FServer.waitForFinished();
    }
}

bool TXServer::starten(const QString& groesse, int tiefe, const QStringList& weitere) {
    // -noreset: otherwise it resets after every client, and each start is slower.
    FServer.start(QStringLiteral("Xvfb"),
                  QStringList{"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                              groesse + 'x' + QString::number(tiefe)} +
                      weitere);
    const QDeadlineTimer frist(20000);
    QByteArray nummer;
    // The newline marks the number as complete: "1" may arrive before "2\n". The loop also ends
    // when the server exits or could not be started; after a timeout it keeps running until the
    // destructor.
    while (!nummer.endsWith('\n') && !frist.hasExpired() &&
           FServer.state() != QProcess::NotRunning) {
        FServer.waitForReadyRead(100);
        nummer += FServer.readAllStandardOutput();
    }
    if (!nummer.endsWith('\n')) return false;
    FAnzeige = ':' + QString::fromLatin1(nummer.trimmed());
    return true;
}

bool TXServer::arbeitsbereichSetzen(const QRect& r) const {
    QProcess p;
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    // Set for the xprop process only; the test's own DISPLAY stays as it is.
    u.insert(QStringLiteral("DISPLAY"), FAnzeige);
    p.setProcessEnvironment(u);
    p.start(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
         QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
         QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())});
    // The exit code means something only after a normal exit, hence both checks.
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
