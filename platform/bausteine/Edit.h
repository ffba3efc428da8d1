#pragma once
// A one-line edit box without frame, in its own colours. Every character that reaches the
// box, typed, pasted or dropped, passes OnKeyPress first, which may discard it by setting
// it to 0; Backspace arrives as character 8.
#include "platform/dienste/Farben.h"

#include <QLineEdit>

class QValidator;
#include <functional>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;

    QString Text() const { return text(); }
    // Set by the program, the text is taken as it is ("Zufall" in random mode).
    void setText(const QString& t);
    // What the player may type or paste; a text the program sets may be longer.
    int MaxLength() const { return FMaxLength; }
    void setMaxLength(int n) { FMaxLength = n; }
    TColor Color() const { return FColor; }
    void setColor(TColor c);
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor c);
    // Caret after the last character.
    void ansEnde() { setCursorPosition(int(text().size())); }

    // What OnKeyPress lets through of a pasted or dropped text.
    QString gefiltert(const QString& t);

    // Inserts what OnKeyPress lets through of t at the caret, as much as fits.
    void einfuegen(const QString& t);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void farbenAnwenden();
    // Room left for what the player adds, the selection it would replace counted free.
    int platz() const;
    QValidator* FFilter = nullptr;
    int FMaxLength = 0;
    TColor FColor = clWhite;
    TColor FFontColor = clBlack;
};
