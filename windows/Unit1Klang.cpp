// The sound switch in the title strip.
#include "platform/bausteine/Image.h"
#include "platform/dienste/Umgebung.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

// Gates and plays sounds by resource name, logging each request it carries out in zeitleiste
// first. Mode 0 plays synchronously.
void TForm1::sound(const QString& name, int mode, bool doch) {
    using TArt = TZeitEintrag::TArt;
    // An empty name stops playback before the switch is looked at, so it works with sound off too.
    if (name.isEmpty()) {
        umg.zeitleiste.eintragen({TArt::klangStopp, 0, {}});
        umg.klang->stoppen();
        return;
    }
    // doch overrides the switch, but not a hidden window.
    if (!(ton || doch) || !isVisible()) return;
    const QString n = name.toLower();
    umg.zeitleiste.eintragen({mode == 0 ? TArt::klangSynchron : TArt::klang, 0, n});
    umg.klang->spielen(n, mode == 0);
}

void TForm1::tonbild() {
    laut->Picture.LoadFromResourceName(ton ? QStringLiteral("ton") : QStringLiteral("no"));
    laut->geaendert();
}

void TForm1::lautMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    ton = !ton;
    tonbild();
    Form2->hoch(laut);
}
