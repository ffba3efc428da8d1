#pragma once
// The faces the windows ask for by name, mapped onto the metric-compatible free faces.
#include <QString>

// Must run before the first widget is created.
void schriftenEinrichten();

// The installed face that a window's font name stands for ("Arial", "AriL": "Liberation
// Sans"; "Courier New": "Liberation Mono"; any other name as it is). Fonts are asked for by
// it: for a name that is no installed family the font database first sorts every face by
// its likeness to that name, to fall back on, once for each such name; for the face itself
// it looks for fallbacks only when a character is missing.
QString schriftGesicht(const QString& name);
