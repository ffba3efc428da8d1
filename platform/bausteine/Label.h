#pragma once
// A text label: one or more lines (CR, LF or CR LF break them) in one font and colour, on
// its own background colour or on whatever lies beneath it. Auto-sized, it takes the size
// of its text whenever the text or the font changes.
#include "platform/bausteine/GrafikControl.h"
#include "platform/dienste/Farben.h"

class TLabel : public TGraphicControl {
    Q_OBJECT
public:
    enum class TAusrichtung { links, mitte, rechts };
    enum class TLage { oben, mitte };

    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString& c);
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor c);
    TColor Color() const { return FColor; }
    void setColor(TColor c);
    bool Transparent() const { return FTransparent; }
    void setTransparent(bool t);
    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool a);
    TAusrichtung Alignment() const { return FAusrichtung; }
    void setAlignment(TAusrichtung a);
    TLage Layout() const { return FLage; }
    void setLayout(TLage l);

    // The size the text needs in the current font.
    QSize textGroesse() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void anpassen();
    QStringList zeilen() const;

    QString FCaption;
    TColor FFontColor = clBlack;
    TColor FColor = clWhite;
    bool FTransparent = false;
    bool FAutoSize = true;
    TAusrichtung FAusrichtung = TAusrichtung::links;
    TLage FLage = TLage::oben;
};
