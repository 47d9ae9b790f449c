// State machine: conditions of each kind, exit times, playback rate and the parameter API.
#include <gtest/gtest.h>

#include <functional>

#include "anim/animator.h"
#include "anim_fixture.h"
#include "io/log.h"

namespace anim_test {
namespace {

// Drives the animator's state machine by setting parameters and stepping frames, then reads the
// current state and normalized time. A step advances the clip and takes at most one transition, so
// tests count frames to tell when a change happened. Conditions, exit times and playback rate are
// covered first, each on a fresh world. The parameter tests then show that reads, writes and a
// change of controller take effect without a step, and that bad calls are logged and leave the
// state alone.
constexpr const char* kConditions = "Controllers/Conditions";
constexpr const char* kTiming = "Controllers/Timing";

struct ConditionCase {
    const char* name;
    // Stays empty for the bool cases, which have no value in between; there the default alone must
    // hold the animator in Idle. For the case with two conditions it meets one of them.
    std::function<void(Animator&)> almost;  // a value just short of the condition
    std::function<void(Animator&)> meet;
    const char* state;
};

// The values on either side of each limit pin the comparison as strict: 5 does not pass "greater"
// but 6 does, and 0.5 fails where 0.51 passes. The near miss is held for three frames, while the
// real value must act within one.
TEST(AnimTransitions, EachConditionKindFiresOnlyWhenItHolds) {
    const ConditionCase cases[] = {
        {"bool true", [](Animator&) {}, [](Animator& a) { a.setBool("flag", true); }, "Flagged"},
        {"bool false", [](Animator&) {}, [](Animator& a) { a.setBool("armed", false); }, "Disarmed"},
        {"int equals", [](Animator& a) { a.setInt("eq", 2); }, [](Animator& a) { a.setInt("eq", 3); }, "Equal"},
        {"int notEquals", [](Animator& a) { a.setInt("ne", 0); }, [](Animator& a) { a.setInt("ne", -4); }, "NotEqual"},
        {"int greater", [](Animator& a) { a.setInt("gt", 5); }, [](Animator& a) { a.setInt("gt", 6); }, "Greater"},
        {"int less", [](Animator& a) { a.setInt("lt", -1); }, [](Animator& a) { a.setInt("lt", -2); }, "Less"},
        {"float greater", [](Animator& a) { a.setFloat("fgt", 0.5f); }, [](Animator& a) { a.setFloat("fgt", 0.51f); },
         "FloatGreater"},
        {"float less", [](Animator& a) { a.setFloat("flt", -0.5f); }, [](Animator& a) { a.setFloat("flt", -0.6f); },
         "FloatLess"},
        {"all conditions", [](Animator& a) { a.setFloat("bothLevel", 2); }, [](Animator& a) { a.setBool("both", true); },
         "Both"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimWorld w;
        Animator& a = w.animated(w.object("Unit"), kConditions);
        w.frames(1);
        c.almost(a);
        w.frames(3);
        EXPECT_EQ(a.currentState(), "Idle");
        c.meet(a);
        w.frames(1);
        EXPECT_EQ(a.currentState(), c.state);
    }
}

// The parameter is set once and stays true, so the way from ChainA to ChainB is open as soon as
// ChainA is entered. It must still wait for the next frame.
TEST(AnimTransitions, AtMostOneTransitionPerFrame) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kConditions);
    a.setBool("chain", true);
    w.frames(1);
    EXPECT_EQ(a.currentState(), "ChainA");
    w.frames(1);
    EXPECT_EQ(a.currentState(), "ChainB");
}

TEST(AnimTransitions, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kConditions);
    a.setBool("chain", true);
    w.frames(2);
    ASSERT_EQ(a.currentState(), "ChainB");
    a.setBool("dead", true);
    w.frames(1);
    EXPECT_EQ(a.currentState(), "Dead");
    // Since the parameter stays true, the any-state transition holds in each of these frames as
    // well. Thirty frames of a 1 s clip give 0.5; restarting the target would keep the time near
    // 0.
    w.frames(30);
    EXPECT_EQ(a.currentState(), "Dead");
    EXPECT_NEAR(a.normalizedTime(), 30.0f / 60.0f, 1e-3f);  // played on, not re-entered each frame
}

TEST(AnimTransitions, ExitTimeWaitsForTheStateToPlayThatFar) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kTiming);
    w.frames(29);  // 0.483 of a 1 s clip
    EXPECT_EQ(a.currentState(), "Short");
    // Checking at 29 and 31 frames, 0.483 and 0.517, leaves frame 30 out, where rounding of the
    // summed time could decide either way.
    w.frames(2);
    EXPECT_EQ(a.currentState(), "AfterShort");
}

TEST(AnimTransitions, ExitTimeAndConditionMustBothHold) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kTiming, "Gated");
    w.frames(90);
    EXPECT_EQ(a.currentState(), "Gated");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f);  // a clip that does not loop holds its end

    // Playing the current state again starts it from 0. Without this the time would still be 1.0,
    // past the exit time, and setting the parameter would trigger the transition at once.
    a.play("Gated");
    a.setBool("go", true);
    w.frames(29);
    EXPECT_EQ(a.currentState(), "Gated");
    w.frames(2);
    EXPECT_EQ(a.currentState(), "AfterGated");
}

TEST(AnimTransitions, PlaybackRateIsAnimatorSpeedTimesStateSpeed) {
    struct Case {
        float speed;
        const char* state;
        // Half a second of a 2 s clip is 0.25 at rate 1. Slow reaches 0.125, so its own speed is
        // 0.5, and at animator speed 3 the rate is 1.5, giving 0.375. A negative speed holds the
        // clip at 0 instead of playing it backwards.
        float normalizedAfterHalfSecond;  // of a 2 s looping clip
    };
    const Case cases[] = {{1, "Long", 0.25f},  {2, "Long", 0.5f}, {1, "Slow", 0.125f},
                          {3, "Slow", 0.375f}, {0, "Long", 0.0f}, {-1, "Long", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.speed));
        AnimWorld w;
        Animator& a = w.animated(w.object("Unit"), kTiming, c.state);
        a.speed = c.speed;
        w.frames(30);
        EXPECT_NEAR(a.normalizedTime(), c.normalizedAfterHalfSecond, 1e-4f);
    }
}

// No frame is stepped here: the controller's defaults must be readable as soon as the controller
// is assigned.
TEST(AnimParameters, ReadBackDefaultsAndWrites) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kConditions);
    EXPECT_TRUE(a.getBool("armed"));
    EXPECT_FALSE(a.getBool("flag"));
    a.setInt("eq", 12);
    a.setFloat("fgt", 0.25f);
    EXPECT_EQ(a.getInt("eq"), 12);
    EXPECT_FLOAT_EQ(a.getFloat("fgt"), 0.25f);
    EXPECT_TRUE(a.hasParameter("lt"));
    EXPECT_FALSE(a.hasParameter("missing"));
}

TEST(AnimParameters, UnknownNamesAndWrongKindsAreLoggedAndChangeNothing) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kConditions);
    engine::log::Capture log;
    a.setBool("missing", true);
    EXPECT_TRUE(log.contains("\"missing\""));
    EXPECT_FALSE(a.getBool("missing"));

    // A write of the wrong kind is refused, not converted, so the int keeps its default. Reading
    // it as a float gives 0 too.
    a.setFloat("eq", 3.0f);  // eq is an int
    EXPECT_TRUE(log.contains("the parameter is int"));
    EXPECT_EQ(a.getInt("eq"), 0);
    EXPECT_FLOAT_EQ(a.getFloat("eq"), 0.0f);

    // An unknown state name must leave the current state in place, both at once and after the next
    // step.
    a.play("Nowhere");
    EXPECT_TRUE(log.contains("no state \"Nowhere\""));
    EXPECT_EQ(a.currentState(), "Idle");
    w.frames(1);
    EXPECT_EQ(a.currentState(), "Idle");
}

// An empty controller path is a valid idle set-up: stepping it does nothing, but setting a
// parameter is reported.
TEST(AnimParameters, AnAnimatorWithoutControllerIsIdleAndSaysSo) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), "");
    engine::log::Capture log;
    a.setBool("flag", true);
    EXPECT_TRUE(log.contains("no controller"));
    w.frames(2);
    EXPECT_EQ(a.currentState(), "");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

// Each assignment binds the new controller at the next query, with no step in between. Returning
// to the first controller must not bring back the old true value of "flag", which would send the
// animator to Flagged again in the next frame.
TEST(AnimParameters, ChangingTheControllerRebindsWithItsDefaults) {
    AnimWorld w;
    Animator& a = w.animated(w.object("Unit"), kConditions);
    a.setBool("flag", true);
    w.frames(1);
    ASSERT_EQ(a.currentState(), "Flagged");
    a.controller = kTiming;
    EXPECT_EQ(a.currentState(), "Short");
    EXPECT_TRUE(a.hasParameter("go"));
    EXPECT_FALSE(a.hasParameter("flag"));
    a.controller = kConditions;
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.getBool("flag"));
}

}  // namespace
}  // namespace anim_test
