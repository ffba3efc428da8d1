#pragma once
// Everything the windows ask of the desktop they run on: folders, the work area, the login
// name, the mouse pointer, the application's activation, minimising and the lock that keeps
// a second copy from starting. The program uses the desktop's answers; tests and benchmarks
// set their own (TFestesSystem).
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class TSystem {
public:
    virtual ~TSystem() = default;

    // The player's documents folder (the home folder where there is none).
    virtual QString dokumente() const = 0;
    // The folder all players share for the best-times list, and the player's own data
    // folder that takes its place where the shared one is missing or closed to us.
    virtual QString oeffentlich() const = 0;
    virtual QString eigeneDaten() const = 0;
    // The program that records best times in the shared folder, followed by its arguments;
    // empty where there is none.
    virtual QStringList bestzeitenHelfer() const { return {}; }

    // The desktop's work area: the screen without panels and task bars.
    virtual QRect arbeitsbereich() const = 0;
    // The whole screen, panels included.
    virtual QRect bildschirm() const = 0;
    // The login name; "Unbekannt" where the system has none.
    virtual QString anmeldename() const = 0;

    // The mouse pointer in screen coordinates.
    virtual QPoint zeiger() const = 0;
    virtual void setZeiger(QPoint p) = 0;
    virtual void zeigerVerbergen() = 0;
    virtual void zeigerZeigen() = 0;

    virtual void minimieren(QWidget& fenster) = 0;
    // Restores a minimised window, raises it and gives it the focus.
    virtual void hervorholen(QWidget& fenster) = 0;

    // The single-copy lock. True: this is the only copy, and wecken runs whenever another
    // start asks for us. False: another copy runs and has been asked to come forward.
    virtual bool alleinStarten(std::function<void()> wecken) = 0;

    // The application became active or inactive: another program's window took the focus
    // from all of ours, or gave it back.
    std::function<void()> OnActivate, OnDeactivate;

protected:
    // Copies first: a handler may replace itself.
    void aktiviert() {
        if (auto h = OnActivate) h();
    }
    void deaktiviert() {
        if (auto h = OnDeactivate) h();
    }
};
