/*
 * Keeps the palette's background in step with the stored colour and switches input for all
 * descendants together.
 */
#include "platform/bausteine/Panel.h"

#include <QPalette>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    // Without this a plain child widget would not paint its Window colour.
    setAutoFillBackground(true);
    setColor(FColor);
}

void TPanel::setColor(TColor c) {
    FColor = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, alsQColor(c));
    setPalette(p);
}

void TPanel::SetEnabled(bool e) {
    FEnabled = e;
    setAttribute(Qt::WA_TransparentForMouseEvents, !e);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents, !e);
        w->setFocusPolicy(e ? Qt::StrongFocus : Qt::NoFocus);
    }
}
