#pragma once
// Runs a program to its end and keeps what it printed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

struct TErgebnis {
    int code = -1; // -1 also when it crashed or did not end in time
    std::string aus, fehler;
};

inline TErgebnis
ausfuehren(const QString& programm, const QStringList& argumente,
           const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
           int hoechstensMs = 120000) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    TErgebnis e;
    if (!p.waitForFinished(hoechstensMs)) {
        p.kill();
        p.waitForFinished();
        e.fehler = "did not finish: " + programm.toStdString();
        return e;
    }
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.aus = p.readAllStandardOutput().toStdString();
    e.fehler = p.readAllStandardError().toStdString();
    return e;
}
