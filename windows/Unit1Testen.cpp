// Clearing complete lines after a placement, and giving pieces their colour back.
#include "game/Linien.h"
#include "platform/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"

#include <QPainter>

void TForm1::testen() {
    const int dazu = markiereLinien(gitter, anzahl);
    if (dazu == 0) return;
    punkte += dazu;
    umg.takt.ereignisse();
    umg.takt.schlafen(200);
    sterne.LoadFromResourceName(einfarbig() ? QStringLiteral("se") : QStringLiteral("sb"));
    for (int x = 0; x < anzahl; ++x)
        for (int y = 0; y < anzahl; ++y)
            if (gitter[x][y] == zelleInLinie)
                sterne.zeichneAuf(feld->Picture, x * zellGroesse + 1, y * zellGroesse + 1);
    feld->geaendert();
    sound(QStringLiteral("pow"));
    umg.takt.ereignisse();
    umg.takt.schlafen(333);
    feld->Picture.malen([&](QPainter& p) {
        for (int x = 0; x < anzahl; ++x)
            for (int y = 0; y < anzahl; ++y)
                if (gitter[x][y] == zelleInLinie)
                    p.fillRect(x * zellGroesse, y * zellGroesse, zellGroesse, zellGroesse,
                               Qt::black);
    });
    for (int x = 0; x < anzahl; ++x)
        for (int y = 0; y < anzahl; ++y)
            if (gitter[x][y] == zelleInLinie) gitter[x][y] = zelleLeer;
    feld->geaendert();
}

void TForm1::fresh() {
    for (teile* p : aoi) {
        if (!p->Visible()) continue;
        // Rebuilding at a further fitting position would change nothing more.
        if (irgendwo(gitter, anzahl, p->zw, p->w, p->s)) makeEins(p, p->rt, TColor(p->Tag));
    }
}
