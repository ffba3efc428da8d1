#pragma once
// The best-times window: the ten fastest levels of the chosen mode, the result of the level
// just won in its title, the player's fresh entry in red. The list itself is the
// application's best-times service; the window shows it.
#include "platform/dienste/Farben.h"
#include "windows/Nebenfenster.h"

#include <QFont>
#include <QStringList>

class TBestzeitenDienst;
class TLabel;
class TPanel;
class TRichEdit;

class TForm4 : public TNebenfenster {
    Q_OBJECT
public:
    TForm4(TUmgebung& umgebung, TFenster& fenster, TBestzeitenDienst& dienst);

    // ---- Controls, bottom to top (Unit4Form.cpp), besides the frame's ----
    TBeiBedarf<TLabel> Label1{*this}; // result caption
    TBeiBedarf<TPanel> Panel1{*this};
    TBeiBedarf<TRichEdit> RichEdit1{*this};

    // ---- The list ----
    TBestzeitenDienst& bestzeiten;
    // The service's 20 entries, as this window shows them.
    QStringList& BL;
    int ak = -1;
    QString WUserName() const;

    // ---- Handlers ----
    void FormCreate();
    void FormShow() override;
    void FormKeyUp(int Key) override;

    // Writes the ten rows of the chosen mode into RichEdit1 and formats them.
    void schrift();
    // Gives the first (mal) or every occurrence of txt from start on, widened by offs
    // characters to the left, the colour, size in points and style. The end of the last
    // selection, or of the box's selection when nothing was found.
    int highlight(TRichEdit* RE, const QString& txt, TColor farbe, int fsize, int start, int offs,
                  QFont::Weight gewicht, bool kursiv, bool mal);

protected:
    void kontrollenAnlegen() override;
    void ausGedrueckt() override;
    void ausLosgelassen() override;
};
