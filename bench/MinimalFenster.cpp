// The yardstick for the program's start: a minimal Qt window of the same kind, frameless,
// 1024 x 580, with a few labels, to its first frame on the screen.
#include "ErstesBild.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.setFixedSize(1024, 580);
    const char* texte[] = {"Zelvor", "Spiel:", "Punkte:", "Level:", "Start"};
    int y = 10;
    for (const char* t : texte) {
        auto* l = new QLabel(QString::fromLatin1(t), &w);
        l->move(880, y);
        y += 40;
    }
    w.winId();
    new TErstesBild(w.windowHandle());
    w.show();
    return app.exec();
}
