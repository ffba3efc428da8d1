// The options panel's choices, and the settings file that keeps them between runs.
#include "controls/Radio.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Umgebung.h"
#include "storage/Einstellungen.h"
#include "windows/Unit1.h"

namespace {
constexpr TColor gelbFarbe = 0x0000FFFF;

// The settings file reads and writes the panel through the window's own controls.
class TFensterEinstellungen : public TEinstellungsZiel {
public:
    explicit TFensterEinstellungen(TForm1& f) : F(f) {}

    void setcheck(const QString& radio, bool wert) override {
        if (TRadio* r = finde(radio)) r->setcheck(wert);
    }
    bool istGewaehlt(const QString& radio) const override {
        const TRadio* r = finde(radio);
        return r && r->Checked();
    }
    QString Edit1Text() const override { return F.Edit1->Text(); }
    void setEdit1Text(const QString& text) override { F.Edit1->setText(text); }
    void zufallZeigen() override {
        F.Edit1->setEnabled(false);
        F.Label4->hide();
        F.fbz->Picture.LoadFromResourceName(QStringLiteral("fzue"));
        F.fbz->geaendert();
    }
    void setOben(bool oben) override { F.oben = oben; }
    void zufallSaeen() override { F.umg.zufall.RandSeed = F.umg.uhr.TickCount(); }
    bool ton() const override { return F.ton; }
    void setTon(bool ton) override { F.ton = ton; }
    QString emerk() const override { return F.emerk; }
    void setEmerk(const QString& emerk) override { F.emerk = emerk; }

private:
    TRadio* finde(const QString& name) const {
        return F.findChild<TRadio*>(name, Qt::FindDirectChildrenOnly);
    }
    TForm1& F;
};
} // namespace

bool TForm1::einfarbig() const {
    return Radio6->Checked();
}

void TForm1::lesen() {
    TFensterEinstellungen ziel(*this);
    Einstellungen::lesen(doku, ziel);
}

bool TForm1::schreiben() {
    TFensterEinstellungen ziel(*this);
    return Einstellungen::schreiben(doku, ziel);
}

void TForm1::Radio1Change(QObject* Sender) {
    tn = true;
    if (auto* r = qobject_cast<TRadio*>(Sender)) gelb(r);
}

void TForm1::gelb(TRadio* Sender) {
    if (Sender->Checked() && tn) sound(QStringLiteral("tst"));
    drei();
    if (Sender->Tag >= 8 && Sender->Tag <= 10) makefeld(int(Sender->Tag));
}

void TForm1::drei() {
    drei_frb(Radio1, LabelR1);
    drei_frb(Radio2, LabelR2);
    drei_frb(Radio3, LabelR3);
    drei_frb(Radio4, LabelR4);
    drei_frb(Radio5, LabelR5);
    drei_frb(Radio6, LabelR6);
    drei_frb(Radio7, LabelR7);
}

void TForm1::drei_frb(TRadio* r, TLabel* l) {
    l->setFontColor(r->Checked() ? gelbFarbe : clWhite);
    r->setCursorNr(r->Checked() ? 99 : 100);
    l->setCursorNr(r->Cursor());
}

void TForm1::Radio8Change(QObject*) {
    sound(QStringLiteral("tst"));
    const bool zehn = Radio8->Checked();
    levelmax = zehn ? 10 : 5;
    LabelR8->setFontColor(zehn ? gelbFarbe : clWhite);
    LabelR8->setCaption(zehn ? QStringLiteral(" Levelzahl (10)")
                             : QStringLiteral(" Levelzahl (5)"));
}
