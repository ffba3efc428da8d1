#include "storage/Orte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {
bool istOrdner(const QString& pfad) {
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}
} // namespace

QString oeffOrdner(const QString& oeffentlich, const QString& ersatz) {
    // Creating and renaming files needs both write and search permission on the folder.
    if (istOrdner(oeffentlich) &&
        ::access(QFile::encodeName(oeffentlich).constData(), W_OK | X_OK) == 0 &&
        !QFileInfo::exists(mitDatei(oeffentlich, QString::fromLatin1(sperrName))))
        return oeffentlich;
    QDir().mkpath(ersatz);
    return ersatz;
}

QString mitDatei(const QString& ordner, const QString& name) {
    if (ordner.endsWith(u'/')) return ordner + name;
    return ordner + u'/' + name;
}

QString dokuPfad(const QString& dokumente) {
    return mitDatei(dokumente, QStringLiteral("zelvor_qmz.ini"));
}

QString oeffPfad(const QString& oeffentlich, const QString& eigeneDaten) {
    return mitDatei(oeffOrdner(oeffentlich, eigeneDaten), QString::fromLatin1(listenName));
}
