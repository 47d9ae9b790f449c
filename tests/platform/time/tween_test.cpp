// Tweens of a float: easing, completion on time, overlapping tweens, and quiet death with the target.
#include "time/tween.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "time/time.h"

namespace {

using engine::Ease;
using testsupport::EngineTest;

using Tweens = EngineTest;

// A one-second tween takes 60 frames, so frames 15 and 30 are a quarter and half of the way.
// InQuad at a quarter gives 0.25 * 0.25 = 0.0625, hence 10.625 between 10 and 20; OutQuad gives 1
// - 0.75 * 0.75 = 0.4375, hence 14.375.
TEST_F(Tweens, EasingCurvesAtTheirQuarterAndHalfWay) {
    struct Case {
        Ease ease;
        float quarter, half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        engine::GameObject& target = scene().createObject("Target");
        // Starts outside 10 to 20, so a setter that is not called cannot pass for a result.
        float value = -1;
        e.time().tween(target, 10, 20, 1.0f, c.ease, [&](float v) { value = v; });
        e.runFrames(15);
        EXPECT_NEAR(value, 10 + 10 * c.quarter, 1e-3);
        e.runFrames(15);
        EXPECT_NEAR(value, 10 + 10 * c.half, 1e-3);
        e.runFrames(30);
        // The last write must be the exact end value, with no rounding left over from the curve.
        EXPECT_EQ(value, 20);
    }
}

TEST_F(Tweens, EndsExactlyOnItsDurationAndCallsBackOnce) {
    engine::GameObject& target = scene().createObject("Target");
    float value = 0;
    int done = 0;
    e.time().tween(target, 0, 1, 1.0f, Ease::Linear, [&](float v) { value = v; }, [&] { ++done; });
    e.runFrames(59);
    EXPECT_LT(value, 1);
    EXPECT_EQ(done, 0);
    e.step();  // 60 frames: one second, as a one-second delayed call would fire
    EXPECT_EQ(value, 1);
    EXPECT_EQ(done, 1);
    e.runFrames(10);
    EXPECT_EQ(done, 1);
    // A finished tween is removed, not kept idle.
    EXPECT_EQ(e.time().activeTweens(), 0u);
}

TEST_F(Tweens, StandStillWhileTheTimeScaleIsZero) {
    engine::GameObject& target = scene().createObject("Target");
    float value = 0;
    e.time().tween(target, 0, 1, 0.5f, Ease::Linear, [&](float v) { value = v; });
    // Half of the 30 frames that 0.5 seconds take; the other half is played after the pause.
    e.runFrames(15);
    float paused = value;
    e.time().setTimeScale(0);
    e.runFrames(100);
    EXPECT_EQ(value, paused);
    e.time().setTimeScale(1);
    e.runFrames(15);
    EXPECT_EQ(value, 1);
}

TEST_F(Tweens, OverlappingTweensOnOneValueEachRunToTheirEnd) {
    engine::GameObject& target = scene().createObject("Target");
    float value = 0;
    int slowDone = 0, fastDone = 0;
    e.time().tween(target, 0, 10, 1.0f, Ease::Linear, [&](float v) { value = v; }, [&] { ++slowDone; });
    e.time().tween(target, 100, 200, 0.5f, Ease::Linear, [&](float v) { value = v; }, [&] { ++fastDone; });
    e.runFrames(15);
    // Both write in this frame: the slow tween 2.5, then the fast one 150. Tweens run in the order
    // they were started, and starting the second does not end the first.
    EXPECT_NEAR(value, 150, 1e-2);  // the later tween writes last
    e.runFrames(15);
    EXPECT_EQ(value, 200);
    EXPECT_EQ(fastDone, 1);
    e.step();
    // With the fast tween gone, the slow one shows again, at 10 * 31 / 60 in frame 31.
    EXPECT_NEAR(value, 31 / 6.0f, 1e-3);
    e.runFrames(29);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(slowDone, 1);
}

TEST_F(Tweens, KilledWithItsTargetOrByHandleItNeverCallsBack) {
    engine::GameObject& doomed = scene().createObject("Doomed");
    engine::GameObject& keeper = scene().createObject("Keeper");
    int sets = 0, done = 0;
    e.time().tween(doomed, 0, 1, 0.5f, Ease::Linear, [&](float) { ++sets; }, [&] { ++done; });
    engine::TweenHandle killed = e.time().tween(keeper, 0, 1, 0.5f, Ease::Linear, [&](float) { ++sets; }, [&] { ++done; });
    e.runFrames(10);
    // Two tweens, each setting once in each of 10 frames.
    EXPECT_EQ(sets, 20);
    scene().destroy(&doomed);
    e.time().killTween(killed);
    // The killed tween sets nothing more, while the one on the doomed target sets once in this
    // step, hence 21.
    e.step();
    EXPECT_EQ(sets, 21);  // the doomed target lives to the end of this frame
    e.runFrames(60);
    EXPECT_EQ(sets, 21);
    // Neither tween reached its end, and being cut short does not count as completion.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(e.time().activeTweens(), 0u);
}

}  // namespace
