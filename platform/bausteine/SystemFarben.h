#pragma once
// System colours: values with the high byte $FF name a colour of the desktop's scheme by
// number instead of giving RGB. They are resolved against the application's palette.
#include "platform/dienste/Farben.h"

constexpr TColor systemFarbe(int nr) {
    return 0xFF000000u | TColor(nr);
}

constexpr TColor clScrollBar = systemFarbe(0);
constexpr TColor clBackground = systemFarbe(1);
constexpr TColor clActiveCaption = systemFarbe(2);
constexpr TColor clInactiveCaption = systemFarbe(3);
constexpr TColor clMenu = systemFarbe(4);
constexpr TColor clWindow = systemFarbe(5);
constexpr TColor clWindowFrame = systemFarbe(6);
constexpr TColor clMenuText = systemFarbe(7);
constexpr TColor clWindowText = systemFarbe(8);
constexpr TColor clCaptionText = systemFarbe(9);
constexpr TColor clActiveBorder = systemFarbe(10);
constexpr TColor clInactiveBorder = systemFarbe(11);
constexpr TColor clAppWorkSpace = systemFarbe(12);
constexpr TColor clHighlight = systemFarbe(13);
constexpr TColor clHighlightText = systemFarbe(14);
constexpr TColor clBtnFace = systemFarbe(15);
constexpr TColor clBtnShadow = systemFarbe(16);
constexpr TColor clGrayText = systemFarbe(17);
constexpr TColor clBtnText = systemFarbe(18);
constexpr TColor clInactiveCaptionText = systemFarbe(19);
constexpr TColor clBtnHighlight = systemFarbe(20);
constexpr TColor cl3DDkShadow = systemFarbe(21);
constexpr TColor cl3DLight = systemFarbe(22);
constexpr TColor clInfoText = systemFarbe(23);
constexpr TColor clInfoBk = systemFarbe(24);
constexpr TColor clHotLight = systemFarbe(26);
constexpr TColor clGradientActiveCaption = systemFarbe(27);
constexpr TColor clGradientInactiveCaption = systemFarbe(28);
constexpr TColor clMenuHighlight = systemFarbe(29);
constexpr TColor clMenuBar = systemFarbe(30);

constexpr bool istSystemFarbe(TColor c) {
    return (c >> 24) == 0xFF;
}

// The RGB value of a colour: system colours from the palette, every other value unchanged.
// An unknown system colour number gives black.
TColor ColorToRGB(TColor c);
