#pragma once
// The player's hand on the real windows: every mouse event goes through the window it is
// meant for, with the desktop's pointer set there first, as the game reads the pointer from
// the desktop. Dialogs that a wait shows are served from inside that wait, and a scripted
// player chooses its moves with the independent model.
#include "controls/FarbButton.h"
#include "platform/bausteine/Image.h"
#include "support/Modell.h"
#include "support/Programm.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QTest>
#include <QWindow>

#include <functional>

class THand {
public:
    explicit THand(TTestProgramm& programm) : t(programm) {}

    TTestProgramm& t;
    TForm1* f1() const { return t.anwendung->Form1(); }
    TForm2* f2() const { return t.anwendung->Form2(); }
    TForm3* f3() const { return t.anwendung->Form3(); }

    // wo in the client area of fenster, a top-level window.
    void druecken(QWidget* fenster, QPoint wo, Qt::MouseButton b = Qt::LeftButton) {
        t.system->zeigerPos = fenster->mapToGlobal(wo);
        QTest::mousePress(fenster->windowHandle(), b, {}, wo);
    }
    void bewegen(QWidget* fenster, QPoint wo) {
        t.system->zeigerPos = fenster->mapToGlobal(wo);
        QTest::mouseMove(fenster->windowHandle(), wo);
    }
    // Where the pointer is now, as the game may have put it.
    void loslassen(QWidget* fenster, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(fenster->windowHandle(), b, {},
                            fenster->mapFromGlobal(t.system->zeigerPos));
    }
    // A press and a release on the middle of a control, through its window.
    void klicken(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        QWidget* fenster = w->window();
        const QPoint wo = w->mapTo(fenster, w->rect().center());
        druecken(fenster, wo, b);
        loslassen(fenster, b);
    }

    // A pixel of the piece's first occupied cell, in its own coordinates.
    static QPoint griff(const teile* p) {
        for (int x = 0; x < p->w; ++x)
            for (int y = 0; y < p->s; ++y)
                if (p->zw[x][y]) return QPoint(x * 48 + 24, y * 48 + 24);
        return {};
    }
    // The client position of a board cell's top left.
    QPoint zelle(QPoint z) const { return f1()->feld->pos() + z * 48; }

    // Presses p at its grab, then moves the pointer in schritte equal steps to where p's top
    // left would stand at ziel.
    void aufnehmen(teile* p, QPoint ziel, int schritte = 3) {
        const QPoint g = griff(p);
        const QPoint von = p->pos() + g;
        druecken(f1(), von);
        for (int i = 1; i <= schritte; ++i) bewegen(f1(), von + (ziel + g - von) * i / schritte);
    }
    void ziehen(teile* p, QPoint ziel, int schritte = 3) {
        aufnehmen(p, ziel, schritte);
        loslassen(f1());
    }
    void legen(teile* p, QPoint z) { ziehen(p, zelle(z)); }
};

// Serves the dialogs a wait shows: a level-end dialog is looked at and closed by its close
// picture, a question is answered by its buttons. Both happen in the first round of the
// dialog's wait.
class TDialoge {
public:
    explicit TDialoge(THand& h) : hand(h) {
        hand.t.umg().zeitleiste.imWarten = [this](const TZeitEintrag& e) { runde(e); };
    }
    ~TDialoge() { hand.t.umg().zeitleiste.imWarten = nullptr; }

    THand& hand;
    // Sees every entry of the record first.
    std::function<void(const TZeitEintrag&)> jederEintrag;
    // Looks at a shown level-end dialog before it is closed.
    std::function<void()> beimLevelende;
    // true: yes. Without it a question stays open.
    std::function<bool()> antwort;
    // Set: the level-end dialog stays open; the test closes it itself.
    bool levelendeOffen = false;
    int levelenden = 0;
    int fragen = 0;

private:
    void runde(const TZeitEintrag& e) {
        if (jederEintrag) jederEintrag(e);
        if (e.art != TZeitEintrag::TArt::schleife || e.was != QStringLiteral("holen")) return;
        if (hand.f2()->isVisible() && antwort && !inFrage) {
            inFrage = true;
            ++fragen;
            hand.klicken(antwort() ? static_cast<QWidget*>(hand.f2()->OK) : hand.f2()->nein);
            inFrage = false;
        } else if (hand.f3()->isVisible() && !inLevelende && !hand.f2()->isVisible()) {
            inLevelende = true;
            ++levelenden;
            if (beimLevelende) beimLevelende();
            if (!levelendeOffen && hand.f3()->isVisible()) hand.klicken(hand.f3()->aus);
            inLevelende = false;
        }
    }
    bool inFrage = false;
    bool inLevelende = false;
};

// Plays with the model's choice of move, keeping the model's board beside the window's.
class TSpieler {
public:
    TSpieler(THand& h, const TDialoge& d, bool gut) : hand(h), dialoge(d), gutSpielen(gut) {}

    THand& hand;
    const TDialoge& dialoge;
    bool gutSpielen;
    modell::TBrett brett{8};
    int punkte = 0;          // the score the model expects
    bool abweichung = false; // the window's board or score differed from the model's

    // One drop of the model's choice. False when no waiting piece fits.
    bool zug() {
        TForm1* f = hand.f1();
        if (dialoge.levelenden != gesehen || brett.n != f->spiel().anzahl()) {
            gesehen = dialoge.levelenden;
            brett = modell::TBrett(f->spiel().anzahl());
            punkte = 0;
        }
        const auto s = modell::satz(f->spiel().merk());
        const std::array<QString, 3> formen{QLatin1String(s[0]), QLatin1String(s[1]),
                                            QLatin1String(s[2])};
        std::array<bool, 3> wartet{};
        for (std::size_t k = 0; k < 3; ++k) wartet[k] = f->aoi[k]->Visible();
        const auto z = gutSpielen ? modell::guterZug(brett, formen, wartet)
                                  : modell::ersterZug(brett, formen, wartet);
        if (!z) return false;
        const auto [zellen, linien] =
            brett.legen(modell::form(formen[std::size_t(z->slot)]), z->zelle.x(), z->zelle.y());
        punkte += zellen + 2 * brett.n * linien;
        const int levelVorher = f->spiel().level(), endenVorher = dialoge.levelenden;
        hand.legen(f->aoi[std::size_t(z->slot)], z->zelle);
        // A won level has moved on; only a level still running can be compared.
        if (dialoge.levelenden == endenVorher && f->spiel().level() == levelVorher) {
            for (int x = 0; x < brett.n; ++x)
                for (int y = 0; y < brett.n; ++y)
                    abweichung = abweichung || int(f->spiel().gitter()[x][y]) !=
                                                   brett.z[std::size_t(x)][std::size_t(y)];
            abweichung = abweichung || f->spiel().punkte() != punkte;
        }
        return true;
    }

    // Drops until the game is idle again, the level is lost, or hoechstens drops are made.
    int spielen(int hoechstens = 2000) {
        int n = 0;
        while (hand.f1()->spiel().lauf() && !hand.f1()->spiel().endeda() && n < hoechstens && zug())
            ++n;
        return n;
    }

private:
    int gesehen = 0;
};
