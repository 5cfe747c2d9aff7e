/*
 * Runs three frames with a default driver, then draws once.
 */
#include <gtest/gtest.h>

#include "support/driver.h"

namespace vorlis {
TEST(Engine, RunsAndDraws) {
    Driver driver;
    driver.RunFrames(3);
    driver.Draw();
}
}  // namespace vorlis
