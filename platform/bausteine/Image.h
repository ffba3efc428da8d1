#pragma once
// A picture control: shows its bitmap, sizes itself to it, and leaves the transparent colour
// unpainted. The mouse is reported in its own pixel coordinates, over the whole rectangle.
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/GrafikControl.h"

// r in a widget's pixels, grown to cover every device pixel that it touches at scale d.
QRect aufGeraetepixel(const QRect& r, qreal d);

class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    TBitmap Picture;
    bool AutoSize = true;

    // After drawing on Picture.Bild: repaint, and follow its size.
    void geaendert();
    void setBild(const QImage& b);
    bool Transparent() const { return Picture.Transparent; }
    void setTransparent(bool t);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage FAnsicht; // Picture as painted when transparent or twinned, rebuilt after each change
    bool FMaskiert = false; // painted from FAnsicht rather than from Picture.Bild itself
};
