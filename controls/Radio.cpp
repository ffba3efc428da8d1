/*
 * A radio button put together from two small pictures held as tables, a ring and a point, the
 * point tinted in one of six colours. The tables become BGR bytes, these are copied into bitmaps,
 * and paintEvent lays the point over the ring while the button is checked. Buttons with the same
 * parent and the same group number other than 0 are linked: checking one makes suchen uncheck the
 * rest through their own setcheck, with FSperr set on them so that they neither refuse nor report
 * the change.
 */
#include "controls/Radio.h"

#include "platform/bausteine/Form.h"
#include "platform/dienste/Ereignis.h"
#include "platform/dienste/Ressourcen.h"

#include <QPainter>

namespace {

template <std::size_t N>
constexpr std::array<std::uint8_t, N * 3> bgrAusRGB(const std::array<std::uint32_t, N>& rgb) {
    // The lowest byte goes first: 0xB5BABF becomes BF, BA, B5, the order kopieren reads back.
    std::array<std::uint8_t, N * 3> b{};
    for (std::size_t i = 0; i < N; ++i) {
        b[i * 3] = std::uint8_t(rgb[i] & 0xFF);
        b[i * 3 + 1] = std::uint8_t((rgb[i] >> 8) & 0xFF);
        b[i * 3 + 2] = std::uint8_t((rgb[i] >> 16) & 0xFF);
    }
    return b;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N * 3> bgrAusGrau(const std::array<std::uint8_t, N>& grau) {
    std::array<std::uint8_t, N * 3> b{};
    for (std::size_t i = 0; i < N; ++i) b[i * 3] = b[i * 3 + 1] = b[i * 3 + 2] = grau[i];
    return b;
}

// The ring, as RRGGBB; FFFF00 (yellow) is see-through.
constexpr std::array<std::uint32_t, 144> ring{
    // clang-format off
    0xFFFF00, 0xFFFF00, 0xFFFF00, 0xB9BABA, 0x717272, 0x8C8D8D, 0x8C8D8D, 0x717272, 0xB9BABA, 0xFFFF00, 0xFFFF00, 0xFFFF00,
    0xFFFF00, 0xFFFF00, 0x787979, 0xB9BABA, 0xDBDBDB, 0xF2F2F2, 0xF2F2F2, 0xDBDBDB, 0xB9BABA, 0x787979, 0xFFFF00, 0xFFFF00,
    0xFFFF00, 0x797A7A, 0xC3C3C3, 0xEDEDEE, 0xC6C9CD, 0xB5BABF, 0xB5BABF, 0xC8CBCE, 0xEDEEEE, 0xC3C3C3, 0x797A7A, 0xFFFF00,
    0xB9BABA, 0xB9BABA, 0xE9EAEB, 0xB3B8BD, 0xBDC2C7, 0xC8CDD2, 0xC9CED3, 0xC5C8CC, 0xBEC1C5, 0xEBECEC, 0xB9BABA, 0xB9BABA,
    0x737373, 0xDCDCDC, 0xC5C8CC, 0xBEC3C9, 0xCBCFD5, 0xCED2D7, 0xD5D8DC, 0xDCDEE0, 0xD3D4D7, 0xD4D5D5, 0xDCDCDC, 0x737373,
    0x8C8D8D, 0xF2F2F2, 0xB4B9BD, 0xCDD1D6, 0xD3D6DA, 0xDBDDDF, 0xE4E4E5, 0xE9E9E9, 0xE8E8E9, 0xD0D1D2, 0xF2F2F2, 0x8C8D8D,
    0x8C8D8D, 0xF2F2F2, 0xBBBEC2, 0xD7DADD, 0xE0E1E3, 0xE9E9E9, 0xEFEFEF, 0xF0F0F0, 0xEFEFF0, 0xDBDCDC, 0xEFEFEF, 0x888989,
    0x747575, 0xDDDDDD, 0xCFD1D3, 0xD5D6D8, 0xE9E9E9, 0xEFEFEF, 0xF4F4F4, 0xF5F5F5, 0xEEEEEE, 0xE8E8E8, 0xDDDDDD, 0x747575,
    0xB9BABA, 0xBABBBB, 0xECECED, 0xCDCECF, 0xE1E2E2, 0xF0F0F0, 0xF4F4F4, 0xF1F1F1, 0xEBEBEB, 0xF2F2F2, 0xBABBBB, 0xB9BABA,
    0xFFFF00, 0x797A7A, 0xC3C3C3, 0xF0F0F1, 0xE2E3E3, 0xE4E4E5, 0xE9EAEA, 0xEEEEEF, 0xF3F3F3, 0xC3C3C3, 0x797A7A, 0xFFFF00,
    0xFFFF00, 0xFFFF00, 0x797A7A, 0xBABBBB, 0xDBDBDB, 0xF4F4F4, 0xF4F4F4, 0xDCDCDC, 0xBABBBB, 0x797A7A, 0xFFFF00, 0xFFFF00,
    0xFFFF00, 0xFFFF00, 0xFFFF00, 0xB9BABA, 0x717272, 0x8E8F8F, 0x8E8F8F, 0x737373, 0xB9BABA, 0xFFFF00, 0xFFFF00, 0xFFFF00,
    // clang-format on
};

// The point in grey levels; 0 (black) is see-through.
constexpr std::array<std::uint8_t, 64> punkt{
    // clang-format off
    0,   0,   215, 169, 169, 216, 0,   0,
    0,   172, 156, 171, 153, 156, 176, 0,
    216, 156, 255, 255, 229, 156, 156, 216,
    162, 146, 255, 255, 208, 187, 156, 178,
    166, 156, 229, 202, 197, 181, 156, 185,
    216, 156, 156, 181, 179, 156, 133, 216,
    0,   185, 156, 156, 156, 132, 206, 0,
    0,   0,   216, 198, 202, 216, 0,   0,
    // clang-format on
};

// Multipliers for the three channels of the grey point, in 255ths: 255 keeps the grey value, 0
// removes the channel.
struct Faktoren {
    int r, g, b;
};

// Indexed by TRadioColor.
constexpr std::array<Faktoren, 6> punktFaktoren{{
    {255, 135, 135}, // trcRed
    {140, 150, 255}, // trcBlue
    {140, 250, 140}, // trcGreen
    {255, 255, 30},  // trcYellow
    {255, 150, 255}, // trcFuchsia
    {252, 185, 0},   // trcOrange
}};

// Expects seite * seite * 3 bytes without padding between rows. The image is made anew, so earlier
// tinting or changed pixels are gone after each call.
void kopieren(QImage& bild, const std::uint8_t* bgr, int seite) {
    bild = QImage(seite, seite, QImage::Format_RGB32);
    for (int y = 0; y < seite; ++y) {
        QRgb* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < seite; ++x) {
            const std::uint8_t* p = bgr + (y * seite + x) * 3;
            z[x] = qRgb(p[2], p[1], p[0]);
        }
    }
}

} // namespace

const std::array<std::uint8_t, 12 * 12 * 3> TRadio::bld = bgrAusRGB(ring);
const std::array<std::uint8_t, 8 * 8 * 3> TRadio::pkt = bgrAusGrau(punkt);

TRadio::TRadio(QWidget* AOwner) : TGraphicControl(AOwner) {
    // The size of the ring picture; the mouse area and the drawing therefore match.
    setFixedSize(12, 12);
    laden();
    zwilling(Fbm, "radiohell");
    ladpk();
    Fbm.Transparent = true;
    FPt.Transparent = true;
    setPunkt(TRadioColor::trcBlue);
}

TRadio::~TRadio() = default;

void TRadio::laden() {
    kopieren(Fbm.Bild, bld.data(), 12);
}

void TRadio::ladpk() {
    kopieren(FPt.Bild, pkt.data(), 8);
    zwilling(FPt, "radiopunkt");
}

// On a dense screen each face also gets its twin, drawn by the generator.
void TRadio::zwilling(TBitmap& b, const char* name) {
    if (ressourcen::mass() == 2) b.setScharf(ressourcen::bitmap(QLatin1String(name), 2));
}

void TRadio::ecken(int grau) {
    for (const std::uint16_t o : hll) {
        // The entries of hll are byte offsets into the ring's BGR table, three per pixel: offset
        // 39 is pixel 13, so column 1, row 1.
        const int pixel = o / 3;
        Fbm.Bild.setPixel(pixel % 12, pixel / 12, qRgb(grau, grau, grau));
    }
}

void TRadio::sethell(bool b) {
    if (b == Fh) return;
    Fh = b;
    // The whole ring is restored first; ecken then overwrites only the pixels listed in hll, so
    // its greys must come after laden.
    laden();
    ecken(b ? 185 : 113);
    zwilling(Fbm, Fh ? "radiohell" : "radiodunkel");
    update();
}

void TRadio::setPunkt(TRadioColor c) {
    // Tinting multiplies what is in the bitmap, so it has to start from the plain grey point each
    // time; otherwise a second call would darken the colour further. A disabled button stops at
    // the grey point, while Fc still remembers the colour for later.
    ladpk();
    Fc = c;
    if (Enabled()) {
        const Faktoren f = punktFaktoren[std::size_t(c)];
        FPt.umfaerben([f](QRgb p) {
            if ((p & 0x00FFFFFFu) == 0) return p;
            // Blue turns grey 215 into 118, 126, 215: 215 * 140 / 255 and 215 * 150 / 255 are cut
            // to whole numbers, and the factor 255 changes nothing.
            return qRgb(qRed(p) * f.r / 255, qGreen(p) * f.g / 255, qBlue(p) * f.b / 255);
        });
    }
    update();
}

bool TRadio::wirdGeladen() const {
    const TForm* f = formVon(this);
    // A button for which no form is found counts as not loading, so its changes are reported.
    return f && f->wirdGeladen;
}

void TRadio::setcheck(bool b) {
    if (b == FCheck) return;
    // Group 0 means no group: such a button switches on and off freely and Flck has no effect on
    // it.
    if (Fgr != 0) {
        if (b)
            suchen();
        else if (FCheck && Flck && !FSperr)
            return;
    }
    FCheck = b;
    // The new state is stored and painted before OnChange runs, so a handler already finds this
    // button checked and its siblings cleared.
    repaint();
    if (!FSperr && !wirdGeladen()) ausloesen(OnChange, this);
}

void TRadio::suchen() {
    QObject* owner = parent();
    if (!owner) return;
    // Only direct children of the same parent are searched. The setcheck(false) below never calls
    // suchen itself, so the buttons do not clear each other in a circle.
    for (QObject* o : owner->children()) {
        TRadio* r = qobject_cast<TRadio*>(o);
        if (!r || r == this || r->Fgr != Fgr) continue;
        r->FSperr = true;
        r->setcheck(false);
        r->FSperr = false;
    }
}

void TRadio::setindex(std::uint16_t g) {
    if (g == Fgr) return;
    Fgr = g;
    // A checked button that joins a group stays checked and clears the others there; entering
    // group 0 touches nobody.
    if (FCheck && g != 0) suchen();
}

void TRadio::Click() {
    // The state changes first, so OnChange comes before the inherited click handling, which also
    // runs when setcheck refused the change.
    setcheck(!FCheck);
    TGraphicControl::Click();
}

void TRadio::SetEnabled(bool Value) {
    // setPunkt asks Enabled(), so the base class has to take the new value before the point is
    // tinted or left grey.
    TGraphicControl::SetEnabled(Value);
    setPunkt(Fc);
}

void TRadio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Fbm.ansicht());
    // An 8 pixel point centred in the 12 pixel ring: (12 - 8) / 2 = 2.
    if (FCheck) p.drawImage(2, 2, FPt.ansicht());
}
