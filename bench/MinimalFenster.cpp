// The yardstick for the program: a minimal Qt window of the same kind, frameless,
// 1024 x 580, centred on the work area, with a few labels. Its square follows the mouse
// while the button is held, straight from the event and nothing else; a release on the
// spot of the program's close picture ends it.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace {
class TQuadrat : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override { FGriff = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override {
        move(mapToParent(e->position().toPoint()) - FGriff);
    }

private:
    QPoint FGriff;
};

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
    TFenster w;
    w.setFixedSize(1024, 580);
    const char* texte[] = {"Zelvor", "Spiel:", "Punkte:", "Level:", "Start"};
    int y = 10;
    for (const char* t : texte) {
        auto* l = new QLabel(QString::fromLatin1(t), &w);
        l->move(880, y);
        y += 40;
    }
    auto* q = new TQuadrat(&w);
    q->setGeometry(600, 200, 96, 96);
    q->setAutoFillBackground(true);
    QPalette p = q->palette();
    p.setColor(QPalette::Window, QColor(200, 30, 30));
    q->setPalette(p);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    w.move(a.x() + (a.width() - w.width()) / 2, a.y() + (a.height() - w.height()) / 2);
    w.show();
    return app.exec();
}
