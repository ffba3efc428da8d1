#include "platform/bausteine/RichEdit.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent), FAuswahl(document()) {
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColor(FColor);
    randSetzen();
}

void TRichEdit::randSetzen() {
    // As the desktop's own box: the text starts at the very top, a small inset at the
    // sides keeps it off the edge.
    QTextFrameFormat f = document()->rootFrame()->frameFormat();
    f.setMargin(0);
    f.setLeftMargin(2);
    f.setRightMargin(2);
    document()->rootFrame()->setFrameFormat(f);
}

void TRichEdit::setColor(TColor c) {
    FColor = c;
    QPalette p = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, alsQColor(c));
    setPalette(p);
}

void TRichEdit::Clear() {
    clear();
    randSetzen();
    FAuswahl = QTextCursor(document());
}

void TRichEdit::LinesAdd(const QString& zeile) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // The empty box already holds one empty paragraph: the first line goes there.
    if (!document()->isEmpty() || document()->blockCount() > 1) c.insertBlock();
    QTextCharFormat f;
    f.setFont(font());
    c.insertText(zeile, f);
}

QStringList TRichEdit::Lines() const {
    QStringList r;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) r << b.text();
    if (document()->isEmpty()) r.clear();
    return r;
}

int TRichEdit::FindText(const QString& txt, int start) const {
    // The raw text: the document's own search reads a no-break space as a blank.
    if (txt.isEmpty()) return -1;
    return int(document()->toRawText().indexOf(txt, std::max(start, 0), Qt::CaseInsensitive));
}

void TRichEdit::setSelection(int start, int laenge) {
    const int letzte = std::max(0, document()->characterCount() - 1);
    FAuswahl.setPosition(std::clamp(start, 0, letzte));
    FAuswahl.setPosition(std::clamp(start + laenge, 0, letzte), QTextCursor::KeepAnchor);
}

void TRichEdit::setSelAttributes(TColor farbe, int punkte, QFont::Weight gewicht, bool kursiv) {
    QTextCharFormat f;
    f.setForeground(alsQColor(farbe));
    // Points of a 96-dpi screen, as the pixel sizes of the base font count them, so that
    // the formats keep their proportion to it on a desktop with another resolution.
    f.setFontPointSize(punkte * 96.0 / logicalDpiY());
    f.setFontWeight(gewicht);
    f.setFontItalic(kursiv);
    FAuswahl.mergeCharFormat(f);
}

void TRichEdit::setParagraphCentered(bool mitte) {
    QTextCursor c(document());
    c.setPosition(FAuswahl.selectionStart());
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(mitte ? Qt::AlignHCenter : Qt::AlignLeft);
    c.setBlockFormat(b);
}
