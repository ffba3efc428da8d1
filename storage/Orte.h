#pragma once
// Where the two files live.
#include <QString>

// The shared folder's files: the list, the spare that the helper writes the next list into
// and swaps with it, and the lock the helpers take turns by.
constexpr const char* listenName = "zelvor_.blt";
constexpr const char* ersatzName = "zelvor_.neu";
constexpr const char* sperrName = "zelvor_.sperre";

// The best-times list's folder without the helper: the folder shared by all players where
// it exists and we may write there, else our own data folder (created), so that no player
// loses times. A folder set up for the helper is the helper's alone: a list written there
// directly would be ours, no longer the one the helper swaps.
QString oeffOrdner(const QString& oeffentlich, const QString& ersatz);

// A file name in a folder, with one path delimiter between them.
QString mitDatei(const QString& ordner, const QString& name);

// Full paths as the windows keep them in doku and oeff: the settings file in the documents
// folder, the list in the shared folder or in its stand-in.
QString dokuPfad(const QString& dokumente);
QString oeffPfad(const QString& oeffentlich, const QString& eigeneDaten);
