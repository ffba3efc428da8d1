#pragma once
// A player with an account of their own, for the tests of the built program that run it
// as somebody else: the test build copied where that account reaches it, a home that
// belongs to the account, and a starter that runs the program with that account's rights
// only (no group but nogroup). Needs root.
#include <QString>
#include <optional>

struct TSpielerKonto {
    QString name;
    QString heim;
    QString start; // the program for TFernspieler
};

// Below ordner, which becomes reachable for every account. Nothing when it fails.
std::optional<TSpielerKonto> kontoEinrichten(const QString& ordner, const QString& name,
                                             const QString& programm);
// Gives the home to the account, once the test has put its files there.
bool heimUebergeben(const TSpielerKonto& k);
