#pragma once
// The game's artwork, drawn from code so that it can be regenerated and improved.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace kunst {

// One picture as the game stores it.
struct TBild {
    QString name;         // as the tables give it, e.g. "BLOCK1"
    QString ordner;       // "bitmaps", "bilder" or "cursors"
    QImage bild;          // RGB32, Indexed8 for 8-bit files, ARGB32 for cursors
    QPoint heiss;         // cursor hot spot
    bool schrift = false; // carries rendered text
};

inline TBild alsBitmap(const QString& name, const QImage& b, bool schrift = false) {
    return TBild{name, QStringLiteral("bitmaps"), b, QPoint(), schrift};
}
inline TBild alsFensterbild(const QString& name, const QImage& b, bool schrift = false) {
    return TBild{name, QStringLiteral("bilder"), b, QPoint(), schrift};
}
inline TBild alsCursor(const QString& name, const QImage& b, QPoint heiss) {
    return TBild{name, QStringLiteral("cursors"), b, heiss, false};
}

// One sound as the game stores it.
struct TKlang {
    QString name;
    int rate = 0;
    std::vector<qint16> proben;
};

// One file below resources/.
struct TDatei {
    QString pfad; // relative, e.g. "bitmaps/block1.bmp"
    QByteArray daten;
    bool schrift = false;
};

// Each set at m pixels to each of the game's: 1, or 2 for screens of twice the density.
std::vector<TBild> bloecke(int m = 1); // BLOCK1..5, SB, SE
std::vector<TBild> kacheln(int m = 1); // HIG, HIGB, HIGG, HIGR
std::vector<TBild> knoepfe(int m = 1); // round title buttons, TON/NO, the random-mode switch
std::vector<TBild> marken(int m = 1);  // level markers, title icons, glow, star
std::vector<TBild> zeiger(int m = 1);  // cursors
// The radio button's ring on a bright and a dark ground and its point; none at m = 1, where
// the button carries its own.
std::vector<TBild> radios(int m = 1);
std::vector<TKlang> klaenge(); // every sound

// The colours of the title icon's four squares: on the active title strip or grey.
struct TTitelFarben {
    QColor grund, hell, dunkel, kante;
};
TTitelFarben titelFarben(bool aktiv);

// The program's icon for the desktop: the title icon's four squares on a violet tile,
// drawn for each size of the hicolor theme (16 .. 256) and written as SVG.
inline const char* const programmId = "de.qmz_software.Zelvor";
QImage programmsymbol(int groesse);
QByteArray programmsymbolSvg();
std::vector<TDatei> programmsymbole(); // icons/hicolor/<n>x<n>/apps/<id>.png, scalable/...

std::vector<TBild> alleBilder(int m = 1);
// Every file of resources/ but the contact sheet, the program's icons included; the
// pictures at twice the size carry "@2x" after their name.
std::vector<TDatei> alleDateien();
// All pictures and cursors enlarged four times, with their names.
QImage kontaktbogen(const std::vector<TBild>& bilder);
// Waveform and sonogram of a sound, to judge it by eye.
QImage wellenbild(const TKlang& k);

} // namespace kunst
