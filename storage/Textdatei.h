#pragma once
// Small text files of lines, read and written so that a bad or hostile file can do no
// harm: regular files only, a size limit, and a write that either replaces the old file
// whole or leaves it as it was.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

enum class TOrdnerArt {
    // The player's own folder: a symbolic link is followed, as the player set it up.
    eigen,
    // A folder other users can write to: a symbolic link is never followed, the file is
    // left readable for everybody.
    geteilt,
};

// Our files hold a few hundred bytes; anything larger is not ours.
constexpr qint64 textGrenze = 8 * 1024;

// Lines end at CR LF, a lone CR or a lone LF; a last line without one still counts.
QStringList zeilenTeilen(QStringView text);

// UTF-8 behind a byte-order mark, Windows-1252 otherwise.
QString textAusBytes(QByteArrayView bytes);
// Every line followed by CR LF; Windows-1252 where every character fits, otherwise UTF-8
// with a byte-order mark, so that any text comes back unchanged.
QByteArray textAlsBytes(const QStringList& zeilen);

// Empty when the file is missing, not a regular file, too large or unreadable.
std::optional<QByteArray> dateiLesen(const QString& pfad, TOrdnerArt art);
std::optional<QStringList> zeilenLesen(const QString& pfad, TOrdnerArt art);
// The first anzahl lines of a file of any size, each cut to its first laenge bytes. The
// file is read piece by piece and only as far as those lines go, so neither a long line
// nor a long file is held in memory; what lies beyond the first 64 MiB counts as the file's
// end. Empty when the file is missing, not a regular file or unreadable.
std::optional<QStringList> ersteZeilen(const QString& pfad, TOrdnerArt art, qsizetype anzahl,
                                       qsizetype laenge);

// Writes a temporary file beside the old one and renames it over it. False when anything
// failed; the old file is then untouched and no temporary file is left.
[[nodiscard]] bool dateiSchreiben(const QString& pfad, QByteArrayView inhalt, TOrdnerArt art);
[[nodiscard]] bool zeilenSchreiben(const QString& pfad, const QStringList& zeilen, TOrdnerArt art);

// Is this the name of a temporary file that dateiSchreiben makes for the file name?
bool istRestName(QStringView eintrag, QStringView name);
// Removes the temporary files for name that a write cut short left in the folder. Only for
// a folder nobody else writes to: there, no other write can be under way.
void resteEntfernen(const QString& ordner, const QString& name);
