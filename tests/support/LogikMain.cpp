// Test entry for the window-free suites.
#include "support/Heim.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Lives until main returns, so it outlasts the last test; without its folder no test is run at
    // all.
    const TTestHeim heim(TTestHeim::Art::Logik);
    if (!heim.gueltig()) {
        std::fputs("no temporary folder for the tests' home\n", stderr);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
