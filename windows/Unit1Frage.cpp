// The question before a running game is ended or abandoned.
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/dienste/Timer.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

bool TForm1::abbrechen(bool b) {
    Timer2->setInterval(0);
    Form2->OK->show();
    Form2->nein->show();
    Form3->mitte(Form2);
    teil(b);
    holen(Form2);
    alles->hide();
    start->show();
    wiederholen->setVisible(Radio4->Checked());
    if (Form2->mresult != 0) {
        L2();
        return false;
    }
    nachpause();
    return true;
}

// Crimson asks whether to end the program, navy whether to abandon the game: the dialog
// tells its two questions apart by that colour alone.
void TForm1::teil(bool au) {
    f2l2(au ? karmin : clNavy);
    const QString w = au ? QStringLiteral("beendet") : QStringLiteral("abgebrochen");
    Form2->OK->setfarbe(au ? karmin : hellblau);
    if (au) Form2->vonaus = true;
    Form2->nein->setfarbe(Form2->OK->Colour());
    TLabel* l = Form2->Label1;
    l->setCaption(QStringLiteral("Soll das laufende Spiel wirklich\r") + w +
                  QStringLiteral(" werden?"));
    l->move((Form2->width() - l->width()) / 2, l->y());
}

void TForm1::f2l2(TColor c) {
    Form2->Label2->setColor(c);
    Form2->makehig(Form2->hig, c, QStringLiteral("HIG"));
}
