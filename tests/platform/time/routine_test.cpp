// Waiting routines: C++20 coroutines resumed on game or real time, stopped by handle, by their own
// request, or with their object's deactivation or destruction.
#include "time/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/log.h"
#include "support/engine_test.h"
#include "time/time.h"

namespace {

using ::testing::ElementsAre;
using engine::Routine;
using engine::RoutineHandle;
using engine::wait;
using testsupport::EngineTest;

// Sets a flag when the routine's frame (and so its locals) is destroyed.
struct FrameGuard {
    // Must point to something that outlives the routine's frame, since the destructor writes
    // through it.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// A component whose routines write down each step with its frame number, so a test can compare
// both order and timing. The routines differ in how they wait and in who stops them.
class Runner : public engine::Component {
public:
    std::vector<std::string> trace;  // "<step>@<frame>"
    // Set by the test once startRoutine returns. A routine runs up to its first wait inside that
    // call, so one that uses `handle` to stop itself has to wait first, or it would find the
    // handle still empty.
    RoutineHandle handle;
    bool frameDestroyed = false;

    void note(const std::string& step) { trace.push_back(step + "@" + std::to_string(engine().frame())); }

    Routine threeSteps(float gap) {
        FrameGuard guard{&frameDestroyed};
        note("begin");
        co_await wait(gap);
        note("middle");
        co_await wait(gap);
        note("end");
    }
    // Notes before it waits, so the trace holds one tick from the start itself plus one for each
    // wait that has passed.
    Routine forever(float gap) {
        FrameGuard guard{&frameDestroyed};
        for (;;) {
            note("tick");
            co_await wait(gap);
        }
    }
    Routine stopsItself() {
        FrameGuard guard{&frameDestroyed};
        co_await wait(0.1f);
        // Stopping a running routine does not cut it off at this line: the next note is still
        // written, and the routine ends at the following wait.
        stopRoutine(handle);
        note("stopping");
        co_await wait(0.1f);
        note("never");
    }
    Routine onRealTime() {
        co_await engine::waitRealtime(0.5f);
        note("real");
    }
    // Resumes once, then starts a routine that stops this one while this one is still running.
    Routine stoppedByItsOwnChild() {
        co_await wait(0.1f);
        startRoutine(stopsTheOuter());
        note("outer goes on to its wait");
        co_await wait(0.1f);
        note("never");
    }
    // Runs inside the outer routine's startRoutine call, so the stop reaches the outer one in the
    // middle of a step. Its own second note shows that it outlives the routine that started it.
    Routine stopsTheOuter() {
        stopRoutine(handle);
        note("inner");
        co_await wait(0.1f);
        note("inner again");
    }
    Routine nextFrame() {
        note("before");
        co_await wait(0);
        note("after");
    }
};

class Routines : public EngineTest {
protected:
    Routines() { runner = scene().createObject("Runner").addComponent<Runner>(); }
    Runner* runner;
};

TEST_F(Routines, RunAtOnceUntilTheFirstWaitThenOnGameTime) {
    RoutineHandle h = runner->startRoutine(runner->threeSteps(0.5f));
    EXPECT_THAT(runner->trace, ElementsAre("begin@0"));
    EXPECT_TRUE(e.time().routineRunning(h));
    // 0.5 seconds take 30 steps of 1/60 second, so after 29 the wait is one step short.
    e.runFrames(29);
    EXPECT_THAT(runner->trace, ElementsAre("begin@0"));
    e.step();
    EXPECT_THAT(runner->trace, ElementsAre("begin@0", "middle@30"));

    e.time().setTimeScale(0);
    e.runFrames(100);
    EXPECT_EQ(runner->trace.size(), 2u);
    e.time().setTimeScale(1);
    e.runFrames(30);
    // Frames go on counting while the time scale is 0, but the wait does not: 30 + 100 paused + 30
    // = 160.
    EXPECT_THAT(runner->trace, ElementsAre("begin@0", "middle@30", "end@160"));
    EXPECT_FALSE(e.time().routineRunning(h));
    EXPECT_TRUE(runner->frameDestroyed);
}

TEST_F(Routines, WaitZeroResumesOnTheNextFrame) {
    testsupport::HookRecorder& driver = recorded("Driver");
    testsupport::hookLog().reaction = [&](testsupport::HookRecorder& r, std::string_view hook) {
        // Starting from inside an update shows that wait(0) does not resume within the same frame,
        // even when the routine began partway through it.
        if (&r == &driver && hook == "update" && e.frame() == 2) runner->startRoutine(runner->nextFrame());
    };
    e.runFrames(4);
    EXPECT_THAT(runner->trace, ElementsAre("before@2", "after@3"));
}

TEST_F(Routines, StoppedByHandleWithTheirLocalsDestroyed) {
    RoutineHandle h = runner->startRoutine(runner->forever(0.1f));
    e.runSeconds(0.25);
    runner->stopRoutine(h);
    EXPECT_FALSE(e.time().routineRunning(h));
    EXPECT_TRUE(runner->frameDestroyed);
    size_t ticks = runner->trace.size();
    e.runSeconds(1);
    EXPECT_EQ(runner->trace.size(), ticks);
    runner->stopRoutine(h);  // a second stop is harmless
}

TEST_F(Routines, StoppedWhenTheirObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    RoutineHandle h = runner->startRoutine(runner->forever(0.1f));
    runner->setEnabled(false);
    e.runSeconds(0.35);
    // The first tick comes at the start and three more at 0.1, 0.2 and 0.3 seconds, all of them
    // while the component is disabled.
    EXPECT_EQ(runner->trace.size(), 4u);
    EXPECT_TRUE(e.time().routineRunning(h));

    runner->gameObject().setActive(false);
    EXPECT_FALSE(e.time().routineRunning(h));
    EXPECT_TRUE(runner->frameDestroyed);
    runner->gameObject().setActive(true);  // reactivation does not bring it back
    e.runSeconds(1);
    EXPECT_EQ(runner->trace.size(), 4u);
}

TEST_F(Routines, StoppedWhenTheParentIsDeactivated) {
    engine::GameObject& parent = scene().createObject("Parent");
    runner->gameObject().setParent(&parent);
    RoutineHandle h = runner->startRoutine(runner->forever(0.1f));
    parent.setActive(false);
    EXPECT_FALSE(e.time().routineRunning(h));
}

TEST_F(Routines, StoppedWhenTheComponentOrItsObjectIsDestroyed) {
    RoutineHandle own = runner->startRoutine(runner->forever(0.1f));
    // The request takes effect during the next step, so the handle is checked only after it.
    scene().destroy(runner);
    e.step();
    EXPECT_FALSE(e.time().routineRunning(own));

    Runner* other = scene().createObject("Other").addComponent<Runner>();
    RoutineHandle h = other->startRoutine(other->forever(0.1f));
    scene().destroy(&other->gameObject());
    bool runningInTheFrameOfTheRequest = false;
    // A zero delay runs the callback within the coming step, before the requested destruction is
    // carried out. The routine is thus seen running in that frame and gone once the step is over.
    // The timer belongs to Watcher, so it does not depend on the object being destroyed.
    e.time().after(scene().createObject("Watcher"), 0, [&] { runningInTheFrameOfTheRequest = e.time().routineRunning(h); });
    e.step();
    EXPECT_TRUE(runningInTheFrameOfTheRequest);
    EXPECT_FALSE(e.time().routineRunning(h));
}

TEST_F(Routines, CanStopThemselves) {
    runner->handle = runner->startRoutine(runner->stopsItself());
    e.runSeconds(1);
    // The 0.1 second wait ends at frame 6. "never" is missing although the routine had a second
    // wait to come back from.
    EXPECT_THAT(runner->trace, ElementsAre("stopping@6"));
    EXPECT_FALSE(e.time().routineRunning(runner->handle));
    EXPECT_TRUE(runner->frameDestroyed);
}

TEST_F(Routines, StoppedWhileRunningByARoutineItStartedEndsAtItsNextWait) {
    runner->handle = runner->startRoutine(runner->stoppedByItsOwnChild());
    e.runSeconds(1);
    // "inner" comes first because the child runs up to its own wait before startRoutine returns to
    // the outer routine. The child then wakes 6 frames later, at 12.
    EXPECT_THAT(runner->trace, ElementsAre("inner@6", "outer goes on to its wait@6", "inner again@12"));
    EXPECT_FALSE(e.time().routineRunning(runner->handle));
}

TEST_F(Routines, RealTimeWaitRunsWhileTheTimeScaleIsZero) {
    e.time().setTimeScale(0);
    runner->startRoutine(runner->onRealTime());
    RoutineHandle game = runner->startRoutine(runner->threeSteps(0.1f));
    e.runFrames(30);
    // Each step still adds 1/60 second of real time, so 0.5 seconds end at frame 30. The second
    // routine waits on game time and stays at "begin".
    EXPECT_THAT(runner->trace, ElementsAre("begin@0", "real@30"));
    EXPECT_TRUE(e.time().routineRunning(game));
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    runner->gameObject().setActive(false);
    engine::log::Capture log;
    RoutineHandle h = runner->startRoutine(runner->threeSteps(0.1f));
    // An empty handle tells the caller that nothing was started; the reason goes to the log.
    EXPECT_FALSE(h);
    EXPECT_TRUE(runner->trace.empty());
    EXPECT_FALSE(runner->frameDestroyed);  // never began, so no locals were built
    EXPECT_TRUE(log.contains("inactive"));
}

TEST_F(Routines, StopAllEndsEveryRoutineOfTheComponent) {
    RoutineHandle a = runner->startRoutine(runner->forever(0.1f));
    RoutineHandle b = runner->startRoutine(runner->forever(0.2f));
    runner->stopAllRoutines();
    EXPECT_FALSE(e.time().routineRunning(a));
    EXPECT_FALSE(e.time().routineRunning(b));
}

}  // namespace

namespace {

TEST_F(Routines, TimeLeftCountsDownEachWaitOnItsOwnClock) {
    RoutineHandle h = runner->startRoutine(runner->threeSteps(0.5f));
    EXPECT_NEAR(*e.time().routineTimeLeft(h), 0.5, 1e-6);
    e.runFrames(12);
    // 12 frames take 0.2 seconds off the 0.5. After the pause, 18 more use up the remaining 0.3,
    // and in that same frame the second wait begins with its full 0.5.
    EXPECT_NEAR(*e.time().routineTimeLeft(h), 0.3, 1e-5);
    e.time().setTimeScale(0);
    e.runFrames(30);
    EXPECT_NEAR(*e.time().routineTimeLeft(h), 0.3, 1e-5) << "a pause stops the count";
    e.time().setTimeScale(1);
    e.runFrames(18);
    EXPECT_NEAR(*e.time().routineTimeLeft(h), 0.5, 1e-5) << "the second wait starts afresh";

    runner->stopRoutine(h);
    // No value, rather than zero, for a stopped routine and for a handle that never named one.
    EXPECT_FALSE(e.time().routineTimeLeft(h));
    EXPECT_FALSE(e.time().routineTimeLeft(engine::RoutineHandle{}));
}

}  // namespace
