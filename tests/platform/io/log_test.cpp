// Log capture: tests read what the engine reported while a Capture lived.
#include "io/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(LogCapture, SeesEachLineWithItsLevelWhileItLives) {
    engine::log::info("before {}", 0);
    std::vector<std::string> inner;
    {
        engine::log::Capture outer;
        engine::log::error("file {}:{} broke", "a.json", 3);
        {
            engine::log::Capture nested;
            engine::log::warn("odd value {}", 1.5);
            inner = nested.lines();
        }
        engine::log::info("after the nested capture");
        EXPECT_THAT(outer.lines(), ElementsAre("error: file a.json:3 broke", "warning: odd value 1.5",
                                               "info: after the nested capture"));
        EXPECT_TRUE(outer.contains("a.json:3"));
        EXPECT_FALSE(outer.contains("before"));
    }
    EXPECT_THAT(inner, ElementsAre("warning: odd value 1.5"));
    engine::log::error("after every capture");  // no capture left to receive it, and nothing breaks
}

}  // namespace
