#include "platform/bausteine/Schriften.h"

#include <QFont>

void schriftenEinrichten() {
    // "AriL" is no installed face anywhere; without this it falls back to a wider one.
    QFont::insertSubstitution(QStringLiteral("AriL"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}
