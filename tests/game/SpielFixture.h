#pragma once
// A main window with pacing zero and recorded sounds, for the game operations.
#include "controls/Radio.h"
#include "game/Saetze.h"
#include "platform/Ressourcen.h"
#include "platform/Umgebung.h"
#include "support/AufnahmeKlang.h"
#include "support/Programm.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

class Spiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programm.erzeugt);
        form1->show();
        // The first show's own sound is not the game's.
        klang->leeren();
    }

    // Single-coloured or multicoloured pieces, as the options panel chooses them.
    // The panel's click goes with the choice, not with the game.
    void einfarbig(bool ja) {
        (ja ? form1->Radio6 : form1->Radio7)->setcheck(true);
        klang->leeren();
    }

    void fuellen(std::uint8_t z = zelleBelegt) {
        for (auto& spalte : form1->gitter) std::fill(spalte.begin(), spalte.end(), z);
    }
    teile* stein(int k) { return form1->aoi[std::size_t(k)]; }
    // A piece built as a in colour f, shown in the dispenser.
    teile* baue(int k, art a, TColor f = 0x000000FF) {
        teile* p = stein(k);
        form1->makeEins(p, a, f);
        p->rt = a;
        p->Tag = f;
        p->show();
        return p;
    }
    static QImage block(int g) {
        return ressourcen::bitmap(QStringLiteral("block%1").arg(g))
            .convertToFormat(QImage::Format_RGB32);
    }
    static QRgb getoent(QRgb p, TColor f) {
        return qRgb(qRed(p) * rot(f) / 255, qGreen(p) * gruen(f) / 255, qBlue(p) * blau(f) / 255);
    }
    // The picture of cell (x, y) of a piece.
    static QImage zelle(teile* p, int x, int y) {
        return p->Picture.Bild.copy(x * zellGroesse, y * zellGroesse, zellGroesse, zellGroesse);
    }

    TTestProgramm programm;
    TUmgebung& umg = programm.umg();
    TAufnahmeKlang* klang = programm.klang;
    TForm2* form2 = programm.anwendung->Form2();
    TForm1* form1 = programm.anwendung->Form1();
};
