#pragma once
// The program's entry: one copy only, the screen check, the windows, the event loop.
#include <QString>
#include <QStringList>
#include <functional>

class TAnwendung;

// Runs the program. vorDerSchleife, when given, sees the made windows before the main
// window is shown. oeffentlich is the folder all players share, the one the program was
// built with unless a test build names its own; helfer the program that records best times
// there, with its arguments, by default the one installed beside the program. The exit code.
int zelvorStarten(int argc, char** argv,
                  const std::function<void(TAnwendung&)>& vorDerSchleife = {},
                  const QString& oeffentlich = QStringLiteral(ZELVOR_PUBLIC_DIR),
                  const QStringList& helfer = {});
