// One sheet with every picture and cursor at four times its size, to judge the art.
#include "tools/Kunst.h"

#include <QFont>
#include <QPainter>

namespace kunst {
namespace {

constexpr int mass = 4;
constexpr int breite = 1720;
constexpr int abstand = 18;
constexpr int beschriftung = 34;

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

QSize kachelGroesse(const TBild& b) {
    const QSize s = b.bild.size() * mass;
    return {std::max(s.width(), 120), s.height() + beschriftung};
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
    QImage bogen(breite, y + zeile + abstand, QImage::Format_RGB32);
    bogen.fill(QColor(58, 56, 66));
    QPainter p(&bogen);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    p.setFont(f);
    for (size_t i = 0; i < bilder.size(); ++i) {
        const TBild& b = bilder[i];
        const QRect r(orte[i], b.bild.size() * mass);
        if (b.bild.hasAlphaChannel()) schachbrett(p, r);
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
                                  ? QStringLiteral(", 8 bit, %1 Farben").arg(b.bild.colorCount())
                                  : QString();
        p.drawText(QPoint(r.left(), r.bottom() + 16), b.name);
        p.setPen(QColor(170, 170, 180));
        p.drawText(QPoint(r.left(), r.bottom() + 30),
                   QStringLiteral("%1×%2%3").arg(b.bild.width()).arg(b.bild.height()).arg(tiefe));
    }
    return bogen;
}

} // namespace kunst
