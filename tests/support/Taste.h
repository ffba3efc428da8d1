#pragma once
// A key as the X server gives it: to the window that has the input focus, which hands it on
// to its focused control. The player waits until the window looked at has the focus, as
// one waits to see a dialog come up; the key goes wherever the focus is then, and with no
// window focused it goes nowhere.
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Whether fenster has the input focus, or gets it within a second.
// Not QTest::qWaitForWindowActive: it counts a dialog as active while its main window is.
inline bool hatFokus(QWidget* fenster) {
    return QTest::qWaitFor(
        [fenster] { return QGuiApplication::focusWindow() == fenster->windowHandle(); }, 1000);
}

inline void taste(QWidget* fenster, Qt::Key k) {
    (void)hatFokus(fenster);
    if (QWindow* w = QGuiApplication::focusWindow()) QTest::keyClick(w, k);
}
