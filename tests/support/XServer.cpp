#include "support/XServer.h"

#include <QDeadlineTimer>

TXServer::~TXServer() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    if (!FServer.waitForFinished(5000)) {
        FServer.kill();
        FServer.waitForFinished();
    }
}

bool TXServer::starten(const QString& groesse) {
    // -noreset: otherwise it resets after every client, and each start is slower.
    FServer.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-noreset", "-nolisten", "tcp",
                                           "-screen", "0", groesse + "x24"});
    const QDeadlineTimer frist(20000);
    QByteArray nummer;
    while (!nummer.endsWith('\n') && !frist.hasExpired() &&
           FServer.state() != QProcess::NotRunning) {
        FServer.waitForReadyRead(100);
        nummer += FServer.readAllStandardOutput();
    }
    if (!nummer.endsWith('\n')) return false;
    FAnzeige = ':' + QString::fromLatin1(nummer.trimmed());
    return true;
}
