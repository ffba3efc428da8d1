#pragma once
// The message and confirmation dialog. It is created first and hosts what every window
// shares: the cursors, the work area, the scratch bitmap, the textured backgrounds and the
// release of the small picture buttons.
#include "platform/Bitmap.h"
#include "platform/Farben.h"
#include "platform/Form.h"
#include "windows/Fenster.h"

#include <QRect>

class TFarbButton;
class TImage;
class TLabel;

class TForm2 : public TForm, public TFensterBezug {
    Q_OBJECT
public:
    TForm2(TUmgebung& umgebung, TFenster& fenster);
    ~TForm2() override;

    // ---- Controls, bottom to top (Unit2Form.cpp) ----
    TImage* hig = nullptr;
    TLabel* Label1 = nullptr; // the message or question
    TLabel* Label2 = nullptr; // title strip
    TImage* aus = nullptr;
    TFarbButton* OK = nullptr;
    TFarbButton* nein = nullptr;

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
    void Label2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void ausMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void ausMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);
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

private:
    void verdrahten();
};
