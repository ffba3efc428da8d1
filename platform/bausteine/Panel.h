#pragma once
// A plain panel without bevel: a rectangle of one colour that holds other controls.
#include "platform/dienste/Farben.h"

#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void setColor(TColor c);
    // A disabled panel lets nothing inside take the mouse or the keyboard, but what it
    // holds keeps its looks.
    // Children added later are not covered: disable the panel once it is filled.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool e);

private:
    TColor FColor = 0x00F0F0F0;
    bool FEnabled = true;
};
