#pragma once
// The frame every secondary window shares: the textured ground, the title strip that drags
// the window, and the close picture that sinks on its press and closes on its release. What
// a window does besides, on the press and before it closes, are its own two steps.
//
// A secondary window makes its controls only when they are first needed: when it is first
// shown, or when other code first reaches for one of them. Until then they cost the start
// nothing; whoever reaches for one finds all of them made and set up.
#include "platform/bausteine/Form.h"
#include "windows/Beschreibung.h"
#include "windows/Fenster.h"

#include <span>

class TImage;
class TLabel;
class TNebenfenster;

// A control of a secondary window: reaching for it makes the window's controls first.
template <class K> class TBeiBedarf {
public:
    explicit TBeiBedarf(TNebenfenster& fenster) : FFenster(fenster) {}
    TBeiBedarf(const TBeiBedarf&) = delete;
    TBeiBedarf& operator=(const TBeiBedarf&) = delete;

    K* get() const;
    K* operator->() const { return get(); }
    operator K*() const { return get(); }
    // The control if it is made already, else null, for who only asks whether a control is
    // this one: a window not made yet has none.
    K* gemacht() const { return FKontrolle; }

    // The builder puts the made control here.
    TBeiBedarf& operator=(K* k) {
        FKontrolle = k;
        return *this;
    }

private:
    TNebenfenster& FFenster;
    K* FKontrolle = nullptr;
};

// The builder fills such a member with a control of its kind.
namespace gliedDetail {
template <class F, class K> struct TZeiger<TBeiBedarf<K> F::*> {
    using Fenster = F;
    using Kontrolle = K;
};
} // namespace gliedDetail

class TNebenfenster : public TForm, public TFensterBezug {
    Q_OBJECT
public:
    // ---- The frame's controls, bottom to top in every window's form description ----
    TBeiBedarf<TImage> hig{*this};    // the ground
    TBeiBedarf<TLabel> Label2{*this}; // title strip
    TBeiBedarf<TImage> aus{*this};    // close picture

    // Makes the controls from the form description and sets them up, unless that is done.
    void aufbauen() {
        if (!FGebaut) bauenJetzt();
    }

    // A window about to be shown has its controls.
    void setVisible(bool visible) override;

    // ---- Handlers ----
    void Label2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void ausMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void ausMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);

protected:
    // tabelle: the window's form description, which must outlive the window.
    TNebenfenster(TUmgebung& umgebung, TFenster& fenster, std::span<const TKontrolle> tabelle);

    // The window's own creation steps on its controls, after the frame's own (the ground's
    // picture as large as the window, the title strip across its top).
    virtual void kontrollenAnlegen() {}

    // The window's own steps on the press of the close picture, after it sank.
    virtual void ausGedrueckt() {}
    // The window's own steps on its release, between the picture coming back and the close.
    virtual void ausLosgelassen() {}

private:
    void bauenJetzt();

    std::span<const TKontrolle> FTabelle;
    bool FGebaut = false;
};

template <class K> K* TBeiBedarf<K>::get() const {
    FFenster.aufbauen();
    return FKontrolle;
}
