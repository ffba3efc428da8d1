#pragma once
// Where the two files live.
#include <QString>

// The settings file's folder: the documents folder where it exists, else the home folder.
QString dokuOrdner(const QString& dokumente, const QString& heim);
// The best-times list's folder: the folder shared by all players where it exists and we
// may write there, else our own data folder (created), so that no player loses times.
QString oeffOrdner(const QString& oeffentlich, const QString& ersatz);

// Full paths as the windows keep them in doku and oeff.
QString dokuPfad();
QString oeffPfad();
