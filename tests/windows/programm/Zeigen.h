#pragma once
// Opens the secondary windows the player's way, for a test that cannot click (a compositor
// without input devices): after the slide in, a click on the best-times picture opens the
// best times, a second one closes them; with the question also, a click on "Start" begins
// a game and one on the close picture asks whether to end it. Once the last window is on
// the screen it writes "gezeigt" on standard output and leaves the program to the test.
#include <QObject>
#include <functional>

class QTimer;
class TAnwendung;

class TZeigen : public QObject {
public:
    TZeigen(TAnwendung& anwendung, bool mitFrage, QObject* eltern);

private:
    void weiter();
    // The click runs as an event of its own: it may wait inside until its window goes.
    void klicken(const std::function<void()>& klick);

    TAnwendung& FAnwendung;
    const bool FMitFrage;
    QTimer* FUhr;
    int FSchritt = 0;
};
