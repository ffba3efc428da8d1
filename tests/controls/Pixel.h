#pragma once
// Small helpers of the control tests: a window to put controls on and reading its pixels.
#include "platform/bausteine/Form.h"
#include "platform/dienste/Umgebung.h"
#include "support/Programm.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

// Pure green shows where a control lets its window through.
inline const QRgb grund = qRgb(0, 255, 0);

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(t.umg);
        form->resize(400, 800);
        form->setAutoFillBackground(true);
        QPalette pal = form->palette();
        pal.setColor(QPalette::Window, QColor(grund));
        form->setPalette(pal);
        form->show();
    }

    // The window as it shows, so see-through pixels show the green ground.
    QImage bild() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // One control's area of the window.
    QImage bildVon(const QWidget* w) const { return bild().copy(w->geometry()); }

    TTestUmgebung t;
    std::unique_ptr<TForm> form;
};

inline std::tuple<int, int, int> rgb(QRgb p) {
    return {qRed(p), qGreen(p), qBlue(p)};
}
inline std::tuple<int, int, int> rgb(const QImage& b, int x, int y) {
    return rgb(b.pixel(x, y));
}

// The smallest rectangle holding every pixel that passes the test within bereich; null when
// there is none.
inline QRect umriss(const QImage& b, const QRect& bereich, const std::function<bool(QRgb)>& ok) {
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (ok(b.pixel(x, y))) r = r.united(QRect(x, y, 1, 1));
    return r;
}

inline auto gleich(QRgb f) {
    return [f](QRgb p) { return (p | 0xFF000000u) == (f | 0xFF000000u); };
}
