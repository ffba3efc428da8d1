// Test entry for everything with widgets: one application on the offscreen platform.
#include "platform/Schriften.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Run directly (not through ctest) the tests still get a screen large enough and
    // a home folder of their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELVOR_TEST_SCREEN);
    qputenv("HOME", ZELVOR_TEST_HOME);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    schriftenEinrichten();
    return RUN_ALL_TESTS();
}
