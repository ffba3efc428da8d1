#include "controls/FarbButton.h"

#include "platform/bausteine/SystemFarben.h"
#include "platform/bausteine/TextFormat.h"
#include "platform/dienste/Ereignis.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Pure white is the see-through colour of the composed picture, so nothing drawn on the
// face may be lighter than fastWeiss.
TColor gekappt(TColor c) {
    return c > fastWeiss ? fastWeiss : c;
}

// Leading and trailing blanks and control characters go, inner ones stay.
QString beschnitten(const QString& s) {
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20) ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20) --e;
    return s.mid(a, e - a);
}

QStringList alsZeilen(const QString& text) {
    const QString t = beschnitten(text);
    if (t.isEmpty()) return {};
    QString n = t;
    n.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    n.replace(QChar('\r'), QChar('\n'));
    return n.split(QChar('\n'));
}

void fuelle(QImage& b, int x0, int y0, int x1, int y1, QRgb f) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, b.width());
    y1 = std::min(y1, b.height());
    for (int y = y0; y < y1; ++y) {
        QRgb* z = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = x0; x < x1; ++x) z[x] = f;
    }
}

// The outline of the whole picture with corners rounded by a 5 x 5 ellipse, filled inside.
// Each corner leaves three pixels outside: the corner itself and its two neighbours.
void rundRechteck(QImage& b, QRgb rand, QRgb fuellung) {
    const int w = b.width(), h = b.height();
    fuelle(b, 2, 0, w - 2, 1, rand);
    fuelle(b, 2, h - 1, w - 2, h, rand);
    for (int y : {1, h - 2}) {
        fuelle(b, 1, y, 2, y + 1, rand);
        fuelle(b, w - 2, y, w - 1, y + 1, rand);
        fuelle(b, 2, y, w - 2, y + 1, fuellung);
    }
    fuelle(b, 0, 2, 1, h - 2, rand);
    fuelle(b, w - 1, 2, w, h - 2, rand);
    fuelle(b, 1, 2, w - 1, h - 2, fuellung);
}

// One channel of row i of n rows, from oben at the first row to unten at the last, rounded
// to the nearest value, halves away from the top colour.
int stufe(int oben, int unten, int i, int n) {
    if (n <= 1) return oben;
    const int d = (unten - oben) * i;
    const int q = (2 * std::abs(d) + (n - 1)) / (2 * (n - 1));
    return oben + (d < 0 ? -q : q);
}

} // namespace

TFarbButton::TFarbButton(QWidget* AOwner) : TGraphicControl(AOwner) {
    FBitmap.Transparent = true;
    // The bottom-left pixel is always white in a finished picture, unless a text runs over
    // the corner; naming white keeps the text from turning see-through there.
    FBitmap.setTransparentColor(alsQRgb(clWhite));
    setMinimumSize(20, 15); // any smaller size is raised to this
    resize(75, 25);
    FFontC = FFontColor; // a button disabled before its first paint gets it back too
    FAlign = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP;
    makefarbe(flieder);
}

TFarbButton::~TFarbButton() = default;

void TFarbButton::makefarbe(TColor c) {
    FFarbe = c;
    Fr = rot(c);
    Fg = gruen(c);
    Fb = blau(c);
    if (FVerlauf) {
        const auto hell = [](int k) { return std::min(k + 96, 255); };
        const auto dunkel = [](int k) { return std::max(k - 96, 0); };
        Frh = std::min(hell(Fr), 240);
        Fgh = hell(Fg);
        Fbh = hell(Fb);
        Frd = dunkel(Fr);
        Fgd = dunkel(Fg);
        Fbd = dunkel(Fb);
    } else {
        Frh = Frd = Fr;
        Fgh = Fgd = Fg;
        Fbh = Fbd = Fb;
    }
    if (FRast && Fenabled)
        untenhell();
    else
        obenhell();
}

void TFarbButton::obenhell() {
    if (!Fenabled) {
        ifnotenabled();
        return;
    }
    Foffs = 0;
    Fro = Frh;
    Fgo = Fgh;
    Fbo = Fbh;
    Fru = Frd;
    Fgu = Fgd;
    Fbu = Fbd;
}

void TFarbButton::untenhell() {
    Foffs = 1;
    Fro = Frd;
    Fgo = Fgd;
    Fbo = Fbd;
    Fru = Frh;
    Fgu = Fgh;
    Fbu = Fbh;
}

void TFarbButton::ifnotenabled() {
    Foffs = 0;
    if (FVerlauf) {
        Fro = 240, Fgo = 255, Fbo = 255;
        Fru = 16, Fgu = 16, Fbu = 16;
    } else {
        Fro = Fgo = Fbo = 153;
        Fru = Fgu = Fbu = 153;
    }
}

void TFarbButton::maushoch() {
    if (FRast && Fenabled) return;
    obenhell();
    repaint();
}

void TFarbButton::setfarbe(TColor c) {
    if (!Fenabled) return;
    c = ColorToRGB(c);
    if (c == FFarbe) return;
    makefarbe(c);
    repaint();
    ausloesen(OnColourChange, this);
}

void TFarbButton::setverlauf(bool b) {
    if (b == FVerlauf) return;
    FVerlauf = b;
    makefarbe(FFarbe);
    repaint();
}

void TFarbButton::setschatten(TColor c) {
    if (!Fenabled) return;
    c = gekappt(ColorToRGB(c));
    if (c == FSchatten) return;
    FSchatten = c;
    FFontS = c;
    update();
}

void TFarbButton::setschrift(const QStringList& s) {
    setschrift(s.join(QChar('\n')));
}

void TFarbButton::setschrift(const QString& text) {
    FSchrift = alsZeilen(text);
    update();
}

void TFarbButton::setoffsl(int i) {
    i = std::abs(i);
    if (i == Foffsl) return;
    Foffsl = i;
    if (i < 10000)
        FAlign &= ~DT_CENTER;
    else
        FAlign |= DT_CENTER;
    update();
}

void TFarbButton::setoffst(int i) {
    i = std::abs(i);
    if (i == Foffst) return;
    Foffst = i;
    if (i < 10000)
        FAlign &= ~DT_VCENTER;
    else
        FAlign |= DT_VCENTER;
    update();
}

void TFarbButton::setdoppel(bool b) {
    if (b == FDoppel) return;
    FDoppel = b;
    update();
}

void TFarbButton::setmove(bool b) {
    if (b == FMove) return;
    FMove = b;
    if (Fdown) update();
}

void TFarbButton::setAccel(bool b) {
    if (b == FAccel) return;
    FAccel = b;
    if (b)
        FAlign &= ~DT_NOPREFIX;
    else
        FAlign |= DT_NOPREFIX;
    update();
}

// Switching the latch off also lets a latched button go at once: with the latch gone,
// nothing else would ever raise it again.
void TFarbButton::setlock(bool b) {
    if (b == FLck) return;
    FLck = b;
    if (b) return;
    const bool warUnten = Fdown || FRast;
    FRast = false;
    Fdown = false;
    if (warUnten) maushoch();
}

void TFarbButton::setFontColor(TColor c) {
    FFontColor = c;
    // Also when the button is disabled before it was ever painted, enabling it brings
    // back the colour that was set, not black.
    if (Fenabled) FFontC = gekappt(ColorToRGB(c));
    update();
}

void TFarbButton::SetEnabled(bool Value) {
    TGraphicControl::SetEnabled(Value);
    Fenabled = Value;
    if (Value) {
        FFontColor = FFontC;
        FFontS = FSchatten;
        if (FRast)
            untenhell();
        else
            obenhell();
    } else {
        Foffs = 0;
        ifnotenabled();
        FFontColor = clBlack;
        FFontS = lichtgrau;
    }
}

void TFarbButton::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Fdown = true;
    if (FLck) FRast = !FRast;
    untenhell();
    repaint();
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TFarbButton::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Fdown = false;
    maushoch();
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TFarbButton::Click() {
    maushoch();
    TGraphicControl::Click();
}

void TFarbButton::MEnter() {
    Fdrin = true;
    repaint();
    ausloesen(OnMouseEnter, this);
}

void TFarbButton::MLeave() {
    Fdrin = false;
    repaint();
    ausloesen(OnMouseLeave, this);
}

bool TFarbButton::CMDialogChar(QChar c) {
    if (!Fenabled || FSchrift.isEmpty() || !FAccel) return false;
    const QString& erste = FSchrift.first();
    const qsizetype p = erste.indexOf(QChar('&'));
    if (p < 0 || p + 1 >= erste.size()) return false;
    if (erste.at(p + 1).toUpper() != c.toUpper()) return false;
    try {
        Click();
    } catch (...) {
        // A failing click handler must not break the keyboard handling of the window.
    }
    return true;
}

void TFarbButton::mehrzeilig() {
    if (FSchrift.size() > 1) {
        FAlign &= ~DT_SINGLELINE;
        FAlign |= DT_WORDBREAK;
    } else {
        FAlign |= DT_SINGLELINE;
    }
}

QString TFarbButton::schriftText() const {
    return beschnitten(FSchrift.join(QChar('\n')));
}

// The face: a vertical gradient over [links, rechts) x [oben, unten), every row one colour.
void TFarbButton::Verlauf(QImage& bild, int links, int oben, int rechts, int unten) const {
    const int n = unten - oben;
    for (int i = 0; i < n; ++i) {
        const QRgb f = qRgb(stufe(Fro, Fru, i, n), stufe(Fgo, Fgu, i, n), stufe(Fbo, Fbu, i, n));
        fuelle(bild, links, oben + i, rechts, oben + i + 1, f);
    }
}

void TFarbButton::Paint() {
    const int dx = Foffsl < 10000 ? Foffsl : 0;
    const int dy = Foffst < 10000 ? Foffst : 0;
    const int w = width(), h = height();
    QImage& b = FBitmap.Bild;
    if (b.size() != size()) {
        b = QImage(w, h, QImage::Format_RGB32);
        // 96 pixels per inch, as on the screen, should a font be given in points.
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
    }
    const TColor schrift = gekappt(ColorToRGB(FFontColor));
    if (Fenabled) FFontC = schrift;
    QRect r(0, 0, w, h);
    if (FMove) r.translate(Foffs, Foffs);
    b.fill(alsQRgb(clWhite));
    const TColor fuellung = (!FVerlauf && (Fdown || FRast) && Fenabled) ? clBlack : fastWeiss;
    rundRechteck(b, alsQRgb(clBlack), alsQRgb(fuellung));
    Verlauf(b, 2, 2, w - 2, h - 1);

    // On a dense screen the face in its exact pixels, enlarged, and the text on it sharp.
    const bool doppelt = devicePixelRatioF() > 1.5;
    if (doppelt) FBitmap.verdoppeln();
    mehrzeilig();
    const QString text = schriftText();
    FBitmap.malen([&](QPainter& p) {
        QRect t = r;
        p.setFont(font());
        if (FDoppel) {
            t.translate(dx + 1, dy + 1);
            p.setPen(alsQColor(ColorToRGB(FFontS)));
            DrawText(p, text, t, FAlign);
            t.translate(-1, -1);
        } else {
            t.translate(dx, dy);
        }
        p.setPen(alsQColor(Fenabled ? ColorToRGB(FFontColor) : clBlack));
        DrawText(p, text, t, FAlign);
    });

    if (Frect && Fdrin && Fenabled) {
        // Four strokes of a two pixel pen, each without its end point.
        const QRgb f = alsQRgb(ColorToRGB(Fcol));
        const std::array<QRect, 4> striche{
            QRect(QPoint(1, 2), QPoint(2, h - 4)), QRect(QPoint(2, h - 3), QPoint(w - 4, h - 2)),
            QRect(QPoint(w - 3, 2), QPoint(w - 2, h - 4)), QRect(QPoint(1, 1), QPoint(w - 4, 2))};
        if (!doppelt)
            for (const QRect& s : striche)
                fuelle(b, s.left(), s.top(), s.right() + 1, s.bottom() + 1, f);
        else
            FBitmap.malen([&](QPainter& p) {
                for (const QRect& s : striche) p.fillRect(s, QColor::fromRgb(f));
            });
    }
}

void TFarbButton::paintEvent(QPaintEvent*) {
    Paint();
    QPainter p(this);
    p.drawImage(0, 0, FBitmap.ansicht());
}
