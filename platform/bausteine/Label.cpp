/*
 * Splits a caption into lines, measures them and paints them one below the other. textGroesse and
 * paintEvent share the same line splitting and line height, so an auto-sized label has room for
 * the rows painted. Changes to caption, font or auto-sizing go through anpassen, which may resize;
 * colour and placement changes only request a repaint.
 */
#include "platform/bausteine/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

TLabel::TLabel(QWidget* parent) : TGraphicControl(parent) {}

QStringList TLabel::zeilen() const {
    QString t = FCaption;
    // CR LF must go first: replaced singly, "a\r\nb" would become three lines instead of two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // An empty caption still gives one empty line, so its label keeps one line's height at width
    // 0.
    return t.split(u'\n');
}

namespace {
// A line as the desktop's text metrics measure it: ascent and descent each rounded up, so
// that a 16-pixel Arial line is 19 pixels high, as the layout's figures expect.
int oberlaenge(const QFont& f) {
    return int(std::ceil(QFontMetricsF(f).ascent()));
}
int zeilenHoehe(const QFont& f) {
    // Ascent 14.5 and descent 3.4 give 15 + 4 = 19; rounding their sum would give 18.
    return oberlaenge(f) + int(std::ceil(QFontMetricsF(f).descent()));
}
} // namespace

QSize TLabel::textGroesse() const {
    const QFontMetrics fm(font());
    int breite = 0;
    const QStringList z = zeilen();
    for (const QString& s : z) breite = std::max(breite, fm.horizontalAdvance(s));
    return QSize(breite, zeilenHoehe(font()) * int(z.size()));
}

void TLabel::anpassen() {
    if (FAutoSize) resize(textGroesse());
    // A new text of equal size causes no resize, so the repaint is requested separately.
    update();
}

void TLabel::setCaption(const QString& c) {
    if (c == FCaption) return;
    FCaption = c;
    anpassen();
}

void TLabel::setFontColor(TColor c) {
    if (c == FFontColor) return;
    FFontColor = c;
    update();
}

void TLabel::setColor(TColor c) {
    if (c == FColor) return;
    FColor = c;
    update();
}

void TLabel::setTransparent(bool t) {
    if (t == FTransparent) return;
    FTransparent = t;
    update();
}

void TLabel::setAutoSize(bool a) {
    FAutoSize = a;
    anpassen();
}

void TLabel::setAlignment(TAusrichtung a) {
    FAusrichtung = a;
    update();
}

void TLabel::setLayout(TLage l) {
    FLage = l;
    update();
}

void TLabel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) anpassen();
    TGraphicControl::changeEvent(e);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FTransparent) p.fillRect(rect(), alsQColor(FColor));
    p.setFont(font());
    p.setPen(alsQColor(FFontColor));
    const QFontMetrics fm(font());
    const QStringList z = zeilen();
    const int zeile = zeilenHoehe(font());
    const int hoehe = zeile * int(z.size());
    // Two 19-pixel lines in height 50 start at 6; text taller than the label starts above it.
    int y = FLage == TLage::mitte ? (height() - hoehe) / 2 : 0;
    for (const QString& s : z) {
        const int w = fm.horizontalAdvance(s);
        int x = 0;
        if (FAusrichtung == TAusrichtung::mitte) x = (width() - w) / 2;
        if (FAusrichtung == TAusrichtung::rechts) x = width() - w;
        // drawText expects the baseline, hence the added ascent.
        p.drawText(x, y + oberlaenge(font()), s);
        y += zeile;
    }
}
