/*
 * Formats the four compile-time version numbers and shortens the text, each function building on
 * the one before.
 */
#include "storage/Version.h"

QString versionsText(int Haupt, int Neben, int Ausgabe, int Build) {
    return QStringLiteral(" Version ") +
           QString::asprintf("%d.%d.%d.%d", Haupt, Neben, Ausgabe, Build);
}

QString Getver(const QString& /*FileName*/) {
    return versionsText(ZELVOR_VERSION_MAJOR, ZELVOR_VERSION_MINOR, ZELVOR_VERSION_PATCH,
                        ZELVOR_VERSION_TWEAK);
}

QString versiText(const QString& FileName) {
    return Getver(FileName).left(14);
}
