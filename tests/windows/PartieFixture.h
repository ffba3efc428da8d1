#pragma once
// A game played through the real windows: the main window slid in, the player's hand, the
// dialogs served from inside their waits, and the model that says what should happen.
#include "FensterFixture.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/dienste/Ressourcen.h"
#include "support/Hand.h"
#include "support/Modell.h"
#include "windows/Teile.h"

#include <QPainter>

struct TWahl {
    int seite = 8;
    bool leichter = true;
    bool zehn = false; // ten levels
    bool bunt = true;
};

class Partie : public Fenster {
protected:
    THand hand{t};
    TDialoge dialoge{hand};
    TZeitleiste& leiste = t.umg().zeitleiste;

    teile* stein(int k) const { return f1->aoi[std::size_t(k)]; }

    // The options as the player would choose them, and the game number; the clicks the
    // choices make are not the game's.
    void waehlen(const TWahl& w, const QString& nummer = QStringLiteral("12345")) {
        einfahren();
        (w.seite == 8 ? f1->Radio1 : w.seite == 9 ? f1->Radio2 : f1->Radio3)->setcheck(true);
        (w.leichter ? f1->Radio4 : f1->Radio5)->setcheck(true);
        (w.bunt ? f1->Radio7 : f1->Radio6)->setcheck(true);
        f1->Radio8->setcheck(w.zehn);
        f1->Edit1->setText(nummer);
        klang->leeren();
        leiste.eintraege.clear();
    }
    void starten(const TWahl& w = {}, const QString& nummer = QStringLiteral("12345")) {
        waehlen(w, nummer);
        hand.klicken(f1->start);
    }

    // The shapes of the deal now in the dispenser, by the model.
    std::array<QString, 3> formen() const {
        const auto s = modell::satz(f1->spiel().merk());
        return {QLatin1String(s[0]), QLatin1String(s[1]), QLatin1String(s[2])};
    }

    // The sounds played since the record was last emptied, in order.
    QStringList klaenge() const { return klang->gespielt(); }

    // Does the record hold these entries one right after the other?
    bool folgen(const std::vector<TZeitEintrag>& erwartet) const {
        const auto& e = leiste.eintraege;
        if (erwartet.empty()) return true;
        for (std::size_t i = 0; i + erwartet.size() <= e.size(); ++i)
            if (std::equal(erwartet.begin(), erwartet.end(), e.begin() + std::ptrdiff_t(i)))
                return true;
        return false;
    }

    // Block tile of a level's group, and one of its pixels tinted as a piece colour tints it.
    static QImage block(int level) {
        return ressourcen::bitmap(QStringLiteral("block%1").arg((level - 1) % 5 + 1))
            .convertToFormat(QImage::Format_RGB32);
    }
    static QRgb getoent(QRgb p, std::uint32_t f) {
        return qRgb(qRed(p) * int(f & 0xFF) / 255, qGreen(p) * int((f >> 8) & 0xFF) / 255,
                    qBlue(p) * int((f >> 16) & 0xFF) / 255);
    }

    // What the player sees of the main window at a client point.
    QRgb pixel(QPoint p) const { return f1->grab(QRect(p, QSize(1, 1))).toImage().pixel(0, 0); }
};

using TArt = TZeitEintrag::TArt;
inline TZeitEintrag schlaf(int ms) {
    return {TArt::schlafen, ms, {}};
}
inline TZeitEintrag ton(const char* n) {
    return {TArt::klang, 0, QLatin1String(n)};
}
inline TZeitEintrag runde(const char* was) {
    return {TArt::schleife, 0, QLatin1String(was)};
}
inline const TZeitEintrag ereignis{TArt::ereignisse, 0, {}};
