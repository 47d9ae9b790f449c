// Time: the scaled game clock, the real clock, and delayed and repeating calls by method name.
#include "time/time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/log.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using engine::Engine;
using testsupport::EngineTest;
using testsupport::HookRecorder;
using testsupport::hookLog;

using Clock = EngineTest;

// A step adds the fixed step times the scale to game time and the plain fixed step to real time,
// so a scale of 0.5 halves deltaTime and leaves unscaledDeltaTime alone.
TEST_F(Clock, FrameTimeIsTheFixedStepTimesTheTimeScale) {
    e.step();
    EXPECT_FLOAT_EQ(e.time().deltaTime(), Engine::kFixedStep);
    e.time().setTimeScale(0.5f);
    e.step();
    EXPECT_FLOAT_EQ(e.time().deltaTime(), Engine::kFixedStep * 0.5f);
    EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), Engine::kFixedStep);

    double gameBefore = e.time().time();
    double realBefore = e.time().realTime();
    // At scale zero 60 frames add nothing to game time but one second to real time, so a step is
    // 1/60 s. The frame numbers expected in the tests below rest on that.
    e.time().setTimeScale(0);
    e.runFrames(60);
    EXPECT_EQ(e.time().deltaTime(), 0);
    EXPECT_EQ(e.time().time(), gameBefore);
    EXPECT_NEAR(e.time().realTime() - realBefore, 1.0, 1e-5);

    e.time().setTimeScale(-2);
    EXPECT_EQ(e.time().timeScale(), 0);
    // Paused frames are counted too: two single steps plus the 60 at scale zero.
    EXPECT_EQ(e.time().frameCount(), 62u);
}

using DelayedCalls = EngineTest;

// A delay of 0.5 s is 30 frames of game time. Ten pass before the pause and 19 after it, one short
// of due; the next step is game frame 30 but engine frame 10 + 200 + 20 = 230, which is the number
// the log holds.
TEST_F(DelayedCalls, FireOnGameTimeAndStandStillWhileTheTimeScaleIsZero) {
    HookRecorder& r = recorded("Caller");
    r.invoke("mark", 0.5f);
    e.runFrames(10);
    e.time().setTimeScale(0);
    e.runFrames(200);
    EXPECT_EQ(hookLog().count("Caller.mark"), 0);
    e.time().setTimeScale(1);
    e.runFrames(19);
    EXPECT_EQ(hookLog().count("Caller.mark"), 0);
    e.step();
    EXPECT_THAT(hookLog().framesOf("Caller.mark"), ElementsAre(230));
    EXPECT_FALSE(r.isInvoking("mark"));
}

// The first call is due at game frame 30 and the next ones 15 frames apart. The pause starts at
// frame 40 and lasts 100, so game frames 45 and 60 are engine frames 145 and 160: the wait already
// begun is resumed, not restarted.
TEST_F(DelayedCalls, RepeatingCallsKeepTheirRateAcrossAPause) {
    HookRecorder& r = recorded("Ticker");
    r.invokeRepeating("mark", 0.5f, 0.25f);
    e.runFrames(40);
    e.time().setTimeScale(0);
    e.runFrames(100);
    e.time().setTimeScale(1);
    e.runFrames(20);  // 60 frames of game time in all
    EXPECT_THAT(hookLog().framesOf("Ticker.mark"), ElementsAre(30, 145, 160));
    EXPECT_TRUE(r.isInvoking("mark"));
}

TEST_F(DelayedCalls, SeveralCallsOfOneNameCoexistAndAreCancelledTogether) {
    HookRecorder& r = recorded("Caller");
    r.invoke("mark", 0.1f);
    r.invoke("mark", 0.2f);
    // First due at 0.3 s, this call is still waiting after 0.25 s, so the count is 2 while
    // isInvoking stays true.
    r.invokeRepeating("mark", 0.3f, 0.3f);
    e.runSeconds(0.25);
    EXPECT_EQ(hookLog().count("Caller.mark"), 2);
    EXPECT_TRUE(r.isInvoking("mark"));
    r.cancelInvoke("other");
    EXPECT_TRUE(r.isInvoking("mark"));
    r.cancelInvoke("mark");
    EXPECT_FALSE(r.isInvoking("mark"));
    e.runSeconds(1);
    EXPECT_EQ(hookLog().count("Caller.mark"), 2);

    r.invoke("mark", 0.1f);
    r.invokeRepeating("mark", 0.1f, 0.1f);
    // Without a name the cancel takes the one-shot and the repeating call alike, so the count
    // keeps its earlier value of 2.
    r.cancelInvoke();
    e.runSeconds(1);
    EXPECT_EQ(hookLog().count("Caller.mark"), 2);
}

TEST_F(DelayedCalls, TimesLeftListThePendingCallsOfThatNameSoonestFirst) {
    HookRecorder& r = recorded("Caller");
    EXPECT_TRUE(e.time().invokeTimesLeft(r, "mark").empty());
    // The later call is scheduled first, so a list in scheduling order would fail the checks
    // below.
    r.invoke("mark", 2.0f);
    r.invokeRepeating("mark", 0.5f, 1.0f);
    std::vector<double> left = e.time().invokeTimesLeft(r, "mark");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0], 0.5, 1e-6);
    EXPECT_NEAR(left[1], 2.0, 1e-6);
    // The repeating call has fired at 0.5 s and is due again at 1.5 s, 0.75 s away; the single one
    // has 2.0 - 0.75 = 1.25 s left. A repeating call is listed once, by its next firing.
    e.runSeconds(0.75);
    left = e.time().invokeTimesLeft(r, "mark");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0], 0.75, 1e-4) << "the repeating call's next one";
    EXPECT_NEAR(left[1], 1.25, 1e-4);
    EXPECT_TRUE(e.time().invokeTimesLeft(r, "other").empty());
    r.cancelInvoke("mark");
    EXPECT_TRUE(e.time().invokeTimesLeft(r, "mark").empty());
}

TEST_F(DelayedCalls, StillFireOnADeactivatedObject) {
    HookRecorder& r = recorded("Sleeper");
    r.invoke("mark", 0.2f);
    r.gameObject().setActive(false);
    e.runSeconds(0.5);
    EXPECT_EQ(hookLog().count("Sleeper.mark"), 1);
}

TEST_F(DelayedCalls, RunInDueTimeOrderWithTiesInSchedulingOrder) {
    HookRecorder& a = recorded("A");
    HookRecorder& b = recorded("B");
    HookRecorder& c = recorded("C");
    std::vector<std::string> order;
    // Scheduled first but due last, at 0.012 s of a step of about 0.0167 s. Callbacks and calls by
    // name therefore share one order by due time; A and C tie at 0.01 s and keep the order they
    // were scheduled in.
    e.time().after(c.gameObject(), 0.012f, [&] { order.push_back("after"); });
    a.invoke("mark", 0.01f);
    b.invoke("mark", 0.005f);
    c.invoke("mark", 0.01f);
    hookLog().reaction = [&](HookRecorder& r, std::string_view hook) {
        if (hook == "mark") order.push_back(r.currentLabel());
    };
    e.step();  // every one of them is due within the first frame
    EXPECT_THAT(order, ElementsAre("B", "A", "C", "after"));
}

TEST_F(DelayedCalls, CallScheduledByADueCallWaitsForTheNextFrame) {
    HookRecorder& r = recorded("Again");
    hookLog().reaction = [&](HookRecorder& rec, std::string_view hook) {
        // The calls in frames 1 and 2 schedule another with no delay. Were it run in the same
        // frame, a frame number would repeat in the log; the call in frame 3 schedules nothing, so
        // the fourth frame adds no entry.
        if (hook == "mark" && e.frame() < 3) rec.invoke("mark", 0);
    };
    r.invoke("mark", 0);
    e.runFrames(4);
    EXPECT_THAT(hookLog().framesOf("Again.mark"), ElementsAre(1, 2, 3));
}

TEST_F(DelayedCalls, UnknownMethodIsReportedAndNothingIsCalled) {
    HookRecorder& r = recorded("Caller");
    // The capture covers both the scheduling and the moment the call falls due, so the report may
    // come at either.
    engine::log::Capture log;
    r.invoke("vanish", 0.1f);
    e.runSeconds(0.5);
    EXPECT_TRUE(log.contains("vanish"));
    EXPECT_THAT(hookLog().withoutTicks(), ElementsAre("Caller.awake", "Caller.onEnable", "Caller.start"));
}

using RealTime = EngineTest;

TEST_F(RealTime, RealTimeDelayRunsWhileTheTimeScaleIsZero) {
    HookRecorder& r = recorded("Owner");
    e.time().setTimeScale(0);
    bool real = false, game = false;
    e.time().afterRealtime(r.gameObject(), 0.5f, [&] { real = true; });
    e.time().after(r.gameObject(), 0.5f, [&] { game = true; });
    // 0.5 s is 30 frames of real time, so frame 29 is one short. The game-time twin gets no nearer
    // to due however many frames run.
    e.runFrames(29);
    EXPECT_FALSE(real);
    e.step();
    EXPECT_TRUE(real);
    e.runFrames(100);
    EXPECT_FALSE(game);
}

TEST_F(RealTime, CallbackIsDroppedWithItsOwner) {
    HookRecorder& r = recorded("Owner");
    bool called = false;
    e.time().afterRealtime(r, 0.1f, [&] { called = true; });
    // The owner here is the component itself, not its object. It is gone in frame 1, well before
    // the callback would be due at 0.1 s.
    scene().destroy(&r);
    e.runSeconds(0.5);
    EXPECT_FALSE(called);
    EXPECT_THAT(hookLog().framesOf("Owner.onDestroy"), ElementsAre(1));
}

}  // namespace
