/*
 * Looks up login names in the system's user database, with a buffer that grows until the entry
 * fits.
 */
#include "platform/dienste/Benutzer.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

QString anmeldeName(uid_t uid) {
    long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where it knows no limit.
    if (groesse <= 0) groesse = 1024;
    std::vector<char> puffer(static_cast<std::size_t>(groesse));
    passwd eintrag{};
    passwd* ergebnis = nullptr;
    int fehler = 0;
    // Some directories need more room than sysconf admits.
    while ((fehler = ::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &ergebnis)) ==
               ERANGE &&
           puffer.size() < (1u << 20))
        puffer.resize(puffer.size() * 2);
    // An unknown uid is no error: the call returns 0 with a null result.
    if (fehler != 0 || ergebnis == nullptr || ergebnis->pw_name == nullptr ||
        ergebnis->pw_name[0] == '\0')
        return QStringLiteral("Unbekannt");
    // pw_name points into puffer, so the name is copied out before the buffer goes.
    return QString::fromLocal8Bit(ergebnis->pw_name);
}

QString WUserName() {
    return anmeldeName(::geteuid());
}
