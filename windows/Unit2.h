#pragma once
// The message and confirmation dialog. It is created first and hosts what every window
// shares: the cursors, the work area and the scratch bitmap.
#include "platform/Bitmap.h"
#include "platform/Form.h"

#include <QRect>

class TImage;

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(TUmgebung& umgebung);

    void FormCreate();

    // The release step of a small picture button: back up and left by one pixel.
    void hoch(TImage* img);
    // The line scrambler of both stored files.
    QString Crypt(const QString& s) const;

    QRect rct; // the desktop work area
    int abreit = 0;
    int ahoch = 0;
    TBitmap bm; // scratch bitmap for tiles and block pictures
    TImage* aus = nullptr;
};
