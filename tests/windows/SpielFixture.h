#pragma once
// A main window with pacing zero and recorded sounds, for the game operations.
#include "controls/Radio.h"
#include "game/Saetze.h"
#include "platform/bausteine/Image.h"
#include "platform/dienste/Ressourcen.h"
#include "platform/dienste/Umgebung.h"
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
        for (int x = 0; x < form1->spiel().anzahl(); ++x)
            for (int y = 0; y < form1->spiel().anzahl(); ++y) form1->spiel().setzeZelle(x, y, z);
    }
    teile* stein(int k) { return form1->aoi[std::size_t(k)]; }
    // A piece built as a in colour f, shown in the dispenser.
    teile* baue(int k, art a, TColor f = 0x000000FF) {
        teile* p = stein(k);
        form1->makeEins(p, a, f);
        p->rt = a;
        p->Tag = f;
        p->show();
        form1->spiel().warten(k, a);
        return p;
    }
    // The piece of slot k gone from the dispenser, as after its drop.
    teile* nimm(int k) {
        stein(k)->hide();
        form1->spiel().genommen(k);
        return stein(k);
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
    // What the player sees of a control: the pixels it paints, not its picture in memory, so
    // a drawing that is never shown is found. See-through pixels show the window's ground.
    static QImage gezeigt(QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Whether a picture control shows its picture: every pixel it does not leave see-through.
    static ::testing::AssertionResult zeigtSeinBild(TImage* img) {
        const QImage bild = gezeigt(img);
        const TBitmap& b = img->Picture;
        if (bild.size() != b.Bild.size()) return ::testing::AssertionFailure() << "other size";
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = b.Bild.pixel(x, y) | 0xFF000000u;
                if (b.Transparent && p == b.TransparentColor()) continue;
                if (bild.pixel(x, y) != p)
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " not shown";
            }
        return ::testing::AssertionSuccess();
    }

    TTestProgramm programm;
    TUmgebung& umg = programm.umg();
    TAufnahmeKlang* klang = programm.klang;
    TForm2* form2 = programm.anwendung->Form2();
    TForm1* form1 = programm.anwendung->Form1();
};
