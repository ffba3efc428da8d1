// Test entry for everything with widgets: one application on the offscreen platform.
#include "platform/bausteine/Schriften.h"
#include "support/Heim.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Before the application: it reads the platform and the folders when it starts.
    const TTestHeim heim(TTestHeim::Art::Fenster);
    if (!heim.gueltig()) {
        std::fputs("no temporary folder for the tests' home\n", stderr);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    schriftenEinrichten();
    return RUN_ALL_TESTS();
}
