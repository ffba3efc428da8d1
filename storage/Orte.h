#pragma once
// Where the two files live.
#include <QString>

// The best-times list's folder: the folder shared by all players where it exists and we
// may write there, else our own data folder (created), so that no player loses times.
QString oeffOrdner(const QString& oeffentlich, const QString& ersatz);

// A file name in a folder, with one path delimiter between them.
QString mitDatei(const QString& ordner, const QString& name);

// Full paths as the windows keep them in doku and oeff: the settings file in the documents
// folder, the list in the shared folder or in its stand-in.
QString dokuPfad(const QString& dokumente);
QString oeffPfad(const QString& oeffentlich, const QString& eigeneDaten);
