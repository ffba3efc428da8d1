#include "platform/Edit.h"

#include <QKeyEvent>
#include <QPalette>
#include <QValidator>

namespace {
// Pasting, dropping and the context menu all go through the validator, which therefore
// sees every text that did not come from a key: it keeps only what OnKeyPress passes.
class TFilter : public QValidator {
public:
    explicit TFilter(TEdit& edit) : QValidator(&edit), FEdit(edit) {}
    State validate(QString& input, int& pos) const override {
        const QString neu = FEdit.gefiltert(input);
        if (neu != input) {
            pos = std::min(pos, int(neu.size()));
            input = neu;
        }
        return Acceptable;
    }

private:
    TEdit& FEdit;
};
} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setValidator(new TFilter(*this));
    farbenAnwenden();
}

void TEdit::setColor(TColor c) {
    FColor = c;
    farbenAnwenden();
}

void TEdit::setFontColor(TColor c) {
    FFontColor = c;
    farbenAnwenden();
}

void TEdit::farbenAnwenden() {
    QPalette p = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, alsQColor(FColor));
        p.setColor(g, QPalette::Window, alsQColor(FColor));
        if (g != QPalette::Disabled) p.setColor(g, QPalette::Text, alsQColor(FFontColor));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    setPalette(p);
}

QString TEdit::gefiltert(const QString& t) {
    if (!OnKeyPress) return t;
    QString r;
    for (QChar c : t) {
        QChar k = c;
        // A copy: the handler may replace itself.
        if (auto h = OnKeyPress) h(this, k);
        if (k != QChar(0)) r += k;
    }
    return r;
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    // Copying, cutting and the like change nothing a key could not; a paste goes through the
    // filter on its way in.
    for (auto k : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                   QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(k)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
    const QString t = e->text();
    QChar zeichen;
    if (e->key() == Qt::Key_Backspace)
        zeichen = QChar(8);
    else if (t.size() == 1 && t.at(0) != QChar(127))
        zeichen = t.at(0);
    else {
        // Arrows, Delete, Home and the like bring no character.
        QLineEdit::keyPressEvent(e);
        return;
    }
    QChar k = zeichen;
    if (auto h = OnKeyPress) h(this, k);
    if (k == QChar(0)) return;
    if (k == zeichen && k.unicode() >= 32) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (k == QChar(8)) {
        backspace();
        return;
    }
    if (k.unicode() >= 32) insert(QString(k));
}
