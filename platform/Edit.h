#pragma once
// A one-line edit box without frame, in its own colours. Every character that reaches the
// box, typed, pasted or dropped, passes OnKeyPress first, which may discard it by setting
// it to 0; Backspace arrives as character 8.
#include "platform/Farben.h"

#include <QLineEdit>
#include <functional>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;

    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    int MaxLength() const { return maxLength(); }
    void setMaxLength(int n) { QLineEdit::setMaxLength(n); }
    TColor Color() const { return FColor; }
    void setColor(TColor c);
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor c);
    // Caret after the last character.
    void ansEnde() { setCursorPosition(int(text().size())); }

    // What OnKeyPress lets through of a pasted or dropped text.
    QString gefiltert(const QString& t);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void farbenAnwenden();
    TColor FColor = clWhite;
    TColor FFontColor = clBlack;
};
