// Remembered component lookups and the tick walk's skipping of components without an update: both
// must answer as a fresh walk of the component list would, whatever the list went through.
#include <gtest/gtest.h>

#include <string>

#include "core/registry.h"
#include "core/scene.h"
#include "support/engine_test.h"

namespace {

using engine::GameObject;
using testsupport::EngineTest;

struct Still : engine::Component {};
struct Counting : engine::Component {
    int ticks = 0;
    void update() override { ++ticks; }
};
struct CountingKind : Counting {};  // inherits its update from a class between it and Component
struct OtherCounting : Counting {
    void update() override { ticks += 10; }
};
// Five kinds of lookup, one more than the object remembers, so answers are pushed out and asked again.
struct K1 : engine::Component {};
struct K2 : engine::Component {};
struct K3 : engine::Component {};
struct K4 : engine::Component {};

using ComponentLookup = EngineTest;

TEST_F(ComponentLookup, AnswersFollowAddingAndDestroyingComponents) {
    GameObject& o = scene().createObject("Host");
    EXPECT_EQ(o.getComponent<Counting>(), nullptr);  // remembered as missing...
    auto* first = o.addComponent<CountingKind>();
    EXPECT_EQ(o.getComponent<Counting>(), first);  // ...and found once added, through its base too
    EXPECT_EQ(o.getComponent<CountingKind>(), first);
    auto* second = o.addComponent<OtherCounting>();
    EXPECT_EQ(o.getComponent<Counting>(), first);
    EXPECT_EQ(o.getComponent<OtherCounting>(), second);

    scene().destroy(first);
    e.step();
    EXPECT_EQ(o.getComponent<Counting>(), second);
    EXPECT_EQ(o.getComponent<CountingKind>(), nullptr);

    // More kinds asked in turn than are remembered: every answer stays right.
    auto* k1 = o.addComponent<K1>();
    auto* k3 = o.addComponent<K3>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o.getComponent<K1>(), k1);
        EXPECT_EQ(o.getComponent<K2>(), nullptr);
        EXPECT_EQ(o.getComponent<K3>(), k3);
        EXPECT_EQ(o.getComponent<K4>(), nullptr);
        EXPECT_EQ(o.getComponent<Counting>(), second);
    }
    auto* k2 = o.addComponent<K2>();
    EXPECT_EQ(o.getComponent<K2>(), k2);
    EXPECT_EQ(o.getComponent<K4>(), nullptr);
}

TEST_F(ComponentLookup, AComponentAddedByAnotherOnesCreationHookIsFoundAtOnce) {
    struct Adder : engine::Component {
        K1* seen = nullptr;
        void awake() override {
            gameObject().getComponent<K1>();  // remembered as missing
            gameObject().addComponent<K1>();
            seen = gameObject().getComponent<K1>();
        }
    };
    GameObject& o = scene().createObject("Host");
    auto* adder = o.addComponent<Adder>();
    ASSERT_NE(adder->seen, nullptr);
    EXPECT_EQ(adder->seen, o.getComponent<K1>());
}

TEST_F(ComponentLookup, OnlyClassesWithNoUpdateOnTheWayFromComponentAreLeftOutOfTicks) {
    e.registry().add<Still>("Still");
    e.registry().add<Counting>("Counting");
    e.registry().add<CountingKind, Counting>("CountingKind");
    e.registry().add<OtherCounting, Counting>("OtherCounting");
    EXPECT_FALSE(e.registry().find("Still")->ticks);
    EXPECT_TRUE(e.registry().find("Counting")->ticks);
    EXPECT_TRUE(e.registry().find("CountingKind")->ticks);
    EXPECT_TRUE(e.registry().find("OtherCounting")->ticks);

    // Registered or not, a class with an update on the way gets it called every frame.
    struct Unregistered : Counting {};
    GameObject& o = scene().createObject("Host");
    auto* kind = static_cast<Counting*>(o.addComponent("CountingKind"));
    auto* other = static_cast<Counting*>(o.addComponent("OtherCounting"));
    auto* loose = o.addComponent<Unregistered>();
    o.addComponent("Still");
    e.runFrames(3);
    EXPECT_EQ(kind->ticks, 3);
    EXPECT_EQ(other->ticks, 30);
    EXPECT_EQ(loose->ticks, 3);

    // An inactive parent keeps its whole subtree out of the walk; active again, it ticks again.
    GameObject& parent = scene().createObject("Parent");
    GameObject& child = scene().createObject("Child", &parent);
    auto* under = child.addComponent<Counting>();
    e.step();
    parent.setActive(false);
    e.runFrames(2);
    parent.setActive(true);
    e.runFrames(2);
    EXPECT_EQ(under->ticks, 3);
}

}  // namespace
