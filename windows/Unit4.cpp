#include "windows/Unit4.h"

#include "control/Modus.h"
#include "controls/Radio.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/dienste/Umgebung.h"
#include "platform/dienste/Zeit.h"
#include "storage/Bestzeiten.h"
#include "storage/BestzeitenDienst.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4Form.h"

namespace {
const QString nbsp = QStringLiteral("\u00a0");
const QString titel = QStringLiteral("Schnellste Spieler");
const QString kopf = QStringLiteral("Level  Dauer      Zeitpunkt      Spieler");
} // namespace

TForm4::TForm4(TUmgebung& umgebung, TFenster& fenster, TBestzeitenDienst& dienst)
    : TNebenfenster(umgebung, fenster, form4Tabelle()), bestzeiten(dienst), BL(dienst.BL) {
    FormCreate();
}

QString TForm4::WUserName() const {
    return umg.system->anmeldename();
}

// The list is loaded already; the controls come when the window is first needed
// (kontrollenAnlegen).
void TForm4::FormCreate() {
    setFixedSize(form4Breite, form4Hoehe);
    setCursor(cursorNr(99));
}

void TForm4::kontrollenAnlegen() {
    Form2->makehig(hig, clNavy, QStringLiteral("HIG"));
    Label2->setColor(clNavy);
    aus->move(width() - aus->width() - (Label2->height() - aus->height()) / 2,
              (Label2->height() - aus->height()) / 2);
    const int titel = Label2->height();
    Panel1->setGeometry(25, titel + 25, width() - 50, height() - titel - 50);
    Panel1->SetEnabled(false);
    // Should the face be missing, a fixed-pitch stand-in still keeps the columns.
    QFont f = RichEdit1->font();
    f.setStyleHint(QFont::TypeWriter);
    RichEdit1->setFont(f);
    Label1->move(Label1->x(), (titel - Label1->height()) / 2);
}

// The caption tells the time of the level just won, and only between two levels of a game:
// not while a level is timed, not before or after a game, not after a lost level.
void TForm4::FormShow() {
    Form3->mitte(this);
    const TSpiel& spiel = Form1->spiel();
    if (spiel.lauf() && spiel.tdtm() != 0 && !Form1->ispause() && ak < Bestzeiten::verloren) {
        Label1->setCaption(QStringLiteral("Level ") + QString::number(spiel.level() - 1) +
                           QStringLiteral(" - ") + langeZeit(spiel.tdtm()));
        Label1->move((width() - Label1->width()) / 2, Label1->y());
    } else {
        Label1->setCaption(QString());
    }
    schrift();
}

void TForm4::schrift() {
    const bool leicht = Form1->Radio4->Checked();
    const QString modus = QStringLiteral("(Modus: ") + modusName(leicht) + QStringLiteral(")");
    RichEdit1->Clear();
    for (const QString& z : {nbsp, titel, modus, nbsp, nbsp, kopf, nbsp}) RichEdit1->LinesAdd(z);
    for (int i = 1; i <= 10; ++i) {
        const int platz = leicht ? i - 1 : i + 9;
        RichEdit1->LinesAdd(QStringLiteral(" ") + (i < 10 ? QStringLiteral(" ") : QString()) +
                            QString::number(i) + QStringLiteral("  ") + BL.value(platz));
    }
    // Positions 4 and 21 lie in the title and in the mode line.
    for (int p : {4, 21}) {
        RichEdit1->setSelection(p, 0);
        RichEdit1->setParagraphCentered(true);
    }
    const int p1 = highlight(RichEdit1, titel, clNavy, 14, 0, 0, QFont::Bold, false, true);
    highlight(RichEdit1, modus, clGray, 10, p1, 0, QFont::Normal, false, true);
    const int p2 = highlight(RichEdit1, kopf, violett, 12, 0, 0, QFont::Normal, true, true);
    // The spacer lines shrink to thin gaps.
    highlight(RichEdit1, nbsp, violett, 3, 0, 0, QFont::Normal, false, false);
    // An entry of the other mode is not in the box: nothing is found, nothing marked.
    if (ak >= 0 && ak < Bestzeiten::verloren && ak < BL.size())
        highlight(RichEdit1, BL[ak], clRed, 12, p2, 4, QFont::Normal, false, true);
}

int TForm4::highlight(TRichEdit* RE, const QString& txt, TColor farbe, int fsize, int start,
                      int offs, QFont::Weight gewicht, bool kursiv, bool mal) {
    for (;;) {
        const int p = RE->FindText(txt, start);
        if (p < 0) break;
        RE->setSelection(p - offs, int(txt.size()) + offs);
        start = RE->SelStart() + RE->SelLength();
        RE->setSelAttributes(farbe, fsize, gewicht, kursiv);
        if (mal) break;
    }
    // Nothing found: the end of whatever the box had selected.
    const int ende = RE->SelStart() + RE->SelLength();
    RE->setSelection(RE->SelStart(), 0);
    return ende;
}

void TForm4::FormKeyUp(int Key) {
    if (Key != 27) return;
    Form1->nachbest();
    Close();
}

void TForm4::ausGedrueckt() {
    Form1->sound(QStringLiteral("tst"));
}

void TForm4::ausLosgelassen() {
    Form1->nachbest();
}
