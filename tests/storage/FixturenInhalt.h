#pragma once
// The plain contents behind the fixture files, shared by their generator and the tests.
#include "storage/Bestzeiten.h"

#include <QStringList>

namespace Fixturen {
inline QString zeile(const char* zeit, const char* moment, const QString& name) {
    return QLatin1String(zeit) + QStringLiteral("  ") + QLatin1String(moment) +
           QStringLiteral("  ") + Bestzeiten::spielerFeld(name);
}

// Entries in both modes, one name with a letter of the code page's upper half, one cut.
inline QStringList gueltigeListe() {
    QStringList bl = Bestzeiten::leer();
    bl[0] = zeile("00:01:23", "24.02.2024 09:05", QStringLiteral("anna"));
    bl[2] = zeile("00:03:07", "01.03.2024 18:40", QStringLiteral("J\u00fcrgen"));
    bl[9] = zeile("01:02:03", "31.12.2023 23:59", QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
    bl[12] = zeile("00:12:00", "02.01.2024 00:00", QStringLiteral("bernd"));
    return bl;
}

// A name outside Windows-1252: Polish letters, a euro sign and a character beyond the
// basic plane.
inline QString fremderName() {
    return QStringLiteral("\u0141ukasz \u017b\u00f3\u0142\u0107 \u20ac \U0001F422");
}

inline QStringList listeFremdeZeichen() {
    QStringList bl = gueltigeListe();
    bl[5] = zeile("00:00:42", "05.05.2024 12:34", fremderName());
    return bl;
}

inline QStringList listeMitPruef(QStringList bl) {
    const QString p = Bestzeiten::pruefText(bl);
    bl << p;
    return bl;
}

inline QStringList gueltigeEinstellungen() {
    return {"7", "3", "04711", "0", "4", "12345", "1"};
}
inline QStringList zufallsEinstellungen() {
    return {"6", "2", "Zufall", "1", "5", "", "0"};
}
inline QStringList unbekannteEinstellungen() {
    return {"x", "9", "12a", "", "45", "-1234", "ja"};
}
} // namespace Fixturen
