#pragma once
// A small option button, 12 x 12 pixels: a grey ring with a coloured point while checked.
// Buttons with the same non-zero group number under the same owner exclude each other; a
// locked group keeps its checked member; group 0 is an independent on/off switch.
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/GrafikControl.h"

#include <array>
#include <cstdint>

enum class TRadioColor { trcRed, trcBlue, trcGreen, trcYellow, trcFuchsia, trcOrange };

class TRadio : public TGraphicControl {
    Q_OBJECT
public:
    explicit TRadio(QWidget* AOwner = nullptr);
    ~TRadio() override;

    TNotifyEvent OnChange;

    TRadioColor PointColor() const { return Fc; }
    void setPunkt(TRadioColor c);
    bool BrightGround() const { return Fh; }
    void sethell(bool b);
    bool Checked() const { return FCheck; }
    void setcheck(bool b);
    std::uint16_t GroupIndex() const { return Fgr; }
    void setindex(std::uint16_t g);
    bool GroupLock() const { return Flck; }
    void setGroupLock(bool b) { Flck = b; }

    void SetEnabled(bool Value) override;
    void Click() override;

    // The templates every button loads its pictures from: rows from the top, three bytes
    // per pixel in the order blue, green, red.
    static const std::array<std::uint8_t, 12 * 12 * 3> bld;
    static const std::array<std::uint8_t, 8 * 8 * 3> pkt;
    // Byte offsets into bld of the ring's eight edge pixels.
    static constexpr std::array<std::uint16_t, 8> hll{9, 24, 108, 141, 288, 321, 405, 420};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void laden();
    void ladpk();
    void ecken(int grau);
    static void zwilling(TBitmap& b, const char* name);
    void suchen();
    bool wirdGeladen() const;

    bool Fh = true;
    bool FCheck = true;
    bool FSperr = false;
    bool Flck = false;
    TBitmap Fbm;
    TBitmap FPt;
    TRadioColor Fc = TRadioColor::trcBlue;
    std::uint16_t Fgr = 0;
};
