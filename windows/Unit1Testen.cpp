// Clearing complete lines after a placement, and giving pieces their colour back.
#include "platform/dienste/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"

#include <QPainter>

void TForm1::testen() {
    if (FSpiel.linienMarkieren() == 0) return;
    // The board as it stands after each wait.
    const gtt& gitter = FSpiel.gitter();
    umg.takt.ereignisse();
    umg.takt.schlafen(200);
    sterne.LoadFromResourceName(einfarbig() ? QStringLiteral("se") : QStringLiteral("sb"));
    for (int x = 0; x < FSpiel.anzahl(); ++x)
        for (int y = 0; y < FSpiel.anzahl(); ++y)
            if (gitter[x][y] == zelleInLinie)
                sterne.zeichneAuf(feld->Picture, x * zellGroesse + 1, y * zellGroesse + 1);
    feld->geaendert();
    sound(QStringLiteral("pow"));
    umg.takt.ereignisse();
    umg.takt.schlafen(333);
    feld->Picture.malen([&](QPainter& p) {
        for (int x = 0; x < FSpiel.anzahl(); ++x)
            for (int y = 0; y < FSpiel.anzahl(); ++y)
                if (gitter[x][y] == zelleInLinie)
                    p.fillRect(x * zellGroesse, y * zellGroesse, zellGroesse, zellGroesse,
                               Qt::black);
    });
    FSpiel.linienLeeren();
    feld->geaendert();
}

void TForm1::fresh() {
    for (teile* p : aoi) {
        if (!p->Visible()) continue;
        // Rebuilding at a further fitting position would change nothing more.
        if (FSpiel.irgendwo(p->zw, p->w, p->s)) makeEins(p, p->rt, TColor(p->Tag));
    }
}
