/*
 * A read-only text box that the program fills line by line and formats through a cursor of its
 * own, FAuswahl, apart from the selection the widget shows. setSelection sets the range, and
 * setSelAttributes and setParagraphCentered then act on it, so it has to come first. Positions are
 * those of the document, as FindText returns them, with a paragraph break counting as one.
 */
#include "platform/RichEdit.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent), FAuswahl(document()) {
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColor(FColor);
}

void TRichEdit::setColor(TColor c) {
    FColor = c;
    QPalette p = palette();
    // Set for all three groups, so the background stays the same when the window loses focus or
    // the box is disabled.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, alsQColor(c));
    setPalette(p);
}

void TRichEdit::Clear() {
    clear();
    FAuswahl = QTextCursor(document());
}

void TRichEdit::LinesAdd(const QString& zeile) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // The empty box already holds one empty paragraph: the first line goes there.
    if (!document()->isEmpty() || document()->blockCount() > 1) c.insertBlock();
    // With a format of its own the line does not take on that of the text before it.
    QTextCharFormat f;
    f.setFont(font());
    c.insertText(zeile, f);
}

QStringList TRichEdit::Lines() const {
    QStringList r;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) r << b.text();
    // An empty document still has one block, which would otherwise come out as one empty line.
    if (document()->isEmpty()) r.clear();
    return r;
}

int TRichEdit::FindText(const QString& txt, int start) const {
    const QTextCursor c = document()->find(txt, start);
    return c.isNull() ? -1 : c.selectionStart();
}

void TRichEdit::setSelection(int start, int laenge) {
    // The count includes the final paragraph end: "abc" counts 4, so the last position is 3, and
    // setSelection(1, 10) covers 1 to 3.
    const int ende = std::max(0, document()->characterCount() - 1);
    start = std::clamp(start, 0, ende);
    FAuswahl.setPosition(start);
    FAuswahl.setPosition(std::clamp(start + laenge, 0, ende), QTextCursor::KeepAnchor);
}

void TRichEdit::setSelAttributes(TColor farbe, int punkte, QFont::Weight gewicht, bool kursiv) {
    QTextCharFormat f;
    f.setForeground(alsQColor(farbe));
    f.setFontPointSize(punkte);
    f.setFontWeight(gewicht);
    f.setFontItalic(kursiv);
    FAuswahl.mergeCharFormat(f);
}

void TRichEdit::setParagraphCentered(bool mitte) {
    QTextCursor c(document());
    // Only the paragraph in which the range starts is aligned, even when the range covers several.
    c.setPosition(FAuswahl.selectionStart());
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(mitte ? Qt::AlignHCenter : Qt::AlignLeft);
    c.setBlockFormat(b);
}
