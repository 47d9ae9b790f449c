/*
 * Steps a default-constructed engine once and expects its frame counter to read one.
 */
#include <gtest/gtest.h>
#include "engine.h"
TEST(Smoke, EngineSteps) { engine::Engine e; e.step(); EXPECT_EQ(e.frame(), 1u); }
