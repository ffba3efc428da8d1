// Program entry. The game's windows are still being built; until they are, this opens a
// preview of the board and the dispenser with a dealt set, and says so.
#include "game/Teile.h"
#include "platform/QtKlang.h"
#include "platform/Schriften.h"
#include "platform/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {
class TVorschau : public QObject {
public:
    explicit TVorschau(TForm1& f) : form(f) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) form.close();
        if (k == Qt::Key_Space) form.neu(nullptr);
        if (k >= Qt::Key_1 && k <= Qt::Key_5) {
            form.level = k - Qt::Key_0;
            form.neu(nullptr);
        }
        if (k == Qt::Key_F) {
            form.setEinfarbig(!form.einfarbig());
            form.neu(nullptr);
        }
        if (k == Qt::Key_8 || k == Qt::Key_9 || k == Qt::Key_0) {
            form.makefeld(k == Qt::Key_0 ? 10 : k - Qt::Key_0);
            form.neu(nullptr);
        }
        return false;
    }

private:
    TForm1& form;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    schriftenEinrichten();
    TUmgebung umg;
    umg.klang = std::make_unique<TQtKlang>(umg.takt);
    umg.zufall.RandSeed = umg.uhr.TickCount();
    TForm2 form2(umg);
    TForm1 form1(umg, form2);
    form1.setWindowFlags(Qt::Window);
    form1.setWindowTitle(QStringLiteral("Zelvor \u2013 Vorschau"));
    form1.setStyleSheet(QStringLiteral("background-color: rgb(96, 72, 172);"));
    auto* hinweis =
        new QLabel(QStringLiteral("Vorschau: Spielfeld und Steine. Das Spiel selbst folgt.\n"
                                  "Leertaste: neue Steine   1-5: Level   F: ein-/mehrfarbig   "
                                  "8/9/0: Brettgr\u00f6\u00dfe   Esc: Ende"),
                   &form1);
    hinweis->setStyleSheet(QStringLiteral("color: white; font: 14px 'Liberation Sans';"));
    hinweis->move(20, 8);
    TVorschau vorschau(form1);
    form1.installEventFilter(&vorschau);
    form1.neu(nullptr);
    form1.show();
    return app.exec();
}
