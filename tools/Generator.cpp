/*
 * Gathers the generated pictures, sounds and program symbols as file names with their finished
 * bytes. alleDateien fetches the pictures from alleBilder at scale 1 and then 2, and encodes them
 * by folder and pixel format. Sounds and symbols follow once, without a scale.
 */
#include "tools/BmpDatei.h"
#include "tools/Kunst.h"
#include "tools/WaveDatei.h"

#include <QBuffer>
#include <QImageWriter>

namespace kunst {

std::vector<TBild> alleBilder(int m) {
    std::vector<TBild> alle;
    for (auto teil : {bloecke, kacheln, knoepfe, marken, zeiger, radios})
        for (TBild& b : teil(m)) alle.push_back(std::move(b));
    return alle;
}

namespace {
QByteArray pngMitHeissPunkt(const TBild& b) {
    QImage c = b.bild.convertToFormat(QImage::Format_ARGB32);
    // PNG has no field for a hot spot, so it travels as a text entry such as "3,4".
    c.setText(QStringLiteral("HotSpot"), QStringLiteral("%1,%2").arg(b.heiss.x()).arg(b.heiss.y()));
    QByteArray a;
    QBuffer puffer(&a);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, "png");
    w.setCompression(9);
    w.write(c);
    return a;
}
} // namespace

std::vector<TDatei> alleDateien() {
    std::vector<TDatei> d;
    for (const int m : {1, 2})
        for (const TBild& b : alleBilder(m)) {
            const QString basis =
                b.ordner + '/' + b.name.toLower() + (m == 2 ? QStringLiteral("@2x") : QString());
            // The folder is tested before the pixel format, so a cursor never becomes a bitmap,
            // which would lose its alpha and hot spot.
            if (b.ordner == QLatin1String("cursors"))
                d.push_back({basis + ".png", pngMitHeissPunkt(b), b.schrift});
            else if (b.bild.format() == QImage::Format_Indexed8)
                d.push_back({basis + ".bmp", bmp8(b.bild), b.schrift});
            else
                d.push_back({basis + ".bmp", bmp24(b.bild), b.schrift});
        }
    for (const TKlang& k : klaenge())
        d.push_back({"sounds/" + k.name.toLower() + ".wav", wave16(k.proben, k.rate), false});
    for (TDatei& s : programmsymbole()) d.push_back(std::move(s));
    return d;
}

} // namespace kunst
