#include "storage/Bestzeiten.h"

#include "platform/dienste/Zeit.h"
#include "storage/Crypt.h"
#include "storage/Textdatei.h"

namespace Bestzeiten {
namespace {
const QString leereZeit = QStringLiteral("00:00:00");
constexpr QChar mittelpunkt = QChar(0x00B7);
constexpr int namensLaenge = 24;
constexpr int feldLaenge = 25;
} // namespace

QString leererPlatz() {
    return QStringLiteral("00:00:00  00.00.0000 00:00  ") + QString(feldLaenge, u'-');
}

QStringList leer() {
    QStringList r;
    for (int i = 0; i < plaetze; ++i) r << leererPlatz();
    return r;
}

int platz(int level, bool anstrengend) {
    return level - 1 + (anstrengend ? 10 : 0);
}

QString spielerName(const QString& name) {
    QString u = name.left(namensLaenge);
    // Half a character pair would not survive the file and would void the whole list.
    if (!u.isEmpty() && u.back().isHighSurrogate()) u.chop(1);
    // A line break inside an entry would split it in the file.
    for (QChar& c : u)
        if (c.unicode() < 32) c = u'?';
    return u;
}

QString spielerFeld(const QString& name) {
    QString u = spielerName(name);
    u += u' ';
    while (u.size() < feldLaenge) u += mittelpunkt;
    return u;
}

QString pruefText(const QStringList& BL) {
    QString s;
    for (const QString& z : BL) s += z + QStringLiteral("\r\n");
    return hash(s);
}

bool prf10(const QStringList& BL) {
    for (int i = 0; i < 10 && i < BL.size(); ++i) {
        const QString& z = BL[i];
        if (z.size() < 9 || !istUhrzeit(QStringView(z).left(8))) return false;
    }
    return true;
}

QStringList ausZeilen(const QStringList& gelesen) {
    if (gelesen.size() != plaetze + 1) return leer();
    QStringList BL;
    for (const QString& z : gelesen) BL << Crypt(z);
    const QString pruef = BL.takeLast();
    if (pruef != pruefText(BL) || !prf10(BL)) return leer();
    return BL;
}

QStringList laden(const QString& oeff) {
    const auto gelesen = zeilenLesen(oeff, TOrdnerArt::geteilt);
    if (!gelesen) return leer();
    return ausZeilen(*gelesen);
}

QStringList dateiZeilen(const QStringList& BL) {
    QStringList r;
    for (const QString& z : BL) r << Crypt(z);
    r << Crypt(pruefText(BL));
    return r;
}

bool schreiben(const QString& oeff, const QStringList& BL) {
    return zeilenSchreiben(oeff, dateiZeilen(BL), TOrdnerArt::geteilt);
}

std::optional<TEintragErgebnis> eintrag(QStringList& BL, int& ak, int level, bool anstrengend,
                                        TDateTime tdtm, TDateTime jetzt, const QString& name) {
    // A level outside 1..10 would land in the other mode's slots.
    if (level < 1 || level > 10) return std::nullopt;
    const int i = platz(level, anstrengend);
    if (i >= BL.size()) return std::nullopt;
    const QString z = langeZeit(tdtm);
    const QString s = BL[i].left(8);
    // Code-unit order sorts the fixed "00:00:00" form by duration; an equal time keeps
    // the older entry.
    if (z < s || s == leereZeit) {
        BL[i] =
            z + QStringLiteral("  ") + datumZeit(jetzt) + QStringLiteral("  ") + spielerFeld(name);
        ak = i;
        // The result caption in pale blue when the time entered the list, light red if not.
        return TEintragErgebnis{true, blasslila};
    }
    return TEintragErgebnis{false, hellrot};
}

namespace {
// "dd.mm.yyyy hh:nn" at positions 11-26, rearranged so that code-unit order is time order.
QString zeitpunkt(const QString& zeile) {
    const QString d = zeile.mid(10, 16);
    if (d.size() < 16) return QString();
    return d.mid(6, 4) + d.mid(3, 2) + d.left(2) + d.mid(11, 2) + d.mid(14, 2);
}
} // namespace

bool besser(const QString& neu, const QString& alt) {
    const QString z = neu.left(8);
    const QString s = alt.left(8);
    if (s == leereZeit) return neu != alt;
    if (z != s) return z < s;
    return zeitpunkt(neu) < zeitpunkt(alt);
}
} // namespace Bestzeiten
