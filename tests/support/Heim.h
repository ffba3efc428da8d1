#pragma once
// Every suite process runs in a home of its own: a fresh private temporary folder that holds
// the home, the configuration, data, cache and runtime folders, and for widgets the screen
// the offscreen platform shows. Made by the suite's main before anything else runs, it makes
// a suite started by hand behave as it does under ctest, and keeps the caller's home and
// desktop out of reach. The folder goes when the process ends.
#include <QString>
#include <QTemporaryDir>

class TTestHeim {
public:
    enum class Art { Logik, Fenster };
    explicit TTestHeim(Art art);

    bool gueltig() const { return FOrdner.isValid(); }
    QString pfad() const { return FOrdner.path(); }

    // The first part of every such folder's name, for the tests that check where they run.
    static QString namensAnfang() { return QStringLiteral("zelvor-test-"); }

private:
    QTemporaryDir FOrdner;
};
