/*
 * Turns the lines of the settings file into a TEinstellungen and back. lesen fetches and
 * unscrambles them and ausZeilen interprets each by its position; schreiben takes the lines from
 * zeilen, scrambles them and replaces the file. The position of a line is its only label, so
 * ausZeilen and zeilen have to change together. No state is kept between calls.
 */
#include "storage/Einstellungen.h"

#include "storage/Crypt.h"
#include "storage/Textdatei.h"

namespace Einstellungen {
namespace {
const QString zufall = QStringLiteral("Zufall");
const QString keineNummer = QStringLiteral("99999");
// What is kept of a line: far more than any value the file holds, so that a line cut
// short never reads as one of them.
constexpr qsizetype zeilenGrenze = 256;

QString ja(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QString spielNummer(const QString& zeile) {
    const QString fuenf = zeile.left(5);
    // The digit loop would let an empty string through as a number. Otherwise "1234567" gives
    // "12345", "42" stays "42" and "4x" gives "99999".
    if (fuenf.isEmpty()) return keineNummer;
    for (QChar c : fuenf)
        if (c < u'0' || c > u'9') return keineNummer;
    return fuenf;
}

TEinstellungen ausZeilen(const QStringList& zeilen) {
    TEinstellungen e;
    const qsizetype n = zeilen.size();
    // Each early return leaves the choices of the absent lines empty: a file of two lines sets
    // einfarbig and seite, nothing else.
    if (n < 1) return e;
    e.einfarbig = zeilen[0] != u"7";
    if (n < 2) return e;
    e.seite = zeilen[1] == u"2" ? 9 : zeilen[1] == u"3" ? 10 : 8;
    if (n < 3) return e;
    if (zeilen[2] == zufall) {
        e.nummer = zufall;
        e.emerk = keineNummer;
    } else {
        e.nummer = spielNummer(zeilen[2]);
    }
    if (n < 4) return e;
    e.ton = zeilen[3] != u"0";
    if (n < 5) return e;
    // Anything but 4 is the demanding mode, not the panel's first choice.
    e.leichter = zeilen[4] == u"4";
    if (n < 6) return e;
    e.emerk = spielNummer(zeilen[5]);
    if (n < 7) return e;
    e.zehn = zeilen[6] == u"1";
    return e;
}

// An empty emerk becomes an empty sixth line, which ausZeilen reads back as "99999", so that field
// does not come back empty.
QStringList zeilen(const TEinstellungen& e) {
    const int seite = e.seite.value_or(8);
    return {e.einfarbig.value_or(true) ? QStringLiteral("6") : QStringLiteral("7"),
            seite == 9    ? QStringLiteral("2")
            : seite == 10 ? QStringLiteral("3")
                          : QStringLiteral("1"),
            e.nummer.value_or(QStringLiteral("0")),
            ja(e.ton.value_or(true)),
            e.leichter.value_or(true) ? QStringLiteral("4") : QStringLiteral("5"),
            e.emerk.value_or(QString()),
            ja(e.zehn.value_or(false))};
}

TEinstellungen lesen(const QString& doku) {
    const auto sl = ersteZeilen(doku, TOrdnerArt::eigen, 7, zeilenGrenze);
    if (!sl || sl->isEmpty()) return {};
    QStringList klar;
    for (const QString& z : *sl) klar << Crypt(z);
    return ausZeilen(klar);
}

bool schreiben(const QString& doku, const TEinstellungen& e) {
    QStringList sl;
    for (const QString& z : zeilen(e)) sl << Crypt(z);
    return zeilenSchreiben(doku, sl, TOrdnerArt::eigen);
}
} // namespace Einstellungen
