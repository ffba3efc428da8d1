#include "game/Gitter.h"

#include <gtest/gtest.h>

TEST(Gitter, neuesGitterIstLeer) {
    const gtt g = neuesGitter(9);
    ASSERT_EQ(g.size(), 9u);
    for (const auto& spalte : g) {
        ASSERT_EQ(spalte.size(), 9u);
        for (auto z : spalte) EXPECT_EQ(z, zelleLeer);
    }
}
