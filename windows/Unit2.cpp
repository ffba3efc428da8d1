#include "windows/Unit2.h"

#include "platform/CursorLader.h"
#include "platform/Image.h"
#include "platform/Umgebung.h"
#include "storage/Crypt.h"

#include <QGuiApplication>
#include <QScreen>

TForm2::TForm2(TUmgebung& umgebung) : TForm(umgebung) {
    FormCreate();
}

void TForm2::FormCreate() {
    cursorsEintragen(umg.cursors);
    if (const QScreen* sc = QGuiApplication::primaryScreen()) {
        const QRect a = sc->availableGeometry();
        rct = QRect(a.left(), a.top(), a.width(), a.height());
    }
    abreit = rct.width();
    ahoch = rct.height();
}

void TForm2::hoch(TImage* img) {
    img->move(img->x() - 1, img->y() - 1);
    umg.takt.ereignisse();
    if (img != aus) umg.takt.schlafen(120);
}

QString TForm2::Crypt(const QString& s) const {
    return ::Crypt(s);
}
