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

class TBildFenster;
class TForm;

class TGleitbild : public QObject {
public:
    explicit TGleitbild(TForm& fenster);
    ~TGleitbild() override;

    // Whether this desktop needs the picture for a slide: on X11, where a window manager
    // may run. Elsewhere the window slides itself, or its compositor places it.
    static bool noetig();

    // From the window's first show on, it stays off the screen; its picture shows instead.
    void einfahren();
    // The slide in has ended: the window comes onto the screen at its place; the picture
    // goes once the window has drawn itself.
    void angekommen();
    // The slide out begins: the picture takes the window's place, the window leaves the
    // screen.
    void rausfahren();
    // The slide out has ended.
    void fort();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bildZeigen();
    void bildWeg();
    // For a moment after it came onto the screen, the window goes back to where the program
    // put it whenever its desktop places it elsewhere (fluxbox has its own placement).
    void zurueckAufPlatz();

    TForm& FFenster;
    std::unique_ptr<TBildFenster> FBild;
    QPoint FRuhe;
    bool FWartetAufBild = false;
    bool FHueten = false;
};
