#pragma once
// A window of the game: borderless, drawn entirely by itself, sharing the run's services.
// It keeps the life of the windows the game is written against: a show handler that runs
// before the window appears, a close that asks first and then hides, every key of the
// window seen before its focused control, and a notification after every move.
#include <QPointer>
#include <QWidget>

struct TUmgebung;

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(TUmgebung& umgebung, QWidget* parent = nullptr);

    TUmgebung& umg;
    // Set while the window creates its controls from its description: controls then take
    // their initial state without reporting changes.
    bool wirdGeladen = false;

    // The cursor of that number from the screen's cursor table.
    QCursor cursorNr(int nr) const;

    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int l) { move(l, y()); }
    void setTop(int t) { move(x(), t); }
    // Asks FormCloseQuery, then runs FormClose and hides the window. False when refused.
    // Also from inside the question FormCloseQuery asks (its answer may be the close);
    // while FormClose runs, a further close changes nothing.
    bool Close();
    bool Visible() const { return isVisible(); }

    // Takes the window off the screen, or puts it back, while for the program it stays
    // shown: its show handler does not run again and isVisible() stays true. From inside the
    // show handler, the window does not come onto the screen with this show.
    void setAufSchirm(bool an);
    // Puts the window on the screen at p in a native window made anew there: XWayland's
    // compositor takes a window where it was made and applies no later move of it.
    void neuAnlegen(QPoint p);

    // Keeps this window above haupt on the desktop (transient for it).
    void setUeber(QWidget& haupt);

signals:
    // The close went through: the window is hidden now. Once for each time it was open.
    void geschlossen();

protected:
    // The handlers a window fills in. Keys are the desktop's key numbers: 13 Enter,
    // 27 Escape; other keys arrive as Qt numbers. The key handlers run before the focused
    // control gets the key, which it then gets all the same.
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& CanClose) { CanClose = true; }
    virtual void FormClose() {}
    virtual void FormKeyDown(int Key) { (void)Key; }
    virtual void FormKeyUp(int Key) { (void)Key; }
    virtual void OnMove() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool schliessen();
    // The close is asking FormCloseQuery, or running FormClose.
    bool FFragt = false;
    bool FSchliesst = false;
    // A close request of the desktop waits to be handled outside its event.
    bool FAngefragt = false;
    bool FImZeigen = false;
    bool FStill = false;
    QPointer<QWidget> FUeber;
};

// The window a control sits on, or null for a control on its own.
TForm* formVon(const QWidget* w);

// The desktop's number for a key: 13 for Enter, 27 for Escape, Qt's number otherwise.
int tastenNummer(int qtTaste);
