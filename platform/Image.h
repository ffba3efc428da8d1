#pragma once
// A picture control: shows its bitmap, sizes itself to it, leaves the transparent colour
// unpainted, and reports the mouse in its own pixel coordinates.
#include "platform/Bitmap.h"

#include <QWidget>
#include <functional>

class TImage : public QWidget {
    Q_OBJECT
public:
    using TMausEreignis = std::function<void(TImage* sender, Qt::MouseButton button,
                                             Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TImage(QWidget* parent = nullptr);

    TBitmap Picture;
    qint64 Tag = 0;
    bool AutoSize = true;

    // After drawing on Picture.Bild: repaint, and follow its size.
    void geaendert();
    void setBild(const QImage& b);
    bool Transparent() const { return Picture.Transparent; }
    void setTransparent(bool t);

    // Cursor by number of the screen's cursor table; 0 shows the window's cursor.
    int Cursor() const { return FCursor; }
    void setCursorNr(int nr);

    // The control's own flags, whatever its window currently shows.
    bool Visible() const;
    bool Enabled() const;

    TMausEreignis OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void(TImage* sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void cursorAnwenden();

    int FCursor = 0;
    QImage FAnsicht; // Picture as painted, rebuilt after each change
};
