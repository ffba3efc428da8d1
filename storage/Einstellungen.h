#pragma once
// The settings file "zelvor_qmz.ini": the options panel's choices, seven scrambled lines.
#include <QString>
#include <QStringList>
#include <optional>

// The panel's choices line by line, as plain values. What a file did not have stays empty,
// and reading it changes nothing on the panel.
struct TEinstellungen {
    std::optional<bool> einfarbig{}; // line 1: "6" single-coloured pieces, "7" multicoloured
    std::optional<int> seite{};      // line 2: "1", "2", "3" for a board of 8, 9, 10 cells
    std::optional<QString> nummer{}; // line 3: the game number, or "Zufall" for random mode
    std::optional<bool> ton{};       // line 4: "1" sound on
    std::optional<bool> leichter{};  // line 5: "4" the easier mode, "5" the demanding one
    std::optional<QString> emerk{};  // line 6: the game number random mode has put aside
    std::optional<bool> zehn{};      // line 7: "1" ten levels, else five

    bool zufall() const { return nummer == QStringLiteral("Zufall"); }
    bool operator==(const TEinstellungen&) const = default;
};

namespace Einstellungen {
// The first five characters when they are digits only, else "99999".
QString spielNummer(const QString& zeile);

// Plain (unscrambled) lines, as many as there are, each with its fallback; random mode
// puts "99999" aside until line 6 says otherwise.
TEinstellungen ausZeilen(const QStringList& zeilen);
// The seven plain lines; a choice left empty is written as its fallback.
QStringList zeilen(const TEinstellungen& e);

// Reads the file at doku, its first seven lines, also from a file of any size; a missing,
// unreadable or empty file gives nothing.
TEinstellungen lesen(const QString& doku);
// Writes the file at doku. False when it could not be written: the settings of this run
// are then lost, the old file stays.
[[nodiscard]] bool schreiben(const QString& doku, const TEinstellungen& e);
} // namespace Einstellungen
