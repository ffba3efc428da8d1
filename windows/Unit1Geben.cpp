// Dealing a set of three pieces into the dispenser.
#include "game/Saetze.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"

#include <map>

// Deals three pieces: neu has FSpiel choose a set number, turns it into a method name and calls
// ExecuteMethod, whose partNNN methods all lead to satzBauen. That builds, colours and registers
// the three entries of aoi, then stelle puts them into the dispenser. Only then is passt asked,
// and ende runs when it says no.
void TForm1::neu(QObject* Sender) {
    const int n = FSpiel.satzWaehlen();
    // Padded to three digits, so 7 becomes "part007", the exact spelling of the keys in
    // ExecuteMethod.
    const QString name = QStringLiteral("part%1").arg(n, 3, 10, QLatin1Char('0'));
    for (teile* p : aoi) p->setCursorNr(100);
    ExecuteMethod(Sender, name);
    if (!passt()) ende();
}

// Stands in for looking a published method up by its name.
void TForm1::ExecuteMethod(QObject*, const QString& Bezeichnung) {
    static const std::map<QString, void (TForm1::*)()> methoden{
        {QStringLiteral("part001"), &TForm1::part001},
        {QStringLiteral("part002"), &TForm1::part002},
        {QStringLiteral("part003"), &TForm1::part003},
        {QStringLiteral("part004"), &TForm1::part004},
        {QStringLiteral("part005"), &TForm1::part005},
        {QStringLiteral("part006"), &TForm1::part006},
        {QStringLiteral("part007"), &TForm1::part007},
        {QStringLiteral("part008"), &TForm1::part008},
        {QStringLiteral("part009"), &TForm1::part009},
        {QStringLiteral("part010"), &TForm1::part010},
        {QStringLiteral("part011"), &TForm1::part011},
    };
    const auto it = methoden.find(Bezeichnung);
    // A name that is not in the table calls nothing and leaves the pieces as they are.
    if (it != methoden.end()) (this->*(it->second))();
}

void TForm1::vorbereitung() {
    FSpiel.vorbereitung();
}

void TForm1::fll() {
    FSpiel.fll();
}

void TForm1::stelle() {
    for (int k = 0; k < 3; ++k) {
        teile* p = aoi[std::size_t(k)];
        const QRect r = slotRechteck(k, p->lt, p->tp, p->width(), p->height(), geber->height());
        p->move(geber->pos() + r.topLeft());
    }
}

void TForm1::satzBauen(int n) {
    vorbereitung();
    const TSatz& st = satz(n);
    for (std::size_t k = 0; k < 3; ++k) {
        teile* p = aoi[k];
        const TColor f = f1[std::size_t(FSpiel.ix()[k])];
        makeEins(p, st[k].form, f);
        p->lt = st[k].lt;
        p->tp = st[k].tp;
        p->show();
        FSpiel.warten(int(k), st[k].form);
        // Tag and rt keep colour and form so that fresh can rebuild the piece after markieren has
        // painted it grey.
        p->Tag = f;
        p->rt = st[k].form;
    }
    // Placing reads lt and tp of all three pieces, so it waits until the loop has filled them.
    stelle();
}

void TForm1::part001() {
    satzBauen(1);
}
void TForm1::part002() {
    satzBauen(2);
}
void TForm1::part003() {
    satzBauen(3);
}
void TForm1::part004() {
    satzBauen(4);
}
void TForm1::part005() {
    satzBauen(5);
}
void TForm1::part006() {
    satzBauen(6);
}
void TForm1::part007() {
    satzBauen(7);
}
void TForm1::part008() {
    satzBauen(8);
}
void TForm1::part009() {
    satzBauen(9);
}
void TForm1::part010() {
    satzBauen(10);
}
void TForm1::part011() {
    satzBauen(11);
}
