#include "platform/bausteine/Edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QValidator>

namespace {
// Every text that reaches the box ends up here; what OnKeyPress would not let through of
// it never stays. Pastes and drops are filtered before they are cut to the length limit,
// so "1a2" pasted into a full-length box keeps its digits; whatever else comes in whole,
// such as an input method's text, is refused when it would not fit.
class TFilter : public QValidator {
public:
    explicit TFilter(TEdit& edit) : QValidator(&edit), FEdit(edit) {}
    State validate(QString& input, int& pos) const override {
        const QString neu = FEdit.gefiltert(input);
        if (neu != input) {
            pos = std::min(pos, int(neu.size()));
            input = neu;
        }
        if (FEdit.MaxLength() > 0 && input.size() > FEdit.MaxLength()) return Invalid;
        return Acceptable;
    }

private:
    TEdit& FEdit;
};
} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    FFilter = new TFilter(*this);
    setValidator(FFilter);
    farbenAnwenden();
}

void TEdit::setText(const QString& t) {
    setValidator(nullptr);
    QLineEdit::setText(t);
    setValidator(FFilter);
}

int TEdit::platz() const {
    if (FMaxLength <= 0) return 32767;
    return std::max(0, FMaxLength - int(text().size()) + int(selectedText().size()));
}

void TEdit::einfuegen(const QString& t) {
    if (isReadOnly() || !isEnabled()) return;
    insert(gefiltert(t).left(platz()));
}

void TEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* m = createStandardContextMenu();
    for (QAction* a : m->actions())
        if (a->objectName() == QStringLiteral("edit-paste")) {
            a->disconnect();
            connect(a, &QAction::triggered, this,
                    [this] { einfuegen(QGuiApplication::clipboard()->text()); });
        }
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(e->globalPos());
}

void TEdit::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText()) return;
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    einfuegen(e->mimeData()->text());
    e->acceptProposedAction();
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    // Pasting the selection with the middle button, as X11 desktops do.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        einfuegen(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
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
    if (e->matches(QKeySequence::Paste)) {
        einfuegen(QGuiApplication::clipboard()->text());
        return;
    }
    for (auto k : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll,
                   QKeySequence::Undo, QKeySequence::Redo})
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
    if (k.unicode() >= 32 && platz() == 0) return;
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
