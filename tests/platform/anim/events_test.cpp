// Clip events: when they fire, with what, and what their handlers may do.
#include <gtest/gtest.h>

#include <functional>

#include "anim/animator.h"
#include "anim_fixture.h"
#include "io/log.h"

namespace anim_test {
namespace {

// Runs the Events controller in a real engine, counting frames of 1/60 s, and compares what a
// Recorder on the same object received with what the clip's event times call for. Each animator
// advances inside a frame step, calls the handlers whose times it crossed, and may be changed by
// those very handlers. The tests check both the calls that arrived and the animator's state
// afterwards. Arrivals across objects go to one shared log, which each new AnimWorld clears, so a
// test must finish reading it before building another world.
constexpr const char* kEvents = "Controllers/Events";

// Member order matters: the references and the animator are made inside w, so w must be declared
// first.
struct Beating {
    AnimWorld w;
    GameObject& unit = w.object("Unit");
    Recorder& rec = *unit.addComponent<Recorder>();
    Animator& anim = w.animated(unit, kEvents, "Beat");
};

TEST(AnimEvents, FireOncePerCrossingWithTheirArgumentIncludingLoopWraps) {
    Beating b;
    b.w.frames(19);  // 0.317 s: past 0.31 only in the last frame
    ASSERT_EQ(b.rec.got, (std::vector<std::string>{"Mark:start", "Hit:7", "Tick"}));
    EXPECT_EQ(b.rec.frames, (std::vector<uint64_t>{1, 19, 19}));

    // Frame 150 is 2.5 s into a clip that wraps at 1 s. The events at 0 and 0.31 have been crossed
    // three times, but 0.51 comes round next at 2.51 s, so Level stands at two. Together that is 3
    // + 3 + 3 + 2 + 2 = 13 entries.
    b.w.frames(131);  // to 2.5 s: two wraps
    EXPECT_EQ(b.rec.count("Mark:start"), 3);
    EXPECT_EQ(b.rec.count("Hit:7"), 3);
    EXPECT_EQ(b.rec.count("Tick"), 3);
    EXPECT_EQ(b.rec.count("Level:0.500000"), 2);
    EXPECT_EQ(b.rec.count("Flag:true"), 2);
    EXPECT_EQ(b.rec.got.size(), 13u);

    b.anim.play("Beat");  // entering a state fires its time-0 events in the first frame it plays
    b.w.frames(1);
    EXPECT_EQ(b.rec.count("Mark:start"), 4);
    EXPECT_EQ(b.rec.count("Hit:7"), 3);
}

// Thirty frames stop the clip at 0.5 s, just short of the event at 0.51. Time that leaked in while
// disabled would show as a changed normalizedTime or as a burst of events on waking; instead one
// more frame, to 0.517 s, brings exactly one.
TEST(AnimEvents, DisabledAnimatorNeitherAdvancesNorFires) {
    Beating b;
    b.w.frames(30);
    size_t before = b.rec.got.size();
    float time = b.anim.normalizedTime();
    b.anim.setEnabled(false);
    b.w.frames(120);
    EXPECT_EQ(b.rec.got.size(), before);
    EXPECT_FLOAT_EQ(b.anim.normalizedTime(), time);

    b.anim.setEnabled(true);  // resumes where it stopped: 0.5 s, so 0.51 is next
    b.w.frames(1);
    ASSERT_EQ(b.rec.got.size(), before + 1);
    EXPECT_EQ(b.rec.got.back(), "Level:0.500000");
}

TEST(AnimEvents, NothingMovesOrFiresAtTimeScaleZero) {
    Beating b;
    b.w.frames(30);
    size_t before = b.rec.got.size();
    float time = b.anim.normalizedTime();
    b.w.e.time().setTimeScale(0);
    // The parameter is stored while time stands still, but its transition waits too: the state
    // changes in the first frame after the scale returns to 1.
    b.anim.setBool("go", true);
    b.w.frames(120);
    EXPECT_EQ(b.rec.got.size(), before);
    EXPECT_FLOAT_EQ(b.anim.normalizedTime(), time);
    EXPECT_EQ(b.anim.currentState(), "Beat");

    b.w.e.time().setTimeScale(1);
    b.w.frames(1);
    EXPECT_EQ(b.anim.currentState(), "After");
}

TEST(AnimEvents, UnknownMethodIsLoggedAndPlaybackGoesOn) {
    AnimWorld w;
    GameObject& unit = w.object("Unit");
    auto& rec = *unit.addComponent<Recorder>();
    Animator& a = w.animated(unit, kEvents, "NoSuchMethod");
    engine::log::Capture log;
    w.frames(7);
    EXPECT_TRUE(log.contains("\"NoSuchMethod\""));
    EXPECT_EQ(rec.got, std::vector<std::string>{"Tick"});  // the next event still arrives
    w.frames(60);
    EXPECT_EQ(rec.count("Tick"), 2);
    EXPECT_EQ(a.currentState(), "NoSuchMethod");
}

TEST(AnimEvents, HandlersMayChangeParametersDisablePlayDeactivateOrDestroy) {
    struct Case {
        const char* state;  // its clip calls the handler, then Tick, both at 0.11 s
        // Tells whether the second event of the same frame survives what the first handler did.
        // Stopping, hiding and playing another state drop it. Destroying the object does not,
        // since the object lasts out the pass, and a changed parameter does not, since the
        // transition is taken after the events.
        bool tickArrives;
        std::function<void(AnimWorld&, engine::Ref<GameObject>, Animator*)> check;
    };
    const Case cases[] = {
        {"StopAnimator", false, [](AnimWorld& w, engine::Ref<GameObject>, Animator* a) {
             EXPECT_FALSE(a->enabled());
             float t = a->normalizedTime();
             w.frames(10);
             EXPECT_FLOAT_EQ(a->normalizedTime(), t);
         }},
        {"Hide", false, [](AnimWorld&, engine::Ref<GameObject> o, Animator*) { EXPECT_FALSE(o->activeSelf()); }},
        {"Vanish", true, [](AnimWorld&, engine::Ref<GameObject> o, Animator*) { EXPECT_FALSE(o); }},
        {"Trigger", true, [](AnimWorld&, engine::Ref<GameObject>, Animator* a) { EXPECT_EQ(a->currentState(), "After"); }},
        {"Jump", false, [](AnimWorld&, engine::Ref<GameObject>, Animator* a) { EXPECT_EQ(a->currentState(), "Other"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        AnimWorld w;
        GameObject& unit = w.object("Unit");
        unit.addComponent<Recorder>();
        // Held through Refs because the Vanish case destroys the object during the step; its check
        // then relies on the Ref turning false.
        engine::Ref<Animator> anim(&w.animated(unit, kEvents, c.state));
        engine::Ref<GameObject> ref(unit);
        // Six frames reach 0.1 s, short of the events at 0.11, and the seventh reaches 0.117. Both
        // events therefore fall due in one frame, which is what puts the handler's effect on the
        // second one to the test.
        w.frames(6);  // 0.1 s
        ASSERT_TRUE(arrivals().empty());
        w.frames(1);
        std::vector<std::string> expected{std::string("Unit.") + c.state};
        if (c.tickArrives) expected.push_back("Unit.Tick");
        EXPECT_EQ(arrivals(), expected);
        c.check(w, ref, anim.get());
    }
}

// The first world sets creation order against scene order, so the log shows which of the two
// decides. The second puts the sleeper after the waker: if the pass picked up animators enabled
// midway, the sleeper would already play in frame 7. It starts from time 0 in frame 8 instead,
// with its time-0 event.
TEST(AnimEvents, AnimatorsRunInCreationOrderAndOneWokenDuringThePassStartsNextFrame) {
    AnimWorld w;
    GameObject& early = w.object("Early");
    GameObject& late = w.object("Late");
    late.addComponent<Recorder>();
    early.addComponent<Recorder>();
    w.animated(late, kEvents, "Beat");  // created first, so it runs first although later in the scene
    w.animated(early, kEvents, "Beat");
    w.frames(1);
    EXPECT_EQ(arrivals(), (std::vector<std::string>{"Late.Mark:start", "Early.Mark:start"}));

    AnimWorld w2;
    GameObject& waker = w2.object("Waker");
    GameObject& sleeper = w2.object("Sleeper");
    auto* wakerRec = waker.addComponent<Recorder>();
    auto* sleeperRec = sleeper.addComponent<Recorder>();
    w2.animated(waker, kEvents, "WakeOther");
    Animator& sleeping = w2.animated(sleeper, kEvents, "Beat");  // after the waker in the pass
    sleeping.setEnabled(false);
    wakerRec->other = &sleeping;
    w2.frames(7);
    ASSERT_EQ(wakerRec->got.front(), "WakeOther");
    EXPECT_TRUE(sleeperRec->got.empty());
    EXPECT_FLOAT_EQ(sleeping.normalizedTime(), 0.0f);
    w2.frames(1);
    EXPECT_EQ(sleeperRec->got, std::vector<std::string>{"Mark:start"});
    EXPECT_EQ(sleeperRec->frames.front(), wakerRec->frames.front() + 1);
}

}  // namespace
}  // namespace anim_test
