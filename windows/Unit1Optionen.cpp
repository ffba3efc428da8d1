// The options panel's choices, and the settings file that keeps them between runs.
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Umgebung.h"
#include "storage/Einstellungen.h"
#include "windows/Unit1.h"

bool TForm1::einfarbig() const {
    return Radio6->Checked();
}

// The file's choices in its order, each only when the file has it: a choice of the panel
// takes effect as if clicked, before the window is shown.
void TForm1::lesen() {
    const TEinstellungen e = Einstellungen::lesen(doku);
    if (e.einfarbig) (*e.einfarbig ? Radio6 : Radio7)->setcheck(true);
    if (e.seite) (*e.seite == 9 ? Radio2 : *e.seite == 10 ? Radio3 : Radio1)->setcheck(true);
    if (e.nummer) {
        Edit1->setText(*e.nummer);
        if (e.zufall()) {
            Edit1->setEnabled(false);
            Label4->hide();
            fbz->Picture.LoadFromResourceName(QStringLiteral("fzue"));
            fbz->geaendert();
            FSpiel.setOben(false);
            FSpiel.zufallSaeen(umg.uhr.TickCount());
        }
    }
    if (e.ton) ton = *e.ton;
    if (e.leichter) (*e.leichter ? Radio4 : Radio5)->setcheck(true);
    if (e.emerk) emerk = *e.emerk;
    if (e.zehn) Radio8->setcheck(*e.zehn);
}

// Of each group the first chosen option, the group's first when none is.
bool TForm1::schreiben() {
    if (Edit1->Text().isEmpty()) Edit1->setText(QStringLiteral("0"));
    TEinstellungen e;
    e.einfarbig = Radio6->Checked() || !Radio7->Checked();
    e.seite = Radio1->Checked() ? 8 : Radio2->Checked() ? 9 : Radio3->Checked() ? 10 : 8;
    e.nummer = Edit1->Text();
    e.ton = ton;
    e.leichter = Radio4->Checked() || !Radio5->Checked();
    e.emerk = emerk;
    e.zehn = Radio8->Checked();
    return Einstellungen::schreiben(doku, e);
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
    l->setFontColor(r->Checked() ? clYellow : clWhite);
    r->setCursorNr(r->Checked() ? 99 : 100);
    l->setCursorNr(r->Cursor());
}

void TForm1::Radio8Change(QObject*) {
    sound(QStringLiteral("tst"));
    const bool zehn = Radio8->Checked();
    FSpiel.setLevelmax(zehn ? 10 : 5);
    LabelR8->setFontColor(zehn ? clYellow : clWhite);
    LabelR8->setCaption(zehn ? QStringLiteral(" Levelzahl (10)")
                             : QStringLiteral(" Levelzahl (5)"));
}

void TForm1::LabelR1MouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    const std::pair<TLabel*, TRadio*> paare[] = {
        {LabelR1, Radio1}, {LabelR2, Radio2}, {LabelR3, Radio3}, {LabelR4, Radio4},
        {LabelR5, Radio5}, {LabelR6, Radio6}, {LabelR7, Radio7}};
    for (const auto& [l, r] : paare)
        if (l == Sender && r->Enabled()) r->setcheck(true);
}

void TForm1::LabelR8MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (Radio8->Enabled()) Radio8->setcheck(!Radio8->Checked());
}

// Only what makes a game number: the digits and Backspace.
void TForm1::Edit1KeyPress(QObject*, QChar& Key) {
    const bool ziffer = Key.unicode() >= u'0' && Key.unicode() <= u'9';
    if (!ziffer && Key != QChar(8)) Key = QChar(0);
}

// The mode switches before pending events run: a quick click's release, already waiting,
// must find random mode on, or it would switch it off again halfway.
void TForm1::fbzMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    fbz->Picture.LoadFromResourceName(QStringLiteral("fzue"));
    fbz->geaendert();
    const bool einschalten = FSpiel.oben();
    FSpiel.setOben(!einschalten);
    if (!einschalten) return;
    sound(QStringLiteral("tst"));
    emerk = Edit1->Text();
    Edit1->setText(QStringLiteral("Zufall"));
    umg.takt.ereignisse();
    Edit1->setEnabled(false);
    Label4->hide();
    FSpiel.zufallSaeen(umg.uhr.TickCount());
}

// The press has switched: random mode stays on until the next click.
void TForm1::fbzMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!FSpiel.oben()) return;
    fbz->Picture.LoadFromResourceName(QStringLiteral("fzoe"));
    fbz->geaendert();
    sound(QStringLiteral("tst"));
    Edit1->setText(emerk);
    Edit1->setEnabled(true);
    Label4->show();
    medt();
}

// Between the levels of one game the panel stays locked: only the start of a game, its
// stop by the player, or its end at level 1 opens or closes it.
void TForm1::makeenable(bool b, bool n) {
    if (!b) {
        start->setschrift(QStringLiteral("Neu"));
        start->setfarbe(altrosa);
        Label4->setFontColor(hellviolett);
        Edit1->setColor(lila);
        makeenable_frb(Radio1, LabelR1);
        makeenable_frb(Radio2, LabelR2);
        makeenable_frb(Radio3, LabelR3);
        makeenable_frb(Radio4, LabelR4);
        makeenable_frb(Radio5, LabelR5);
        makeenable_frb(Radio6, LabelR6);
        makeenable_frb(Radio7, LabelR7);
        makeenable_frb(Radio8, LabelR8);
    } else {
        start->setschrift(QStringLiteral("Start"));
        start->setfarbe(startblau);
        if (FSpiel.level() == 1 || n) {
            Label4->setFontColor(clWhite);
            Edit1->setColor(blassblau);
            LabelR8->setFontColor(Radio8->Checked() ? clYellow : clWhite);
        }
        LabelR8->setCursorNr(100);
    }
    if (FSpiel.level() > 1 && !n) return;
    for (TRadio* r : {Radio6, Radio7, Radio4, Radio5, Radio1, Radio2, Radio3, Radio8})
        r->SetEnabled(b);
    if (b) {
        drei();
    } else {
        for (TLabel* l : {LabelR1, LabelR2, LabelR3, LabelR4, LabelR5, LabelR6, LabelR7, LabelR8})
            l->setCursorNr(99);
    }
    Edit1->setEnabled(b && FSpiel.oben());
    fbz->setVisible(b);
}

void TForm1::makeenable_frb(TRadio* r, TLabel* l) {
    l->setFontColor(r->Checked() ? hellgrau : hellviolett);
}
