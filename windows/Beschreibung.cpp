/*
 * Turns a table of control rows into widgets on a form. bauen walks the table twice: first it
 * creates, names, places and registers each control, then it disables the inactive ones. For each
 * row machen picks the widget class and copies over the properties that kind uses. The list of
 * made controls also resolves parent names during the first pass, so a panel's row must come
 * before the rows of the controls inside it.
 */
#include "windows/Beschreibung.h"

#include "controls/FarbButton.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Form.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/bausteine/Schriften.h"

#include <QFont>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Starts from the control's own font, so a row without a face or pixel size keeps those; boldness
// is taken from the row either way.
QFont schrift(const TKontrolle& k, const QFont& grund) {
    QFont f = grund;
    if (k.Schrift) f.setFamily(schriftGesicht(QString::fromLatin1(k.Schrift)));
    if (k.Pixel > 0) f.setPixelSize(k.Pixel);
    f.setBold(k.Fett);
    return f;
}

QString text(const char* t) {
    return t ? QString::fromUtf8(t) : QString();
}

QWidget* machen(const TKontrolle& k, QWidget* eltern) {
    switch (k.Art) {
    case TKontrollArt::Image: {
        auto* i = new TImage(eltern);
        if (k.Bild) i->Picture.ladeFensterbild(QString::fromLatin1(k.Bild));
        i->Picture.Transparent = k.Transparent;
        i->Tag = k.Tag;
        // Picture and Transparent are set directly on the image's picture, so the image is told
        // once, after both are in place.
        i->geaendert();
        i->setCursorNr(k.Cursor);
        return i;
    }
    case TKontrollArt::Label: {
        auto* l = new TLabel(eltern);
        l->setFont(schrift(k, l->font()));
        l->setFontColor(k.Schriftfarbe);
        if (k.Farbe) l->setColor(*k.Farbe);
        l->setTransparent(k.Transparent);
        l->setAlignment(k.Ausrichtung);
        l->setLayout(k.Lage);
        l->setAutoSize(k.AutoSize);
        l->setCaption(text(k.Text));
        l->setCursorNr(k.Cursor);
        return l;
    }
    case TKontrollArt::Edit: {
        auto* e = new TEdit(eltern);
        e->setFont(schrift(k, e->font()));
        e->setFontColor(k.Schriftfarbe);
        if (k.Farbe) e->setColor(*k.Farbe);
        if (k.MaxLength > 0) e->setMaxLength(k.MaxLength);
        e->setText(text(k.Text));
        return e;
    }
    case TKontrollArt::Panel: {
        auto* p = new TPanel(eltern);
        if (k.Farbe) p->setColor(*k.Farbe);
        return p;
    }
    case TKontrollArt::RichEdit: {
        auto* r = new TRichEdit(eltern);
        r->setFont(schrift(k, r->font()));
        if (k.Farbe) r->setColor(*k.Farbe);
        return r;
    }
    case TKontrollArt::FarbButton: {
        auto* b = new TFarbButton(eltern);
        b->setFont(schrift(k, b->font()));
        b->setFontColor(k.Schriftfarbe);
        if (k.Farbe) b->setfarbe(*k.Farbe);
        if (k.Rahmen) b->setFrameColour(*k.Rahmen);
        b->setschrift(text(k.Text));
        b->setCursorNr(k.Cursor);
        return b;
    }
    case TKontrollArt::Radio: {
        auto* r = new TRadio(eltern);
        r->setPunkt(k.Punkt);
        r->sethell(k.Hell);
        r->setcheck(k.Checked);
        r->setindex(std::uint16_t(k.Gruppe));
        r->setGroupLock(k.Sperre);
        r->Tag = k.Tag;
        r->setCursorNr(k.Cursor);
        return r;
    }
    }
    // Reached only by a kind without a case above. bauen uses the result unchecked, so a new kind
    // needs its own case.
    return nullptr;
}

[[noreturn]] void unpassend(const char* name) {
    std::fprintf(stderr, "Zelvor: control %s is not of its member's kind\n", name);
    std::abort();
}

// The names follow the compiler's spelling of a member pointer; a compiler that spells it
// otherwise stops the build here.
struct TProbe {
    int* Label2;
};
static_assert(gliedDetail::TName<&TProbe::Label2>::text == "Label2");

} // namespace

QWidget* TKontrollen::finde(const QString& name) const {
    // An unknown name gives null, which bauen takes as a sign to use the form itself as the
    // parent.
    const auto it = FListe.find(name);
    return it == FListe.end() ? nullptr : it->second;
}

TKontrollen bauen(TForm& form, std::span<const TKontrolle> tabelle) {
    TKontrollen c;
    // The old value is kept and put back at the end, so a call made while the form is already
    // loading does not clear the flag too early.
    const bool vorher = form.wirdGeladen;
    form.wirdGeladen = true;
    for (const TKontrolle& k : tabelle) {
        // The lookup sees only controls from earlier rows; a parent named before its own row is
        // not found, and the control lands directly on the form.
        QWidget* eltern = k.In ? c.finde(QString::fromLatin1(k.In)) : &form;
        if (!eltern) eltern = &form;
        QWidget* w = machen(k, eltern);
        w->setObjectName(QString::fromLatin1(k.Glied.Name));
        // A row without Setzen fills no member, and its control is then reached by name. Otherwise
        // a failed cast to the member's type ends the program here, before a null member can be
        // used.
        if (k.Glied.Setzen && !k.Glied.Setzen(form, w)) unpassend(k.Glied.Name);
        // A negative left is placed by the window itself, once it knows the text's width.
        w->move(std::max(k.Left, 0), k.Top);
        // Both sizes must be positive: a row with Width 40 and Height 0 is not resized at all.
        if (k.Width > 0 && k.Height > 0) w->resize(k.Width, k.Height);
        if (k.Hinweis) w->setToolTip(QString::fromUtf8(k.Hinweis));
        w->setVisible(k.Sichtbar);
        // A repeated name replaces the earlier entry, so lookups, including the disabling pass
        // below, then get the newer control.
        c.eintragen(w->objectName(), w);
    }
    // Last, so that a disabled panel covers what was put into it.
    for (const TKontrolle& k : tabelle) {
        if (k.Aktiv) continue;
        QWidget* w = c.finde(QString::fromLatin1(k.Glied.Name));
        // These two classes bring their own SetEnabled with a capital S, so they are tried before
        // falling back to QWidget's setEnabled.
        if (auto* g = qobject_cast<TGraphicControl*>(w))
            g->SetEnabled(false);
        else if (auto* p = qobject_cast<TPanel*>(w))
            p->SetEnabled(false);
        else
            w->setEnabled(false);
    }
    form.wirdGeladen = vorher;
    return c;
}
