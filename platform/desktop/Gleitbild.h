#pragma once
// The picture of a window that slides in its stead. Window managers keep the windows they
// manage on the screen, so a managed window cannot come down from above the work area; a
// window that no manager handles can. That one carries the window's picture through the
// slide, and the window itself is on the screen only where it rests. The window keeps its
// place for the program all along (its top is what the slide moves); the picture follows
// each of its moves.
#include <QObject>
#include <QPoint>
#include <memory>

class TXBild;
class TForm;

class TGleitbild : public QObject {
public:
    explicit TGleitbild(TForm& fenster);
    ~TGleitbild() override;

    // Whether this desktop needs the picture for a slide: on X11, where a window manager
    // may run. Elsewhere the window slides itself, or its compositor places it.
    static bool noetig();

    // From the window's first show on, it stays off the screen and draws nothing there; its
    // picture shows instead. Where nothing can slide, the window shows at once at ruhe,
    // where the slide ends.
    void einfahren(QPoint ruhe);
    // The slide in has ended: the window comes onto the screen at its place; the picture
    // goes once the window has drawn itself.
    void angekommen();
    // The slide out begins: the picture takes the window's place, the window leaves the
    // screen. Its place for the program is then where its pixels were.
    void rausfahren();
    // The slide out has ended.
    void fort();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // False where no picture can be shown.
    bool bildZeigen();
    void aufSchirm(bool an);
    void bildWeg();
    // Within the first second on the screen the window is put back where the program put
    // it whenever its desktop has placed it elsewhere (fluxbox has its own placement),
    // as the X server tells, not Qt.
    void nachsehen(int runde);

    TForm& FFenster;
    std::unique_ptr<TXBild> FBild;
    QPoint FRuhe;
    bool FWartetAufBild = false;
    bool FHueten = false;
};
