// The sun counter on "Sun Text": the starting sun read from its text, spending and adding.
#include "cards/sun_number.h"

#include <gtest/gtest.h>

#include "io/log.h"
#include "support/game_harness.h"
#include "ui/text.h"

namespace {

using game::SunNumber;

TEST(SunNumber, SpendsOnlyWhatItHasAndShowsEveryChange) {
    testsupport::GameHarness g;
    ASSERT_TRUE(g.startLevel(0));
    auto& sun = g.component<SunNumber>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text");
    auto& text = g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text");
    // The amounts below are built on this value: 301 is one too many, and 300 is exactly all of
    // it, which may be spent.
    ASSERT_EQ(g.session().nowSun, 300);

    sun.subSun(301);
    EXPECT_EQ(g.session().nowSun, 300) << "too little sun: nothing is spent";
    EXPECT_EQ(text.text, "300");
    sun.subSun(300);
    EXPECT_EQ(g.session().nowSun, 0);
    EXPECT_EQ(text.text, "0");
    sun.addSun(25);
    // The quiet add still changes the sum and the text, so 25 and 50 show as 75.
    sun.addSun(50, false);
    EXPECT_EQ(g.session().nowSun, 75);
    EXPECT_EQ(text.text, "75");
}

TEST(SunNumber, AStartingTextThatIsNoNumberStartsAtZero) {
    testsupport::GameHarness g;
    for (const char* bad : {"", "12a", "sun"}) {
        SCOPED_TRACE(bad);
        g.session().level = 3;
        g.engine().loadSceneNow("GameScene");
        // Replaced after the scene has loaded but before its first frame, because the counter
        // reads its starting sun from the text during that frame.
        g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").setText(bad);
        // A value that is neither zero nor the usual start, so the 0 below must have been written
        // by the counter.
        g.session().nowSun = 99;
        engine::log::Capture logs;
        g.frames(1);
        EXPECT_EQ(g.session().nowSun, 0);
        EXPECT_TRUE(logs.contains("is not a number of sun"));
    }
}

}  // namespace
