#pragma once
// The version text the main window shows in its status line.
#include <QString>

// " Version " and the four parts "%d.%d.%d.%d".
QString versionsText(int Haupt, int Neben, int Ausgabe, int Build);
// The version of the program file. The program carries its version compiled in, so the
// answer is the same for every name.
QString Getver(const QString& FileName);
// What versi holds: the first 14 characters, " Version 1.6.7".
QString versiText(const QString& FileName);
