#pragma once
// The faces the windows ask for by name, mapped onto the metric-compatible free faces.
// Must run before the first widget is created.
void schriftenEinrichten();
