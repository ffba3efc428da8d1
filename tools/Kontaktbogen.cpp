// One sheet with every picture and cursor at four times its size, to judge the art.
#include "tools/Kunst.h"

#include <QFont>
#include <QPainter>

namespace kunst {
namespace {

// Lays the pictures out in rows on one dark sheet and puts a mock-up of the game's window beneath
// them. kontaktbogen first works out a place for each tile, then has vorschau paint the mock-up,
// and only then creates the sheet, since its height depends on both. Places and pictures are
// matched by index, so both passes must go through the list in the same order. vorschau looks its
// pictures up by name and leaves out those it doesn't find.
constexpr int mass = 4;
constexpr int breite = 1720;
constexpr int abstand = 18;
constexpr int beschriftung = 34;

// The cells are counted from the rectangle's own corner, so the pattern starts alike on each tile.
// The clip cuts cells that overhang: a width of 100 needs 13 columns, the last cut to 4 pixels.
// Without save and restore it would also cut what is painted later.
void schachbrett(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 8)
        for (int x = r.left(); x <= r.right(); x += 8)
            p.fillRect(x, y, 8, 8,
                       ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(200, 200, 200)
                                                                    : QColor(245, 245, 245));
    p.restore();
}

// Narrow pictures get 120 pixels so that the caption has room; the added height holds its two
// lines. A 28x42 picture is 112x168 enlarged and takes a tile of 120x202.
QSize kachelGroesse(const TBild& b) {
    const QSize s = b.bild.size() * mass;
    return {std::max(s.width(), 120), s.height() + beschriftung};
}

// The first match wins, case counts, and nullptr means no such picture. The pointer leads into the
// caller's vector and is valid only while that stays unchanged.
const TBild* finde(const std::vector<TBild>& bilder, const char* name) {
    for (const TBild& b : bilder)
        if (b.name == QLatin1String(name)) return &b;
    return nullptr;
}

// As a picture control shows it: every pixel of the bottom-left pixel's colour left out.
QImage ohneSchluessel(const QImage& b) {
    QImage m = b.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this very pixel too.
    const QRgb k = m.pixel(0, m.height() - 1);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.pixel(x, y) == k) m.setPixel(x, y, 0);
    return m;
}

// The pictures where they will stand: a piece of title strip, the options column on its
// texture, tinted blocks with a heart, the close picture on the secondary windows' titles.
QImage vorschau(const std::vector<TBild>& bilder) {
    QImage v(460, 300, QImage::Format_RGB32);
    QPainter p(&v);
    auto bild = [&](const char* name, int x, int y, bool schluessel = true) {
        if (const TBild* b = finde(bilder, name))
            p.drawImage(x, y, schluessel ? ohneSchluessel(b->bild) : b->bild);
    };
    const TBild* hig = finde(bilder, "HIG");
    if (hig) p.fillRect(v.rect(), QBrush(hig->bild.convertToFormat(QImage::Format_RGB32)));
    // The same colour as the active ground in titelFarben: $00AC4860 is red 96, green 72, blue
    // 172. Image1 therefore merges with the strip though it is drawn whole.
    p.fillRect(0, 0, 460, 40, QColor(96, 72, 172));
    bild("Image1", 5, 5, false);
    bild("best", 460 - 107, 7);
    bild("laut", 460 - 82, 7);
    bild("min", 460 - 57, 7);
    bild("aus", 460 - 32, 7);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(40, 0, 200, 40), Qt::AlignVCenter, QStringLiteral("Zelvor"));
    // The start button with its glow, the random switch, the level row.
    p.setRenderHint(QPainter::Antialiasing);
    bild("Image2", 300, 52);
    p.setPen(QColor(255, 178, 49));
    p.setBrush(QColor(128, 136, 206));
    // Image2 has 9 pixels of margin, so the button starts at 309, 61. The half pixels centre the
    // one-pixel pen on whole pixels, and outline and face together cover 89x30.
    p.drawRoundedRect(QRectF(309.5, 61.5, 88, 29), 3, 3);
    p.setPen(Qt::white);
    p.drawText(QRect(309, 61, 89, 30), Qt::AlignCenter, QStringLiteral("Start"));
    bild("fbz", 320, 110, false);
    const int level = 2;
    QFont z(QStringLiteral("Liberation Sans"));
    z.setPixelSize(16);
    z.setBold(true);
    p.setFont(z);
    for (int i = 1; i <= 5; ++i) {
        const int x = 290 + 30 * (i - 1);
        bild(i == level ? "ELLA" : "ELL", x, 150);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QPoint(x + 9, 150 + 12 + 13), QString::number(i));
    }
    bild("ellg", 290 + 30 * (level - 1), 150);
    bild("stern", 380, 220);
    // Tinted blocks, a heart over two of them.
    const QRgb farben[] = {qRgb(255, 0, 0),   qRgb(0, 216, 0),   qRgb(96, 0, 238),
                           qRgb(255, 153, 3), qRgb(221, 221, 0), qRgb(187, 153, 255)};
    for (int g = 1; g <= 5; ++g) {
        const TBild* b = finde(bilder, QStringLiteral("BLOCK%1").arg(g).toLatin1().constData());
        if (!b) continue;
        for (int k = 0; k < 4; ++k) {
            QImage t = b->bild.convertToFormat(QImage::Format_RGB32);
            // Each row starts one colour further on: row 1 takes entries 1 to 4, row 3 takes 3, 4,
            // 5 and 0.
            const QRgb c = farben[(g + k) % 6];
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const QRgb q = t.pixel(x, y);
                    // Multiplying keeps the shading: white becomes the tint itself, black stays
                    // black, and 128 under a tint of 153 gives 76.
                    t.setPixel(x, y,
                               qRgb(qRed(q) * qRed(c) / 255, qGreen(q) * qGreen(c) / 255,
                                    qBlue(q) * qBlue(c) / 255));
                }
            p.drawImage(10 + 48 * k, 50 + 48 * (g - 1), t);
        }
    }
    bild("SB", 10 + 48 * 1 + 1, 50 + 1);
    bild("SE", 10 + 48 * 2 + 1, 50 + 1);
    // The secondary windows' close picture on their title colours.
    const QRgb titel[] = {0x00AC4860, 0x006E00AF, 0x00800000, 0x00008000, 0x00999900, 0x00200080};
    for (int i = 0; i < 6; ++i) {
        // Red sits in the low byte, as in vonTColor: 0x006E00AF is red 175, green 0, blue 110.
        const QRgb c = titel[i];
        p.fillRect(210 + 40 * (i % 3), 200 + 40 * (i / 3), 40, 40,
                   QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        bild("dlgaus", 217 + 40 * (i % 3), 207 + 40 * (i / 3));
    }
    p.end();
    return v;
}

} // namespace

QImage kontaktbogen(const std::vector<TBild>& bilder) {
    // Lay the tiles out in rows first, to know the height.
    std::vector<QPoint> orte;
    int x = abstand, y = abstand, zeile = 0;
    for (const TBild& b : bilder) {
        const QSize s = kachelGroesse(b);
        if (x + s.width() > breite - abstand) {
            x = abstand;
            y += zeile + abstand;
            zeile = 0;
        }
        orte.emplace_back(x, y);
        x += s.width() + abstand;
        zeile = std::max(zeile, s.height());
    }
    const QImage vorn = vorschau(bilder);
    // y is still the top of the last row, so that row's height is added here. With no pictures
    // this gives 36.
    const int vorschauOben = y + zeile + abstand;
    QImage bogen(breite, vorschauOben + vorn.height() * 2 + beschriftung + abstand,
                 QImage::Format_RGB32);
    bogen.fill(QColor(58, 56, 66));
    QPainter p(&bogen);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    p.setFont(f);
    for (size_t i = 0; i < bilder.size(); ++i) {
        const TBild& b = bilder[i];
        const QRect r(orte[i], b.bild.size() * mass);
        if (b.bild.hasAlphaChannel()) schachbrett(p, r);
        // No smooth scaling is switched on, so each pixel appears as a plain 4x4 square.
        p.drawImage(r, b.bild.convertToFormat(QImage::Format_ARGB32));
        if (b.ordner == QLatin1String("cursors")) {
            // The hot spot: a small cross on the pixel's centre.
            const QPointF h =
                r.topLeft() + QPointF((b.heiss.x() + 0.5) * mass, (b.heiss.y() + 0.5) * mass);
            p.setPen(QPen(QColor(255, 0, 0), 1));
            p.drawLine(h - QPointF(6, 0), h + QPointF(6, 0));
            p.drawLine(h - QPointF(0, 6), h + QPointF(0, 6));
        }
        p.setPen(QColor(235, 235, 240));
        const QString tiefe = b.bild.format() == QImage::Format_Indexed8
                                  ? QStringLiteral(", 8 bit, %1 colours").arg(b.bild.colorCount())
                                  : QString();
        p.drawText(QPoint(r.left(), r.bottom() + 16), b.name);
        p.setPen(QColor(170, 170, 180));
        p.drawText(QPoint(r.left(), r.bottom() + 30),
                   QStringLiteral("%1×%2%3").arg(b.bild.width()).arg(b.bild.height()).arg(tiefe));
    }
    p.setPen(QColor(235, 235, 240));
    p.drawText(QPoint(abstand, vorschauOben + 14), QStringLiteral("In place, twice the size"));
    // Starts 22 pixels down to clear the caption and ends at 622, which leaves 30 pixels at the
    // foot of the sheet.
    p.drawImage(QRect(QPoint(abstand, vorschauOben + 22), vorn.size() * 2), vorn);
    return bogen;
}

} // namespace kunst
