#pragma once
// Ending the program cleanly when the desktop or a terminal asks it to (SIGTERM at logout or
// from kill, SIGINT from Ctrl+C, SIGHUP when the terminal goes). The signals are taken out of
// ordinary delivery and read as events of the GUI thread, so the program ends the way the
// player would end it: windows closed, settings and list written.
#include <QObject>
#include <functional>

class QSocketNotifier;

class TSignalWache : public QObject {
    Q_OBJECT
public:
    // Before the application and its threads exist: threads started later keep the signals
    // blocked, so only the wache sees them.
    TSignalWache();
    ~TSignalWache() override;

    // Once the application exists: beenden runs on the GUI thread for each signal.
    void beiSignal(std::function<void()> beenden);

private:
    int FFd = -1;
    QSocketNotifier* FMelder = nullptr;
    std::function<void()> FBeenden;
};
