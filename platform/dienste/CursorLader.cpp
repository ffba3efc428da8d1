/*
 * Turns picture resources into cursors and enters them in the cursor table. The table gets a
 * function for each picture found, so decoding waits until that function is called.
 */
#include "platform/dienste/CursorLader.h"

#include "platform/dienste/Cursors.h"
#include "platform/dienste/Ressourcen.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <optional>

namespace {
// The hot spot comes in the file's own pixels; the cursor takes it in the screen's.
std::optional<QCursor> ausDatei(const QString& name, int mass) {
    const QImage bild = ressourcen::lesen(ressourcen::cursorPfad(name, mass), "png");
    if (bild.isNull()) return std::nullopt;
    int x = 0, y = 0;
    const QStringList teile = bild.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    if (teile.size() == 2) {
        // Text that is no number reads as 0, and the clamp keeps the spot inside the picture: 70
        // in a width of 64 becomes 63.
        x = std::clamp(teile[0].trimmed().toInt(), 0, bild.width() - 1);
        y = std::clamp(teile[1].trimmed().toInt(), 0, bild.height() - 1);
    }
    QPixmap p = QPixmap::fromImage(bild);
    p.setDevicePixelRatio(mass);
    // At mass 2 a hot spot of 31,8 in the file becomes 15,4.
    return QCursor(p, x / mass, y / mass);
}
} // namespace

QCursor cursorLaden(const QString& name, bool* gefunden) {
    if (gefunden) *gefunden = false;
    // On a dense screen the cursor drawn at twice the size.
    std::optional<QCursor> c;
    // Without a usable picture at twice the size, the single one serves.
    if (ressourcen::mass() == 2) c = ausDatei(name, 2);
    if (!c) c = ausDatei(name, 1);
    if (!c) return QCursor(Qt::ArrowCursor);
    if (gefunden) *gefunden = true;
    return *c;
}

void cursorsEintragen(TCursorTabelle& tabelle) {
    const struct {
        int nr;
        const char* name;
    } eintraege[] = {{100, "HAND"}, {99, "CUR"}, {98, "CURB"}, {97, "CURX"}};
    for (const auto& e : eintraege) {
        const QString name = QLatin1String(e.name);
        // The function holds its own copy of name, as it may run long after this loop.
        if (QFile::exists(ressourcen::cursorPfad(name)))
            tabelle.eintragen(e.nr, [name] { return cursorLaden(name); });
    }
}
