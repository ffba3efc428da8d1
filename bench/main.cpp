// Benchmarks that need windows run on the offscreen platform.
#include "platform/bausteine/Schriften.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed; a non-empty value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    schriftenEinrichten();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so any argument still left ends the run with 1
    // before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
