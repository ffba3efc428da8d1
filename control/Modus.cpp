/*
 * Maps the mode flag to one of two fixed words.
 */
#include "control/Modus.h"

QString modusName(bool leichter) {
    return leichter ? QStringLiteral("leichter") : QStringLiteral("anstrengend");
}
