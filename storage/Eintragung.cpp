/*
 * Carries best times as text between the game and its helper, and merges them into a list. auftrag
 * and auftragLesen are the two ends of the request, listeAlsText and listeAusText those of the
 * answer. Both readers split the text with lfZeilen and refuse it whole at the first fault instead
 * of keeping a part.
 */
#include "storage/Eintragung.h"

#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"

#include <QStringDecoder>

namespace Bestzeiten {
namespace {
const QString leicht = QStringLiteral("leichter");
const QString schwer = QStringLiteral("anstrengend");
constexpr qsizetype namensGrenze = 256;
// 8 for the time, 2 blanks, 16 for the date, 2 blanks and 25 for the player field.
constexpr int zeilenLaenge = 53;

std::optional<QString> ausUtf8(QByteArrayView text) {
    // Stateless makes a sequence cut off at the end an error. ConvertInitialBom keeps a leading
    // byte order mark as a character, so the first field then fails its check.
    QStringDecoder d(QStringDecoder::Utf8,
                     QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString s = d(text);
    if (d.hasError()) return std::nullopt;
    return s;
}

// Lines that each end with a line feed; nothing after the last one.
std::optional<QStringList> lfZeilen(QByteArrayView text) {
    const auto s = ausUtf8(text);
    if (!s || !s->endsWith(u'\n')) return std::nullopt;
    QStringList r = s->split(u'\n');
    // The text ends with a line feed, so the last piece is empty: "a\nb\n" splits into "a", "b"
    // and "".
    r.removeLast();
    return r;
}

bool ohneSteuerzeichen(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 32) return false;
    return true;
}

std::optional<int> levelZahl(const QString& s) {
    // Comparing the spelling instead of parsing turns away forms such as "01" or "+1".
    for (int l = 1; l <= 10; ++l)
        if (s == QString::number(l)) return l;
    return std::nullopt;
}

std::optional<TNeuerEintrag> eintragLesen(const QString& zeile) {
    const QStringList f = zeile.split(u'\t');
    if (f.size() != 5 || (f[0] != leicht && f[0] != schwer)) return std::nullopt;
    const auto level = levelZahl(f[1]);
    if (!level || !istUhrzeit(f[2]) || !istDatumZeit(f[3])) return std::nullopt;
    if (f[4].isEmpty() || f[4].size() > namensGrenze || !ohneSteuerzeichen(f[4]))
        return std::nullopt;
    return TNeuerEintrag{f[0] == schwer, *level, f[2], f[3], f[4]};
}
} // namespace

int TNeuerEintrag::platz() const {
    return Bestzeiten::platz(level, anstrengend);
}

QString TNeuerEintrag::zeile() const {
    return zeit + QStringLiteral("  ") + datum + QStringLiteral("  ") + spielerFeld(spieler);
}

// Fields go in unescaped, so spieler must hold no tab or line feed; spielerName replaces both with
// "?".
QByteArray auftrag(const QList<TNeuerEintrag>& neu) {
    QString s;
    for (const TNeuerEintrag& e : neu)
        s += (e.anstrengend ? schwer : leicht) + u'\t' + QString::number(e.level) + u'\t' + e.zeit +
             u'\t' + e.datum + u'\t' + e.spieler + u'\n';
    return s.toUtf8();
}

std::optional<QList<TNeuerEintrag>> auftragLesen(QByteArrayView text) {
    if (text.size() > auftragGrenze) return std::nullopt;
    const auto zeilen = lfZeilen(text);
    if (!zeilen || zeilen->isEmpty() || zeilen->size() > plaetze) return std::nullopt;
    QList<TNeuerEintrag> r;
    for (const QString& z : *zeilen) {
        const auto e = eintragLesen(z);
        if (!e) return std::nullopt;
        r << *e;
    }
    return r;
}

QStringList mischen(QStringList BL, const QList<TNeuerEintrag>& neu) {
    for (const TNeuerEintrag& e : neu) {
        const int i = e.platz();
        // BL[i] may already hold an earlier entry of neu, which this one must then beat. Level 3
        // in the demanding mode goes to slot 12.
        if (i < BL.size() && besser(e.zeile(), BL[i])) BL[i] = e.zeile();
    }
    return BL;
}

QByteArray listeAlsText(const QStringList& BL) {
    QString s;
    for (const QString& z : BL) s += z + u'\n';
    return s.toUtf8();
}

std::optional<QStringList> listeAusText(QByteArrayView text) {
    auto BL = lfZeilen(text);
    if (!BL || BL->size() != plaetze || !prf10(*BL)) return std::nullopt;
    for (const QString& z : *BL)
        if (z.size() != zeilenLaenge || !ohneSteuerzeichen(z)) return std::nullopt;
    return BL;
}
} // namespace Bestzeiten
