// Making and unmaking the main window.
#include "windows/Unit1.h"

#include "control/Schieben.h"
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/desktop/Gleitbild.h"
#include "platform/dienste/Timer.h"
#include "platform/dienste/Umgebung.h"
#include "storage/Orte.h"
#include "storage/Version.h"
#include "windows/Teile.h"
#include "windows/Unit1Form.h"
#include "windows/Unit2.h"

#include <QCoreApplication>

// The order counts: bauen makes the controls, verdrahten dereferences them and Timer2, and
// FormCreate places them with the handlers already set.
TForm1::TForm1(TUmgebung& umgebung, TFenster& fenster)
    : TForm(umgebung), TFensterBezug(fenster), FSpiel(umgebung.zufall, *this) {
    gleitbild = new TGleitbild(*this);
    bauen(*this, form1Tabelle());
    Timer1 = new TTimer(this);
    Timer2 = new TTimer(this);
    setCursor(cursorNr(99));
    verdrahten();
    FormCreate();
}

// The child controls still live here, since Qt deletes them only in the base class destructor,
// after this body; FormDestroy may therefore still use Edit1.
TForm1::~TForm1() {
    FormDestroy();
}

namespace {

// The first column to the right of w, without the minus one of QRect::right(): Edit1 at 876 and
// 121 wide gives 997.
int rechts(const QWidget* w) {
    return w->x() + w->width();
}
int unten(const QWidget* w) {
    return w->y() + w->height();
}
} // namespace

// Keeps w's height, so that is set beforehand, and uses its width of this moment: a control 61
// wide over the box at 876 goes to 876 + 30 = 906.
void TForm1::ueberEdit1(QWidget* w) {
    w->move(Edit1->x() + (Edit1->width() - w->width()) / 2, w->y());
}

// The controls stand where their description put them; here each gets its place from the
// ones it depends on, in this order.
void TForm1::FormCreate() {
    versi = versiText(QCoreApplication::applicationFilePath());
    umg.system->OnActivate = [this] { myActivate(); };
    umg.system->OnDeactivate = [this] { myDeActivate(); };
    doku = dokuPfad(umg.system->dokumente());
    setFixedSize(form1Breite, form1Hoehe);
    const int CW = width(), CH = height();

    // The anchor of the right-hand column, so it is placed first: in a window 1024 wide, 1024 -
    // 121 - 27 = 876.
    Edit1->move(CW - Edit1->width() - 27, 325);
    i1->move(Edit1->x() - 15, unten(Edit1) + 155);
    i2->move(rechts(i1), i1->y());
    i3->move(rechts(i2), i1->y());
    i4->move(rechts(i3), i1->y());
    i5->move(rechts(i4), i1->y());
    ellg->move(ellg->x(), i1->y());
    setziel(false);
    sterne.Transparent = true;
    Edit1->setColor(blassblau);
    start->setfarbe(startblau);

    // As large as the window and at its origin, because rahmen and zusatz draw into this picture
    // with the window's own coordinates.
    hig->Picture.neu(CW, CH, qRgb(0, 0, 0));
    hig->move(0, 0);
    hig->geaendert();
    // The height below the title strip; makefeld centres the board with it, so it must be known
    // before: (540 - 384) / 2 = 78.
    hoehe = form1Hoehe - Label1->height();
    Label1->setGeometry(0, 0, CW, Label1->height());
    // One gap for the top and the right edge: a 25-pixel button in a 40-pixel strip gets 7. The
    // other buttons then line up leftwards from aus.
    const int oben = (Label1->height() - aus->height()) / 2;
    aus->move(CW - aus->width() - oben, oben);
    min->move(aus->x() - min->width(), oben);
    laut->move(min->x() - laut->width(), oben);
    best->move(laut->x() - best->width(), oben);
    L2();
    Label2->move(Label2->x(), (Label1->height() - Label2->height()) / 2);
    // Needs hig's picture, hoehe and the strip's height from above, since it centres the board
    // below the strip and draws the frames into hig.
    makefeld(8);
    Image1->move(5, 5);

    const int rl = CW - 163;
    Radio1->move(rl, Label1->height() + 15);
    Radio2->move(rl, Radio1->y() + 20);
    Radio3->move(rl, Radio2->y() + 20);
    Radio6->move(rl, 125);
    Radio7->move(rl, Radio6->y() + 20);
    // Placed before Radio8 and Radio4, whose rows are counted from it: 125 + 55 = 180, then 235
    // and 200.
    Radio5->move(rl, Radio6->y() + 55);
    Radio8->move(rl, Radio5->y() + 55);
    Radio4->move(rl, Radio5->y() + 20);
    const std::pair<TLabel*, TRadio*> paare[] = {
        {LabelR1, Radio1}, {LabelR2, Radio2}, {LabelR3, Radio3}, {LabelR6, Radio6},
        {LabelR7, Radio7}, {LabelR8, Radio8}, {LabelR4, Radio4}, {LabelR5, Radio5}};
    // All radios share the column rl, so Radio1's right edge serves every label.
    for (const auto& [l, r] : paare) l->move(rechts(Radio1), r->y() - 3);
    wiederholen->move(Edit1->x(), Radio5->y() + 84);

    wo = CW - start->width() - 20;
    start->move(wo, Label1->height() + 15);
    Label4->move(Label4->x(), Edit1->y() - 22);
    ueberEdit1(Label4);
    fbz->move(fbz->x(), unten(Edit1) + 6);
    ueberEdit1(fbz);
    Label5->move(Label5->x(), Label4->y() + 95);
    ueberEdit1(Label5);
    pkt->setColor(blassblau);
    // Takes the size of Edit1, so that the two boxes stand in line.
    pkt->setGeometry(Edit1->x(), unten(Label5) + 5, Edit1->width(), Edit1->height());

    for (auto& p : aoi) {
        // The three pieces are made once and share their handlers, which tell them apart by the
        // sender. They start hidden.
        p = new teile(this);
        p->setCursorNr(100);
        p->hide();
        p->OnMouseDown = mausHandler(this, &TForm1::myMouseDown);
        p->OnMouseUp = mausHandler(this, &TForm1::myMouseUp);
        p->OnMouseMove = mausHandler(this, &TForm1::myMouseMove);
    }
    // Its picture is the snapshot that each secondary window takes when it is shown.
    alles->setGeometry(0, Label1->height(), CW, CH - Label1->height());

    standard();
    // Just above the area rct: with its top at 0 and a window 580 high the top is -580, so nothing
    // of the window shows in it yet.
    setTop(Form2->rct.top() - height());
    bis = bisTop(Form2->rct, height());
    l3();
    makepunkte();
    // makefeld has drawn these strips already, but pkt got its final place only afterwards.
    zusatz();
    Label6->move(Label6->x(), i1->y() - 22);
    ueberEdit1(Label6);
    Label7->move(Label7->x(), unten(pkt) + 5);
    Image2->move(start->x() - 9, start->y() - 9);
    // Set ahead of lesen, so that it cannot overwrite a number read there.
    Edit1->setText(QStringLiteral("99999"));

    lesen();
    // Looks as after a change of an option, also when the settings changed none.
    drei();
    Radio8Change(Radio8);
    makelevel();
    Image3->setGeometry(Image1->geometry());
}

void TForm1::FormDestroy() {
    // The box outlives the window's own part: its last loss of focus must find no handler.
    Edit1->OnKeyPress = nullptr;
    // A settings file that cannot be written loses this run's choices; nobody is left to tell.
    (void)schreiben();
    // A deleted child takes itself off its parent's list, so Qt does not delete the pieces a
    // second time.
    for (auto& p : aoi) {
        delete p;
        p = nullptr;
    }
    sterne = TBitmap();
}

// Every control's events go to the window's handlers.
void TForm1::verdrahten() {
    // The strip, its text and both icons lie over one another; with the same handlers the strip
    // answers alike wherever it is pressed.
    for (TGraphicControl* t :
         std::initializer_list<TGraphicControl*>{Label1, Label2, Image1, Image3}) {
        t->OnMouseDown = mausHandler(this, &TForm1::Label1MouseDown);
        t->OnMouseMove = mausHandler(this, &TForm1::Label1MouseMove);
        t->OnMouseUp = mausHandler(this, &TForm1::Label1MouseUp);
        t->OnDblClick = klickHandler(this, &TForm1::Label1DblClick);
    }
    aus->OnMouseDown = mausHandler(this, &TForm1::ausMouseDown);
    aus->OnMouseUp = mausHandler(this, &TForm1::ausMouseUp);
    // These three share the press and differ only in what the release does.
    for (TImage* t : {min, laut, best}) t->OnMouseDown = mausHandler(this, &TForm1::lautMouseDown);
    min->OnMouseUp = mausHandler(this, &TForm1::minMouseUp);
    laut->OnMouseUp = mausHandler(this, &TForm1::lautMouseUp);
    best->OnMouseUp = mausHandler(this, &TForm1::bestMouseUp);
    // Radio8 is left out because it belongs to no group and has a handler of its own, as does its
    // label.
    for (TRadio* r : {Radio1, Radio2, Radio3, Radio4, Radio5, Radio6, Radio7})
        r->OnChange = klickHandler(this, &TForm1::Radio1Change);
    Radio8->OnChange = klickHandler(this, &TForm1::Radio8Change);
    for (TLabel* l : {LabelR1, LabelR2, LabelR3, LabelR4, LabelR5, LabelR6, LabelR7})
        l->OnMouseDown = mausHandler(this, &TForm1::LabelR1MouseDown);
    LabelR8->OnMouseDown = mausHandler(this, &TForm1::LabelR8MouseDown);
    // The key comes by reference, so the handler can change it before the box takes it.
    // FormDestroy removes this handler again.
    Edit1->OnKeyPress = [this](QObject* s, QChar& k) { Edit1KeyPress(s, k); };
    fbz->OnMouseDown = mausHandler(this, &TForm1::fbzMouseDown);
    fbz->OnMouseUp = mausHandler(this, &TForm1::fbzMouseUp);
    start->OnClick = klickHandler(this, &TForm1::startClick);
    wiederholen->OnMouseDown = mausHandler(this, &TForm1::wiederholenMouseDown);
    wiederholen->OnMouseUp = mausHandler(this, &TForm1::wiederholenMouseUp);
    Timer2->OnTimer = [this] { Timer2Timer(); };
}
