// The flag meter and the caption queue the wave controller writes to.
#include "hud/decreasing_slider.h"

#include <gtest/gtest.h>

#include "core/game_object.h"
#include "core/registry.h"
#include "hud/caption.h"
#include "support/engine_test.h"
#include "ui/slider.h"

namespace {

using FlagMeter = testsupport::EngineTest;

TEST_F(FlagMeter, StartsFullAndOnlyEverFallsTowardsItsTargetAtATenthPerSecond) {
    e.registry().add<game::DecreasingSlider>("DecreasingSlider");
    engine::GameObject& o = scene().createObject("FlagMeter-Slider");
    auto* slider = o.addComponent<engine::Slider>();
    auto* meter = o.addComponent<game::DecreasingSlider>();
    e.runFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);

    // At a tenth per second the meter goes from 1 to 0.9 in the first second.
    meter->setValue(0.5f);
    e.runSeconds(1);
    EXPECT_NEAR(slider->value(), 0.9f, 0.01f);
    // The remaining 0.4 takes four seconds. Ten would carry the meter below zero if it did not
    // stop at 0.5.
    e.runSeconds(10);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "it stops at the target";

    // The target is written directly here, not through setValue, so the rule against rising has to
    // hold in the meter's own update.
    meter->targetValue = 1;  // a boss arriving
    e.runSeconds(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "a target above the value leaves it where it is";
}

TEST_F(FlagMeter, WaveCaptionsQueueUpInOrder) {
    engine::GameObject& o = scene().createObject("Caption");
    auto* caption = o.addComponent<game::Caption>();
    caption->showWave();
    caption->showFinalWave();
    // No frame runs between the two calls, so the queue still holds what they added. The size is
    // asserted first because the lines below index into it.
    ASSERT_EQ(caption->captionQueue.size(), 3u);
    EXPECT_EQ(caption->captionQueue[0].caption, "HugeWave");
    EXPECT_EQ(caption->captionQueue[1].caption, "HugeWave");
    EXPECT_EQ(caption->captionQueue[2].caption, "FinalWave");
    EXPECT_FLOAT_EQ(caption->captionQueue[2].showTime, 3);
}

}  // namespace
