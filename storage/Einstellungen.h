#pragma once
// The settings file "zelvor_qmz.ini": the options panel's choices, seven scrambled lines.
#include <QString>
#include <QStringList>

// What the settings touch on the main window. The window answers with its own controls.
class TEinstellungsZiel {
public:
    virtual ~TEinstellungsZiel() = default;

    // The option with this control name ("Radio" and a digit): setcheck on it, and
    // whether it is selected.
    virtual void setcheck(const QString& radio, bool wert) = 0;
    virtual bool istGewaehlt(const QString& radio) const = 0;

    virtual QString Edit1Text() const = 0;
    virtual void setEdit1Text(const QString& text) = 0;
    // Random mode as the file stores it: Edit1 disabled, Label4 hidden, fbz showing "FZUE".
    virtual void zufallZeigen() = 0;
    virtual void setOben(bool oben) = 0;
    // Seed the game's generator from the clock.
    virtual void zufallSaeen() = 0;

    virtual bool ton() const = 0;
    virtual void setTon(bool ton) = 0;
    virtual QString emerk() const = 0;
    virtual void setEmerk(const QString& emerk) = 0;
};

namespace Einstellungen {
// The first five characters when they are digits only, else "99999".
QString spielNummer(const QString& zeile);

// Applies plain (unscrambled) lines, as many as there are, in the file's order.
void anwenden(const QStringList& zeilen, TEinstellungsZiel& ziel);
// The seven plain lines; an empty game-number box is set to "0" first.
QStringList zeilen(TEinstellungsZiel& ziel);

// Reads the file at doku and applies its first seven lines, also from a file of any size;
// a missing, unreadable or empty file changes nothing.
void lesen(const QString& doku, TEinstellungsZiel& ziel);
// Writes the file at doku. False when it could not be written: the settings of this run
// are then lost, the old file stays.
[[nodiscard]] bool schreiben(const QString& doku, TEinstellungsZiel& ziel);
} // namespace Einstellungen
