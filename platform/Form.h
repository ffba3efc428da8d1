#pragma once
// A window of the game: borderless, drawn entirely by itself, sharing the run's services.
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
};

// The window a control sits on, or null for a control on its own.
TForm* formVon(const QWidget* w);
