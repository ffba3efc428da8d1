#pragma once
// The message and confirmation dialog. It is created first and hosts what every window
// shares: the cursors, the work area, the scratch bitmap, the textured backgrounds and the
// release of the small picture buttons.
#include "platform/bausteine/Bitmap.h"
#include "platform/dienste/Farben.h"
#include "windows/Nebenfenster.h"

#include <QRect>

class TFarbButton;
class TImage;
class TLabel;

class TForm2 : public TNebenfenster {
    Q_OBJECT
public:
    TForm2(TUmgebung& umgebung, TFenster& fenster);
    ~TForm2() override;

    // ---- Controls, bottom to top (Unit2Form.cpp), besides the frame's ----
    TBeiBedarf<TLabel> Label1{*this}; // the message or question
    TBeiBedarf<TFarbButton> OK{*this};
    TBeiBedarf<TFarbButton> nein{*this};

    // ---- State ----
    int mresult = 0;
    bool erlaubt = false;
    bool vonaus = false;
    bool beiende = false;
    bool isan = false;
    QRect rct; // the desktop work area
    int abreit = 0;
    int ahoch = 0;
    TBitmap bm; // scratch bitmap for tiles and block pictures

    // ---- Handlers ----
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void FormDestroy();
    void FormKeyUp(int Key) override;
    void OKClick(QObject* Sender);
    void neinClick(QObject* Sender);

    // ---- Helpers for every window ----
    // Tiles img's picture with the tile higru and frames it in f.
    void makehig(TImage* img, TColor f, const QString& higru);
    // The release step of a small picture button: back up and left by one pixel.
    void hoch(TImage* img);
    // Restarts the start-button blink if a dialog interrupted it.
    void wieder();
    // The line scrambler of both stored files.
    QString Crypt(const QString& s) const;

protected:
    void kontrollenAnlegen() override;
    void ausLosgelassen() override;
};
