#pragma once
// Every colour the game names, each once: $00BBGGRR, blue in the high byte, red in the low
// byte, the RGB beside it. The toolkit's standard colours keep its names; the game's own are
// named by their look. Free of Qt, so that the stored files may name their colours too.
#include <cstdint>

using TColor = std::uint32_t;

// ---- The toolkit's ----
constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clNavy = 0x00800000;   // RGB 0, 0, 128
constexpr TColor clRed = 0x000000FF;    // RGB 255, 0, 0
constexpr TColor clGreen = 0x00008000;  // RGB 0, 128, 0
constexpr TColor clYellow = 0x0000FFFF; // RGB 255, 255, 0
constexpr TColor clGray = 0x00808080;   // RGB 128, 128, 128
constexpr TColor clSilver = 0x00C0C0C0; // RGB 192, 192, 192

// ---- Blues and violets ----
constexpr TColor violett = 0x00AC4860;       // RGB 96, 72, 172: title strips, the ground's frame
constexpr TColor leuchtviolett = 0x00FB3B6B; // RGB 107, 59, 251
constexpr TColor dunkelviolett = 0x00800040; // RGB 64, 0, 128
constexpr TColor hellviolett = 0x00FFA0CC;   // RGB 204, 160, 255
constexpr TColor hellblau = 0x00FF8080;      // RGB 128, 128, 255
constexpr TColor startblau = 0x00CE8880;     // RGB 128, 136, 206
constexpr TColor flieder = 0x00FF9999;       // RGB 153, 153, 255
constexpr TColor lavendel = 0x00FF99BB;      // RGB 187, 153, 255
constexpr TColor lila = 0x00FFC0C0;          // RGB 192, 192, 255
constexpr TColor blasslila = 0x00FFCECE;     // RGB 206, 206, 255
constexpr TColor blasslavendel = 0x00FFD7D7; // RGB 215, 215, 255
constexpr TColor blassblau = 0x00FFE6E6;     // RGB 230, 230, 255
constexpr TColor graublau = 0x00B08080;      // RGB 128, 128, 176

// ---- Reds, greens, oranges ----
constexpr TColor karmin = 0x006E00AF;    // RGB 175, 0, 110
constexpr TColor dunkelrot = 0x00200080; // RGB 128, 0, 32
constexpr TColor hellrot = 0x009090FF;   // RGB 255, 144, 144
constexpr TColor altrosa = 0x008F99DE;   // RGB 222, 153, 143
constexpr TColor orange = 0x0031B2FF;    // RGB 255, 178, 49
constexpr TColor blaugruen = 0x00999900; // RGB 0, 153, 153
constexpr TColor petrol = 0x00808040;    // RGB 64, 128, 128

// ---- Whites and greys ----
constexpr TColor knopfWeiss = 0x00FFFFFE; // RGB 254, 255, 255: the buttons' white
constexpr TColor fastWeiss = 0x00FFFFF0; // RGB 240, 255, 255: white where pure white is see-through
constexpr TColor hellgrau = 0x00EFEBEC;  // RGB 236, 235, 239
constexpr TColor lichtgrau = 0x00DDDDDD; // RGB 221, 221, 221
constexpr TColor blassgrau = 0x00CFCFCF; // RGB 207, 207, 207
