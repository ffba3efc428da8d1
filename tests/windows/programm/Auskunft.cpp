/*
 * Answers questions about the running game over standard input and output, from within the
 * program's own event loop. A notifier calls lesen() when input is ready; that gathers bytes in
 * FPuffer, cuts them into lines and writes back what antwort() returns for each. Game state is
 * read straight from the windows at that moment, while sounds are collected in FKlaenge as they
 * are requested, through a hook placed in the application's timeline. The application must outlive
 * this object, since the destructor still reaches into it.
 */
#include "Auskunft.h"

#include "platform/bausteine/Label.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Anwendung.h"
#include "windows/Teile.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QWindow>
#include <unistd.h>

TAuskunft::TAuskunft(TAnwendung& anwendung, QObject* eltern)
    : QObject(eltern), FAnwendung(anwendung),
      FMelder(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    connect(FMelder, &QSocketNotifier::activated, this, [this] { lesen(); });
    // Started before the hook is set, because the hook reads this clock for each sound's "ms".
    FUhr.start();
    using TArt = TZeitEintrag::TArt;
    anwendung.umg.zeitleiste.imWarten = [this](const TZeitEintrag& e) {
        if (e.art == TArt::klang || e.art == TArt::klangSynchron || e.art == TArt::klangStopp)
            FKlaenge.append(QJsonObject{{"ms", double(FUhr.elapsed())}, {"was", e.was}});
    };
}

// The hook captures this object, so it is cleared here; a sound requested later would otherwise
// write into a destroyed list.
TAuskunft::~TAuskunft() {
    FAnwendung.umg.zeitleiste.imWarten = nullptr;
}

// One call takes at most 4096 bytes, and a question may arrive in pieces over several calls. At
// end of input the descriptor stays readable, so a notifier left enabled would keep firing.
void TAuskunft::lesen() {
    char b[4096];
    const ssize_t n = ::read(STDIN_FILENO, b, sizeof b);
    if (n <= 0) {
        // The asker has gone; the game goes on alone.
        FMelder->setEnabled(false);
        return;
    }
    FPuffer.append(b, n);
    // Only finished lines are answered. With "wo aus\nzust" in the buffer, i is 6, seven bytes are
    // removed and "zust" waits for its remainder.
    for (qsizetype i; (i = FPuffer.indexOf('\n')) >= 0;) {
        const QByteArray a = antwort(FPuffer.left(i).trimmed()) + '\n';
        FPuffer.remove(0, i + 1);
        // A pipe may accept fewer bytes than offered, so g counts what has gone out and the loop
        // sends the remainder.
        for (qsizetype g = 0; g < a.size();) {
            const ssize_t w = ::write(STDOUT_FILENO, a.constData() + g, size_t(a.size() - g));
            if (w <= 0) return;
            g += w;
        }
    }
}

namespace {

QJsonObject fensterZustand(const QWidget* f) {
    const QWindow* w = f->windowHandle();
    // A window can count as visible before the platform has exposed it, and has no handle until
    // its native window exists; "bereit" needs both.
    return {{"sichtbar", f->isVisible()}, {"bereit", f->isVisible() && w && w->isExposed()}};
}

// "Form3.aus" names a control of that window, a bare name one of the main window.
QWidget* finden(const TAnwendung& a, const QByteArray& name) {
    QWidget* fenster = a.Form1();
    QString control = QString::fromUtf8(name);
    const qsizetype punkt = control.indexOf('.');
    if (punkt >= 0) {
        const QString f = control.left(punkt);
        control = control.mid(punkt + 1);
        if (f == QLatin1String("Form2"))
            fenster = a.Form2();
        else if (f == QLatin1String("Form3"))
            fenster = a.Form3();
        else if (f == QLatin1String("Form4"))
            fenster = a.Form4();
        else if (f != QLatin1String("Form1"))
            return nullptr;
    }
    // "Form3." leaves nothing after the dot and so means the window itself. "Form3" without a dot
    // is looked up as a control of the main window.
    if (control.isEmpty()) return fenster;
    return fenster->findChild<QWidget*>(control);
}

} // namespace

QByteArray TAuskunft::antwort(const QByteArray& frage) const {
    const TForm1* f = FAnwendung.Form1();
    QJsonObject o;
    if (frage == "zustand") {
        QJsonArray steine, orte;
        for (const teile* p : f->aoi) {
            steine.append(p->Visible());
            const QPoint o = p->mapToGlobal(QPoint(0, 0));
            orte.append(QJsonArray{o.x(), o.y(), p->width(), p->height()});
        }
        o = {{"lauf", f->spiel().lauf()},
             {"level", f->spiel().level()},
             {"levelmax", f->spiel().levelmax()},
             {"punkte", f->spiel().punkte()},
             {"ziel", f->spiel().ziel()},
             {"merk", f->spiel().merk()},
             {"weg", f->spiel().weg()},
             {"akt", f->spiel().akt()},
             {"isdown", f->spiel().isdown()},
             {"endeda", f->spiel().endeda()},
             {"fertig", f->spiel().fertig()},
             {"komplett", f->spiel().komplett()},
             {"ak", FAnwendung.Form4()->ak},
             {"steine", steine},
             {"orte", orte},
             {"x", f->x()},
             {"y", f->y()},
             {"fenster", QJsonObject{{"Form1", fensterZustand(f)},
                                     {"Form2", fensterZustand(FAnwendung.Form2())},
                                     {"Form3", fensterZustand(FAnwendung.Form3())},
                                     {"Form4", fensterZustand(FAnwendung.Form4())}}}};
    } else if (frage.startsWith("wo ")) {
        if (const QWidget* w = finden(FAnwendung, frage.mid(3))) {
            const QPoint p = w->mapToGlobal(QPoint(0, 0));
            o = {{"x", p.x()},
                 {"y", p.y()},
                 {"w", w->width()},
                 {"h", w->height()},
                 {"sichtbar", w->isVisible()}};
        }
    } else if (frage.startsWith("text ")) {
        // A name not found gives null, which fails all three casts just as a widget of another
        // type does, leaving o empty.
        const QWidget* w = finden(FAnwendung, frage.mid(5));
        if (const auto* l = qobject_cast<const TLabel*>(w))
            o = {{"text", l->Caption()}};
        else if (const auto* t = qobject_cast<const QTextEdit*>(w))
            o = {{"text", t->toPlainText()}};
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            o = {{"text", e->text()}};
    } else if (frage == "klaenge")
        o = {{"klaenge", FKlaenge}};
    // Still empty here means an unrecognised question, an unknown name or a control without
    // readable text. An empty text or sound list does not count, as its key is present.
    if (o.isEmpty()) o = {{"fehler", QString::fromUtf8("unknown: " + frage)}};
    // Compact output contains no line breaks, which keeps each answer on the one line that lesen()
    // ends with '\n'.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
