#include "platform/bausteine/Bitmap.h"

#include "platform/dienste/Ressourcen.h"

#include <QPainter>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// A picture of one colour. The pages of a large one are mapped in one call before it is
// filled, rather than one fault at a time as the filling reaches them: a window's background
// takes some six hundred.
QImage einfarbig(int w, int h, QRgb farbe) {
    QImage b(w, h, QImage::Format_RGB32);
    if (b.isNull()) return b;
#ifdef MADV_POPULATE_WRITE
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto anfang = std::uintptr_t(b.bits());
    const std::uintptr_t von = (anfang + seite - 1) & ~(seite - 1);
    const std::uintptr_t bis = (anfang + std::uintptr_t(b.sizeInBytes())) & ~(seite - 1);
    // Where the system cannot, the filling maps them as before.
    if (bis >= von + 16 * seite)
        ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
#endif
    b.fill(farbe);
    return b;
}

QImage rgb32(const QImage& b) {
    return b.convertToFormat(QImage::Format_RGB32);
}

// Onto ziel at (x, y), clipped; with a transparent colour tc its pixels stay unpainted.
void uebertragen(const QImage& quelle, QImage& ziel, int x, int y, std::optional<QRgb> tc) {
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(quelle.width(), ziel.width() - x);
    const int y1 = std::min(quelle.height(), ziel.height() - y);
    for (int j = y0; j < y1; ++j) {
        const QRgb* q = reinterpret_cast<const QRgb*>(quelle.constScanLine(j));
        QRgb* z = reinterpret_cast<QRgb*>(ziel.scanLine(j + y));
        // An opaque RGB32 row goes as it is: its top byte is already 0xFF.
        if (!tc && quelle.format() == QImage::Format_RGB32 && x1 > x0) {
            std::memcpy(z + x0 + x, q + x0, std::size_t(x1 - x0) * sizeof(QRgb));
            continue;
        }
        for (int i = x0; i < x1; ++i) {
            const QRgb p = q[i] | 0xFF000000u;
            if (tc && p == *tc) continue;
            z[i + x] = p;
        }
    }
}
} // namespace

void TBitmap::setBild(const QImage& b) {
    // A grab of a window on a dense screen comes at its device pixels: the game keeps its
    // own pixels, the screen gets the grab itself.
    if (b.devicePixelRatio() == 2 && ressourcen::mass() == 2) {
        const QImage d = rgb32(b);
        Bild = d.scaled(d.size() / 2);
        Bild.setDevicePixelRatio(1);
        setScharf(d);
        return;
    }
    Bild = rgb32(b);
}

void TBitmap::uebernehmen(const TBitmap& b) {
    setBild(b.Bild);
    FScharf = b.FScharf;
    FStand = b.FStand;
}

void TBitmap::setScharf(const QImage& d) {
    if (d.isNull() || d.size() != Bild.size() * 2) {
        FScharf = QImage();
        return;
    }
    FScharf = rgb32(d);
    FScharf.setDevicePixelRatio(2);
    FStand = Bild.cacheKey();
}

void TBitmap::neu(int w, int h, QRgb fuellung) {
    Bild = einfarbig(w, h, fuellung);
    if (ressourcen::mass() != 2) return;
    setScharf(einfarbig(w * 2, h * 2, fuellung));
}

void TBitmap::fuellen(QRgb farbe) {
    const bool mit = !scharf().isNull();
    Bild.fill(farbe);
    if (!mit) return;
    FScharf.fill(farbe);
    FStand = Bild.cacheKey();
}

bool TBitmap::LoadFromResourceName(const QString& name) {
    const QImage b = ressourcen::bitmap(name);
    if (b.isNull()) return false;
    setBild(b);
    if (ressourcen::mass() == 2) setScharf(ressourcen::bitmap(name, 2));
    return true;
}

bool TBitmap::ladeFensterbild(const QString& name) {
    const QImage b = ressourcen::bild(name);
    if (b.isNull()) return false;
    setBild(b);
    if (ressourcen::mass() == 2) setScharf(ressourcen::bild(name, 2));
    return true;
}

QRgb TBitmap::TransparentColor() const {
    if (FFest) return *FFest | 0xFF000000u;
    if (Bild.isNull()) return 0xFF000000u;
    return Bild.pixel(0, Bild.height() - 1) | 0xFF000000u;
}

void TBitmap::zeichneAuf(QImage& ziel, int x, int y) const {
    if (Bild.isNull() || ziel.isNull()) return;
    if (ziel.depth() != 32) ziel = ziel.convertToFormat(QImage::Format_RGB32);
    uebertragen(Bild, ziel, x, y,
                Transparent ? std::optional<QRgb>(TransparentColor()) : std::nullopt);
}

void TBitmap::zeichneAuf(TBitmap& ziel, int x, int y) const {
    const QImage q = scharf();
    const bool mit = !q.isNull() && !ziel.scharf().isNull();
    zeichneAuf(ziel.Bild, x, y);
    if (!mit) return;
    // Both sets share the transparent colour: the generator keys them alike.
    uebertragen(q, ziel.FScharf, x * 2, y * 2,
                Transparent ? std::optional<QRgb>(TransparentColor()) : std::nullopt);
    ziel.FStand = ziel.Bild.cacheKey();
}

void TBitmap::verdoppeln() {
    setScharf(Bild.scaled(Bild.size() * 2));
}

void TBitmap::malen(const std::function<void(QPainter&)>& zeichnen) {
    const bool mit = !scharf().isNull();
    {
        QPainter p(&Bild);
        zeichnen(p);
    }
    if (!mit) return;
    {
        // At its devicePixelRatio of 2 the painter works in the picture's own pixels.
        QPainter p(&FScharf);
        zeichnen(p);
    }
    FStand = Bild.cacheKey();
}

QImage TBitmap::scharf() const {
    if (FScharf.isNull() || Bild.isNull() || Bild.cacheKey() != FStand) return {};
    return FScharf;
}

QImage TBitmap::maskiertes(const QImage& b) const {
    if (!Transparent || b.isNull()) return b;
    QImage m = b.convertToFormat(QImage::Format_ARGB32);
    const QRgb tc = TransparentColor();
    for (int j = 0; j < m.height(); ++j) {
        QRgb* z = reinterpret_cast<QRgb*>(m.scanLine(j));
        for (int i = 0; i < m.width(); ++i)
            if ((z[i] | 0xFF000000u) == tc) z[i] = 0;
    }
    return m;
}

QImage TBitmap::maskiert() const {
    return maskiertes(Bild);
}

QImage TBitmap::ansicht() const {
    const QImage s = scharf();
    return s.isNull() ? maskiert() : maskiertes(s);
}
