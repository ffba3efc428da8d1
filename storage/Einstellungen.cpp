#include "storage/Einstellungen.h"

#include "storage/Crypt.h"
#include "storage/Textdatei.h"

namespace Einstellungen {
namespace {
const QString zufall = QStringLiteral("Zufall");
// What is kept of a line: far more than any value the file holds, so that a line cut
// short never reads as one of them.
constexpr qsizetype zeilenGrenze = 256;

QString radio(const QString& ziffer) {
    return QStringLiteral("Radio") + ziffer;
}

QString einsVon(const QString& wert, std::initializer_list<const char*> erlaubt,
                const char* sonst) {
    for (const char* e : erlaubt)
        if (wert == QLatin1String(e)) return wert;
    return QString::fromLatin1(sonst);
}

// The digit of the first selected option of a group, the first one if none is.
QString gewaehlt(const TEinstellungsZiel& ziel, std::initializer_list<const char*> gruppe) {
    for (const char* z : gruppe)
        if (ziel.istGewaehlt(radio(QLatin1String(z)))) return QLatin1String(z);
    return QLatin1String(*gruppe.begin());
}
} // namespace

QString spielNummer(const QString& zeile) {
    const QString fuenf = zeile.left(5);
    if (fuenf.isEmpty()) return QStringLiteral("99999");
    for (QChar c : fuenf)
        if (c < u'0' || c > u'9') return QStringLiteral("99999");
    return fuenf;
}

void anwenden(const QStringList& zeilen, TEinstellungsZiel& ziel) {
    const qsizetype n = zeilen.size();
    if (n < 1) return;
    ziel.setcheck(radio(einsVon(zeilen[0], {"6", "7"}, "6")), true);
    if (n < 2) return;
    ziel.setcheck(radio(einsVon(zeilen[1], {"1", "2", "3"}, "1")), true);
    if (n < 3) return;
    if (zeilen[2] == zufall) {
        ziel.setEdit1Text(zufall);
        ziel.zufallZeigen();
        ziel.setOben(false);
        ziel.setEmerk(QStringLiteral("99999"));
        ziel.zufallSaeen();
    } else {
        ziel.setEdit1Text(spielNummer(zeilen[2]));
    }
    if (n < 4) return;
    ziel.setTon(zeilen[3] != u"0");
    if (n < 5) return;
    ziel.setcheck(radio(einsVon(zeilen[4], {"4", "5"}, "5")), true);
    if (n < 6) return;
    ziel.setEmerk(spielNummer(zeilen[5]));
    if (n < 7) return;
    ziel.setcheck(radio(QStringLiteral("8")), zeilen[6] == u"1");
}

QStringList zeilen(TEinstellungsZiel& ziel) {
    QStringList sl;
    sl << gewaehlt(ziel, {"6", "7"});
    sl << gewaehlt(ziel, {"1", "2", "3"});
    if (ziel.Edit1Text().isEmpty()) ziel.setEdit1Text(QStringLiteral("0"));
    sl << ziel.Edit1Text();
    sl << (ziel.ton() ? QStringLiteral("1") : QStringLiteral("0"));
    sl << gewaehlt(ziel, {"4", "5"});
    sl << ziel.emerk();
    sl << (ziel.istGewaehlt(radio(QStringLiteral("8"))) ? QStringLiteral("1")
                                                        : QStringLiteral("0"));
    return sl;
}

void lesen(const QString& doku, TEinstellungsZiel& ziel) {
    const auto sl = ersteZeilen(doku, TOrdnerArt::eigen, 7, zeilenGrenze);
    if (!sl || sl->isEmpty()) return;
    QStringList klar;
    for (const QString& z : *sl) klar << Crypt(z);
    anwenden(klar, ziel);
}

bool schreiben(const QString& doku, TEinstellungsZiel& ziel) {
    QStringList sl;
    for (const QString& z : zeilen(ziel)) sl << Crypt(z);
    return zeilenSchreiben(doku, sl, TOrdnerArt::eigen);
}
} // namespace Einstellungen
