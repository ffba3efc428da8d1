#pragma once
// A push button that draws itself: a rounded face with a vertical gradient from one base
// colour, one or more lines of text with a shadow, a pressed look that turns the face upside
// down and moves the text, an optional latching mode, a frame while the mouse is over it, a
// disabled look and an accelerator key.
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/GrafikControl.h"
#include "platform/dienste/Farben.h"

#include <QStringList>
#include <cstdint>

class TFarbButton : public TGraphicControl {
    Q_OBJECT
public:
    explicit TFarbButton(QWidget* AOwner = nullptr);
    ~TFarbButton() override;

    TNotifyEvent OnColourChange;
    TNotifyEvent OnMouseEnter, OnMouseLeave;

    TColor TextShadow() const { return FSchatten; }
    void setschatten(TColor c);
    int TextSpacingLeft() const { return Foffsl; }
    void setoffsl(int i);
    int TextSpacingTop() const { return Foffst; }
    void setoffst(int i);
    // Nothing names a button while the game runs, so a name never turns into a first word.
    const QStringList& Words() const { return FSchrift; }
    void setschrift(const QStringList& s);
    void setschrift(const QString& text);
    bool ShowAccelChar() const { return FAccel; }
    void setAccel(bool b);
    bool Gradient() const { return FVerlauf; }
    void setverlauf(bool b);
    bool CaptureFrame() const { return Frect; }
    void setCaptureFrame(bool b) { Frect = b; }
    bool Text3D() const { return FDoppel; }
    void setdoppel(bool b);
    bool TextMove() const { return FMove; }
    void setmove(bool b);
    TColor Colour() const { return FFarbe; }
    void setfarbe(TColor c);
    TColor FrameColour() const { return Fcol; }
    void setFrameColour(TColor c) { Fcol = c; }
    bool Lock() const { return FLck; }
    void setlock(bool b);

    // The font's colour; the face comes from QWidget::font().
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor c);

    void SetEnabled(bool Value) override;
    void Click() override;

    // The form hands every typed character to its buttons: true when this button took it
    // as its accelerator and clicked itself.
    bool CMDialogChar(QChar c);

    // The looks as last set, for whoever wants to know without reading pixels.
    bool Gedrueckt() const { return Foffs == 1; }
    bool Eingerastet() const { return FRast; }

protected:
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void MEnter() override;
    void MLeave() override;
    void paintEvent(QPaintEvent*) override;

private:
    void makefarbe(TColor c);
    void obenhell();
    void untenhell();
    void ifnotenabled();
    void maushoch();
    void mehrzeilig();
    void Verlauf(QImage& bild, int links, int oben, int rechts, int unten) const;
    void Paint();
    QString schriftText() const;

    TBitmap FBitmap; // each paint is composed here; white is see-through
    QStringList FSchrift;
    TColor FFarbe = 0;
    TColor FFontC = 0;
    TColor FFontS = clBlack;
    TColor FSchatten = clBlack;
    TColor Fcol = orange;
    TColor FFontColor = fastWeiss;
    bool FAccel = true;
    bool FDoppel = true;
    bool FVerlauf = true;
    bool Fdrin = false;
    bool Frect = false;
    bool FMove = true;
    bool Fdown = false;
    bool FLck = false;
    bool FRast = false;
    bool Fenabled = true;
    std::int32_t FAlign = 0;
    int Fr = 0, Fg = 0, Fb = 0;
    int Frh = 0, Fgh = 0, Fbh = 0;
    int Frd = 0, Fgd = 0, Fbd = 0;
    int Fro = 0, Fgo = 0, Fbo = 0;
    int Fru = 0, Fgu = 0, Fbu = 0;
    int Foffs = 0;
    int Foffst = 10000;
    int Foffsl = 10000;
};
