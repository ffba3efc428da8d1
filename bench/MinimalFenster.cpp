// The yardstick for the program: a minimal Qt window of the same kind, frameless,
// 1024 x 580, centred on the work area, with a few labels. Its square follows the mouse
// while the button is held, straight from the event and nothing else; a release on the
// spot of the program's close picture ends it.
//
// With --bilder, the frame of a drag costs what the program's does: a textured picture
// under the whole window, and the square a picture of 192 x 96 with transparent cells, as
// a piece is.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstring>

namespace {
class TBild : public QWidget {
public:
    TBild(QWidget* eltern, QImage bild) : QWidget(eltern), FBild(std::move(bild)) {
        resize(FBild.size());
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r.topLeft(), FBild, r);
    }

private:
    QImage FBild;
};

class TQuadrat : public TBild {
public:
    using TBild::TBild;

protected:
    void mousePressEvent(QMouseEvent* e) override { FGriff = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override {
        move(mapToParent(e->position().toPoint()) - FGriff);
    }

private:
    QPoint FGriff;
};

QImage grund() {
    QImage b(1024, 580, QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, qRgb(90 + (x * 7 + y * 13) % 17, 70 + (x * y) % 11, 170));
    return b;
}

// Four cells by two, the lower right one empty; solid red otherwise.
QImage stein(bool zellen) {
    QImage b(zellen ? 192 : 96, 96, QImage::Format_ARGB32_Premultiplied);
    b.fill(qRgb(200, 30, 30));
    if (zellen) {
        QPainter p(&b);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(144, 48, 48, 48, Qt::transparent);
    }
    return b;
}

class TFenster : public QWidget {
public:
    TFenster() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (QRect(992, 7, 25, 25).contains(e->position().toPoint())) {
            hide();
            QApplication::quit();
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool bilder = argc > 1 && std::strcmp(argv[1], "--bilder") == 0;
    TFenster w;
    w.setFixedSize(1024, 580);
    if (bilder) new TBild(&w, grund());
    const char* texte[] = {"Zelvor", "Spiel:", "Punkte:", "Level:", "Start"};
    int y = 10;
    for (const char* t : texte) {
        auto* l = new QLabel(QString::fromLatin1(t), &w);
        l->move(880, y);
        y += 40;
    }
    auto* q = new TQuadrat(&w, stein(bilder));
    q->move(600, 200);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    w.move(a.x() + (a.width() - w.width()) / 2, a.y() + (a.height() - w.height()) / 2);
    w.show();
    return app.exec();
}
