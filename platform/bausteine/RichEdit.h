#pragma once
// A read-only rich-text box: paragraphs of text whose ranges can be found and given their
// own colour, size and style, and whose paragraphs can be centred. Positions count one
// character for every line break, as the box's text reads.
#include "platform/dienste/Farben.h"

#include <QFont>
#include <QTextCursor>
#include <QTextEdit>

class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void setColor(TColor c);

    void Clear();
    // Appends one paragraph.
    void LinesAdd(const QString& zeile);
    QStringList Lines() const;

    // The first position from start on where txt begins, letter case ignored; -1 if none
    // (and for an empty txt).
    int FindText(const QString& txt, int start) const;

    int SelStart() const { return FAuswahl.selectionStart(); }
    int SelLength() const { return FAuswahl.selectionEnd() - FAuswahl.selectionStart(); }
    void setSelection(int start, int laenge);

    // The character format of the selection; sizes in points, 12 for a base font of 16
    // pixels.
    void setSelAttributes(TColor farbe, int punkte, QFont::Weight gewicht, bool kursiv);
    // Centres (or left-aligns) the paragraph that holds the selection's start.
    void setParagraphCentered(bool mitte);

private:
    void randSetzen();
    TColor FColor = clWhite;
    QTextCursor FAuswahl;
};
