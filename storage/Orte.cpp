#include "storage/Orte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
QString mitDatei(const QString& ordner, const QString& name) {
    if (ordner.endsWith(u'/')) return ordner + name;
    return ordner + u'/' + name;
}

bool istOrdner(const QString& pfad) {
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}
} // namespace

QString dokuOrdner(const QString& dokumente, const QString& heim) {
    return istOrdner(dokumente) ? dokumente : heim;
}

QString oeffOrdner(const QString& oeffentlich, const QString& ersatz) {
    if (istOrdner(oeffentlich) &&
        ::access(QFile::encodeName(oeffentlich).constData(), W_OK | X_OK) == 0)
        return oeffentlich;
    QDir().mkpath(ersatz);
    return ersatz;
}

QString dokuPfad() {
    const QString ordner = dokuOrdner(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
    return mitDatei(ordner, QStringLiteral("zelvor_qmz.ini"));
}

QString oeffPfad() {
    // Our own name rather than the application's, so that the place does not depend on
    // whether and how the program names itself.
    const QString ersatz = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/zelvor");
    return mitDatei(oeffOrdner(QStringLiteral(ZELVOR_PUBLIC_DIR), ersatz),
                    QStringLiteral("zelvor_.blt"));
}
