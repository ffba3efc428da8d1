#pragma once
// The program's entry: one copy only, the screen check, the windows, the event loop.
#include <functional>

class TAnwendung;

// Runs the program. vorDerSchleife, when given, sees the made windows before the main
// window is shown. The exit code.
int zelvorStarten(int argc, char** argv,
                  const std::function<void(TAnwendung&)>& vorDerSchleife = {});
