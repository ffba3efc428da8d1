#pragma once
// The four windows of a run, the main window shown and slid in, with helpers to act inside
// the waits.
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "support/Programm.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QTest>
#include <gtest/gtest.h>

// The controls a window has made, bottom to top, by name.
inline QStringList kontrollen(const QWidget* f) {
    QStringList namen;
    for (const QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        namen << w->objectName();
    return namen;
}

class Fenster : public ::testing::Test {
protected:
    TTestProgramm t;
    TForm1* f1 = t.anwendung->Form1();
    TForm2* f2 = t.anwendung->Form2();
    TForm3* f3 = t.anwendung->Form3();
    TForm4* f4 = t.anwendung->Form4();
    TFestesSystem* system = t.system;
    TAufnahmeKlang* klang = t.klang;

    // Shown, slid in to its place (the start highlight then blinks), the record emptied.
    void einfahren() {
        f1->show();
        for (int i = 0; i < 100 && f1->Top() != f1->bis; ++i) f1->Timer1->OnTimer();
        klang->leeren();
        t.umg().zeitleiste.eintraege.clear();
    }

    // was runs once, in the first round of the wait of that name.
    void imWarten(const QString& name, std::function<void()> was) {
        auto einmal = std::make_shared<bool>(false);
        t.umg().zeitleiste.imWarten = [name, was, einmal](const TZeitEintrag& e) {
            if (e.art != TZeitEintrag::TArt::schleife || e.was != name || *einmal) return;
            *einmal = true;
            was();
        };
    }

    // Every round of the slide out is one tick of the animation timer.
    void rausTakten() {
        t.umg().zeitleiste.imWarten = [this](const TZeitEintrag& e) {
            if (e.art == TZeitEintrag::TArt::schleife && e.was == QStringLiteral("raus") &&
                f1->Timer1->laeuft())
                f1->Timer1->OnTimer();
        };
    }

    // A press and release of the left button on a control, the pointer over its middle.
    void klicken(QWidget* w, QPoint wo = QPoint(-1, -1)) {
        if (wo.x() < 0) wo = w->rect().center();
        system->zeigerPos = w->mapToGlobal(wo);
        QTest::mousePress(w, Qt::LeftButton, {}, wo);
        QTest::mouseRelease(w, Qt::LeftButton, {}, wo);
    }
};
