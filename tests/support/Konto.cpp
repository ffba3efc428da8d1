/*
 * Gives each account a folder of its own below ordner: a copy of the program, a home, and a shell
 * starter that drops root's rights through setpriv before the copy runs.
 */
#include "support/Konto.h"

#include "support/Ausfuehren.h"

#include <QDir>
#include <QFile>

std::optional<TSpielerKonto> kontoEinrichten(const QString& ordner, const QString& name,
                                             const QString& programm) {
    const QString wo = ordner + u'/' + name;
    TSpielerKonto k{name, wo + QStringLiteral("/heim"), wo + QStringLiteral("/start")};
    // The group gets no rights at all; everybody else may read and enter, but not write.
    const auto offen =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QString kopie = wo + QStringLiteral("/zelvor_pruefling");
    // mkpath comes first because it also makes wo, whose rights are set next. The copy fails if
    // one is already there, so a name works once per ordner.
    if (!QDir().mkpath(k.heim + QStringLiteral("/.laufzeit")) ||
        !QFile::setPermissions(ordner, offen) || !QFile::setPermissions(wo, offen) ||
        !QFile::copy(programm, kopie))
        return std::nullopt;
    QFile s(k.start);
    if (!s.open(QIODevice::WriteOnly)) return std::nullopt;
    // With exec the shell is replaced, so the started process becomes the program itself.
    s.write("#!/bin/sh\nexec setpriv --reuid='" + name.toLocal8Bit() +
            "' --regid=nogroup --clear-groups '" + QFile::encodeName(kopie) + "'\n");
    s.close();
    if (!s.setPermissions(offen)) return std::nullopt;
    return k;
}

bool heimUebergeben(const TSpielerKonto& k) {
    return ausfuehren(QStringLiteral("chown"), {"-R", k.name, k.heim}).code == 0;
}
