#include "platform/Form.h"

#include "platform/Umgebung.h"

TForm::TForm(TUmgebung& umgebung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), umg(umgebung) {}

QCursor TForm::cursorNr(int nr) const {
    return umg.cursors.cursor(nr);
}

TForm* formVon(const QWidget* w) {
    return w ? dynamic_cast<TForm*>(w->window()) : nullptr;
}
