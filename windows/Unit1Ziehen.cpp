// Dragging: the grab that a press starts, for a piece or for the window itself.
#include "platform/Umgebung.h"
#include "windows/Unit1.h"

void TForm1::festlegen(QWidget* tco) {
    const QPoint p = umg.system->zeiger();
    diffw = p.x() - tco->x();
    diffs = p.y() - tco->y();
    isdown = true;
    if (tco != this) tco->move(tco->x(), tco->y() - 3);
}
