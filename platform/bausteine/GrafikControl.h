#pragma once
// A windowless control that draws itself: the common ground of the game's own buttons.
// It keeps its own enabled flag and cursor number, and turns Qt's mouse events into the
// press, move, release and click notifications the windows are written against.
#include <QWidget>
#include <functional>

class TCursorTabelle;

class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TMausEreignis = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                             Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TGraphicControl(QWidget* parent = nullptr);

    qint64 Tag = 0;

    // Cursor by number of the screen's cursor table; 0 shows the window's cursor. A number
    // registered only later is shown from its registration on.
    int Cursor() const { return FCursor; }
    void setCursorNr(int nr);

    // The control's own flags, whatever its window currently shows.
    bool Visible() const;
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    // Every change of the enabled state ends up here, also one made through
    // QWidget::setEnabled, so the controls can follow it with their looks.
    virtual void SetEnabled(bool Value);

    // Fires OnClick; a left button released over the control calls it.
    virtual void Click();
    virtual void DblClick();

    TNotifyEvent OnClick, OnDblClick;
    TMausEreignis OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    // Each fires its event; the controls add their own handling around it.
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MEnter() {}
    virtual void MLeave() {}

    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void cursorAnwenden();

    int FCursor = 0;
    // The table the cursor comes from, heard for a registration of the number.
    TCursorTabelle* FTabelle = nullptr;
    QMetaObject::Connection FEintragen;
    bool FGeklickt = false;      // a left press that may still become a click
    bool FEnabledGesehen = true; // the state SetEnabled last dealt with
};

// A window's handler as a control's event: aus->OnMouseUp = mausHandler(this, &TForm2::ausMouseUp).
template <class F>
TGraphicControl::TMausEreignis mausHandler(F* f, void (F::*h)(QObject*, Qt::MouseButton,
                                                              Qt::KeyboardModifiers, int, int)) {
    return [f, h](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
        (f->*h)(s, b, k, x, y);
    };
}
template <class F> TGraphicControl::TNotifyEvent klickHandler(F* f, void (F::*h)(QObject*)) {
    return [f, h](QObject* s) { (f->*h)(s); };
}
