/*
 * Draws a caption of one or more lines in the widget's font and can size the widget to it.
 * Measuring and painting both split the caption through zeilen, so they agree on the lines.
 * Changes that can alter the text's size go through anpassen, which resizes under FAutoSize and
 * repaints; the other setters only ask for a repaint.
 */
#include "platform/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : TGraphicControl(parent) {}

QStringList TLabel::zeilen() const {
    QString t = FCaption;
    // The pair goes first: replaced singly, "a\r\nb" would give three lines instead of two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

QSize TLabel::textGroesse() const {
    const QFontMetrics fm(font());
    int breite = 0;
    const QStringList z = zeilen();
    for (const QString& s : z) breite = std::max(breite, fm.horizontalAdvance(s));
    // An empty caption still splits into one empty line, so it measures 0 wide and one line high.
    return QSize(breite, fm.height() * int(z.size()));
}

void TLabel::anpassen() {
    if (FAutoSize) resize(textGroesse());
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
    const int hoehe = fm.height() * int(z.size());
    // Text higher than the label is cut evenly: height 20 and text 30 give y = -5.
    int y = FLage == TLage::mitte ? (height() - hoehe) / 2 : 0;
    for (const QString& s : z) {
        const int w = fm.horizontalAdvance(s);
        int x = 0;
        if (FAusrichtung == TAusrichtung::mitte) x = (width() - w) / 2;
        if (FAusrichtung == TAusrichtung::rechts) x = width() - w;
        // drawText takes the baseline, hence the ascent on top of y.
        p.drawText(x, y + fm.ascent(), s);
        y += fm.height();
    }
}
