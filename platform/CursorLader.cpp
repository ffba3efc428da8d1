/*
 * Loads cursors from PNG resources, with the hot spot read from a text entry in the image, and
 * enters them in a table under fixed numbers.
 */
#include "platform/CursorLader.h"

#include "platform/Cursors.h"
#include "platform/Ressourcen.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

QCursor cursorLaden(const QString& name, bool* gefunden) {
    if (gefunden) *gefunden = false;
    QImageReader leser(ressourcen::cursorPfad(name), "png");
    leser.setAutoDetectImageFormat(false);
    const QImage bild = leser.read();
    if (bild.isNull()) return QCursor(Qt::ArrowCursor);
    int x = 0, y = 0;
    const QStringList teile = bild.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    if (teile.size() == 2) {
        // In a picture 32 wide, 40 becomes 31; text that is no number gives 0.
        x = std::clamp(teile[0].trimmed().toInt(), 0, bild.width() - 1);
        y = std::clamp(teile[1].trimmed().toInt(), 0, bild.height() - 1);
    }
    if (gefunden) *gefunden = true;
    return QCursor(QPixmap::fromImage(bild), x, y);
}

void cursorsEintragen(TCursorTabelle& tabelle) {
    const struct {
        int nr;
        const char* name;
    } eintraege[] = {{100, "HAND"}, {99, "CUR"}, {98, "CURB"}, {97, "CURX"}};
    for (const auto& e : eintraege) {
        bool da = false;
        const QCursor c = cursorLaden(QLatin1String(e.name), &da);
        // The arrow returned after a failed load is not entered, so an earlier entry stays.
        if (da) tabelle.eintragen(e.nr, c);
    }
}
