#pragma once
// The two modes by the names the player reads on the options panel.
#include <QString>

// "leichter" for the easier mode, "anstrengend" for the demanding one.
QString modusName(bool leichter);
