#pragma once
// The player's name for the best-times list: the login name.
#include <QString>
#include <sys/types.h>

// The login name of uid, "Unbekannt" when the system has none.
QString anmeldeName(uid_t uid);
// The login name of the user this program runs as.
QString WUserName();
