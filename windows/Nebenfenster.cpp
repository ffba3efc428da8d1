/*
 * Builds a secondary window's controls from its table when they are first needed, and handles
 * dragging and closing. Showing the window and reaching for a control member both lead to
 * bauenJetzt, which fills the members, attaches the mouse handlers, fits the ground and title
 * strip, and then runs kontrollenAnlegen.
 */
#include "windows/Nebenfenster.h"

#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Ziehen.h"
#include "windows/Unit2.h"

TNebenfenster::TNebenfenster(TUmgebung& umgebung, TFenster& fenster,
                             std::span<const TKontrolle> tabelle)
    : TForm(umgebung), TFensterBezug(fenster), FTabelle(tabelle) {
    setWindowTitle(QStringLiteral("Zelvor"));
}

// Marked made first: the steps below reach for the controls themselves.
void TNebenfenster::bauenJetzt() {
    // Set any later, Label2-> below would go through get and aufbauen back into this method
    // without end.
    FGebaut = true;
    bauen(*this, FTabelle);
    Label2->OnMouseDown = mausHandler(this, &TNebenfenster::Label2MouseDown);
    aus->OnMouseDown = mausHandler(this, &TNebenfenster::ausMouseDown);
    aus->OnMouseUp = mausHandler(this, &TNebenfenster::ausMouseUp);
    // The ground takes the window's size as it is now; nothing here follows a later resize.
    hig->Picture.neu(width(), height(), qRgb(0, 0, 0));
    hig->move(0, 0);
    hig->geaendert();
    Label2->setGeometry(0, 0, width(), Label2->height());
    kontrollenAnlegen();
}

void TNebenfenster::setVisible(bool visible) {
    if (visible) aufbauen();
    TForm::setVisible(visible);
}

void TNebenfenster::Label2MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                    int) {
    if (Button == Qt::LeftButton) fensterZiehen(*this, *Label2);
}

void TNebenfenster::ausMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    aus->move(aus->x() + 1, aus->y() + 1);
    ausGedrueckt();
}

// The message dialog's own picture comes back without the wait of the others (hoch).
void TNebenfenster::ausMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Form2->hoch(aus);
    ausLosgelassen();
    Close();
}
