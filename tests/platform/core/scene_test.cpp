// Scene: deferred destruction, weak references and finding objects by name and path.
#include "core/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::GameObject;
using engine::Ref;
using testsupport::EngineTest;
using testsupport::HookRecorder;
using testsupport::hookLog;

using SceneDestroy = EngineTest;

// Frame 1 lets the objects settle. In frame 2 Killer destroys Root from inside its update, and the
// reaction checks that the tree is still complete. The checks after the step then see it gone.
TEST_F(SceneDestroy, ObjectStaysWholeUntilTheEndOfTheFrame) {
    HookRecorder& root = recorded("Root");
    HookRecorder& kid = recorded("Kid", &root.gameObject());
    recorded("Killer");
    Ref<GameObject> rootRef(root.gameObject());
    Ref<GameObject> kidRef(kid.gameObject());
    Ref<HookRecorder> rootComponent(root);
    e.step();
    size_t before = scene().objectCount();
    hookLog().clear();

    // A failed ASSERT inside the lambda leaves only the lambda, and the reaction might not run at
    // all; this flag lets the test notice both.
    bool checked = false;
    hookLog().reaction = [&](HookRecorder& r, std::string_view hook) {
        // The reaction is called for every recorded hook, so it picks out a single one: Killer's
        // update in frame 2.
        if (r.currentLabel() != "Killer" || hook != "update" || e.frame() != 2) return;
        scene().destroy(rootRef.get());
        // Until the end of the frame nothing is taken apart.
        GameObject* found = scene().find("Root");
        ASSERT_EQ(found, rootRef.get());
        EXPECT_EQ(found->childCount(), 1u);
        EXPECT_EQ(found->find("Kid"), kidRef.get());
        EXPECT_EQ(scene().find("Kid"), kidRef.get());
        EXPECT_NE(found->getComponent<HookRecorder>(), nullptr);
        EXPECT_TRUE(rootComponent);
        checked = true;
    };
    e.step();
    ASSERT_TRUE(checked);

    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(rootComponent);
    EXPECT_EQ(rootComponent.get(), nullptr);
    EXPECT_EQ(scene().find("Root"), nullptr);
    EXPECT_EQ(scene().find("Kid"), nullptr);
    // Root takes Kid with it, which leaves only Killer of the three objects.
    EXPECT_EQ(scene().objectCount(), before - 2);
    // One onDisable and one onDestroy each, children with their parent, nothing more.
    EXPECT_THAT(hookLog().withoutTicks(),
                ElementsAre("Root.onDisable", "Kid.onDisable", "Root.onDestroy", "Kid.onDestroy"));
    e.step();
    // The log was cleared after frame 1, so the 2 is Root's update in the frame that destroyed it.
    // Another entry would mean it was still updated in frame 3.
    EXPECT_THAT(hookLog().framesOf("Root.update"), ElementsAre(2));
}

// The delay runs on scaled time. Frames stepped at a time scale of 0 add nothing to it, so only 10
// + 19 frames count before the last step.
TEST_F(SceneDestroy, DelayedDestroyWaitsOnGameTime) {
    HookRecorder& r = recorded("Doomed");
    Ref<GameObject> ref(r.gameObject());
    scene().destroy(ref.get(), 0.5f);
    e.runFrames(10);
    e.time().setTimeScale(0);
    e.runFrames(100);
    EXPECT_TRUE(ref);
    e.time().setTimeScale(1);
    e.runFrames(19);  // 29 frames of game time: 0.483 s
    EXPECT_TRUE(ref);
    // The 30th counted frame brings the game time to 0.5 s, and the object goes at the end of that
    // same frame.
    e.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(hookLog().count("Doomed.onDestroy"), 1);
}

// The delayed mark is set on A before it is destroyed, so the test also shows that a component's
// pending calls end with it while B runs on undisturbed.
TEST_F(SceneDestroy, DestroyingOneComponentLeavesTheObjectAndTheOthers) {
    GameObject& o = scene().createObject("Pair");
    auto* a = o.addComponent<HookRecorder>();
    a->label = "A";
    auto* b = o.addComponent<HookRecorder>();
    b->label = "B";
    Ref<HookRecorder> aRef(a);
    a->invoke("mark", 0.1f);
    e.step();
    hookLog().clear();

    scene().destroy(a);
    EXPECT_EQ(o.getComponents<HookRecorder>().size(), 2u);  // still there until the end of the frame
    // Twenty frames are about 0.33 s, well past the 0.1 s of the delayed mark, which would have
    // shown up by now.
    e.runFrames(20);
    EXPECT_FALSE(aRef);
    ASSERT_EQ(o.components().size(), 1u);
    EXPECT_EQ(o.getComponent<HookRecorder>(), b);
    EXPECT_EQ(hookLog().count("A.onDisable"), 1);
    EXPECT_EQ(hookLog().count("A.onDestroy"), 1);
    EXPECT_EQ(hookLog().count("A.update"), 1);  // the frame it was destroyed in
    EXPECT_EQ(hookLog().count("A.mark"), 0);    // its delayed call died with it
    EXPECT_EQ(hookLog().count("B.update"), 20);
    EXPECT_EQ(hookLog().count("B.onDisable") + hookLog().count("B.onDestroy"), 0);
}

TEST_F(SceneDestroy, DestroyingAnObjectEndsItsDelayedCallsAndCallbacks) {
    HookRecorder& r = recorded("Timer");
    r.invoke("mark", 0.5f);
    r.invokeRepeating("mark", 0.1f, 0.1f);
    bool called = false;
    e.time().after(r.gameObject(), 0.2f, [&] { called = true; });
    e.step();
    scene().destroy(&r.gameObject());
    e.runSeconds(2);
    EXPECT_EQ(hookLog().count("Timer.mark"), 0);
    EXPECT_FALSE(called);
}

// The requests overlap in several ways: a child before its parent, the same object twice, and a
// component whose object is already going. Null is accepted and ignored. Each hook must still run
// once.
TEST_F(SceneDestroy, RepeatedAndOverlappingRequestsDestroyOnce) {
    HookRecorder& parent = recorded("Parent");
    HookRecorder& child = recorded("Child", &parent.gameObject());
    scene().destroy(&child.gameObject());
    scene().destroy(&parent.gameObject());
    scene().destroy(&parent.gameObject());
    scene().destroy(static_cast<GameObject*>(nullptr));
    scene().destroy(&child);
    e.step();
    EXPECT_EQ(hookLog().count("Parent.onDestroy"), 1);
    EXPECT_EQ(hookLog().count("Child.onDisable"), 1);
    EXPECT_EQ(hookLog().count("Child.onDestroy"), 1);
    EXPECT_EQ(scene().objectCount(), 0u);
}

// The request arrives while the end-of-frame destruction is already running. The queue has to be
// worked until it is empty, or Second would live on into the next frame.
TEST_F(SceneDestroy, DestructionRequestedByOnDestroyHappensInTheSameFrame) {
    HookRecorder& first = recorded("First");
    Ref<GameObject> second(recorded("Second").gameObject());
    hookLog().reaction = [&](HookRecorder& r, std::string_view hook) {
        if (r.currentLabel() == "First" && hook == "onDestroy") scene().destroy(second.get());
    };
    scene().destroy(&first.gameObject());
    e.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(hookLog().count("Second.onDestroy"), 1);
}

// The object is inactive before the component is added, so awake never runs. Without it there is
// nothing to undo, and onDisable and onDestroy are left out as well.
TEST_F(SceneDestroy, ObjectThatWasNeverActiveGetsNoHooks) {
    GameObject& o = scene().createObject("Dormant");
    o.setActive(false);
    o.addComponent<HookRecorder>();
    scene().destroy(&o);
    e.step();
    EXPECT_THAT(hookLog().texts(), IsEmpty());
    EXPECT_EQ(scene().objectCount(), 0u);
}

using SceneFind = EngineTest;

// Using find on the scene needs the target and all its parents to be active, even when given a
// path. The path lookups findPath and GameObject::find ignore the active state.
TEST_F(SceneFind, ByNameSeesActiveObjectsOnlyWhilePathsSeeInactiveOnes) {
    GameObject& root = scene().createObject("Root");
    GameObject& mid = scene().createObject("Mid", &root);
    GameObject& leaf = scene().createObject("Leaf", &mid);
    mid.setActive(false);

    EXPECT_EQ(scene().find("Root"), &root);
    EXPECT_EQ(scene().find("Mid"), nullptr);
    EXPECT_EQ(scene().find("Leaf"), nullptr);  // active itself, but under an inactive parent
    EXPECT_EQ(scene().find("Root/Mid/Leaf"), nullptr);
    EXPECT_EQ(scene().findPath("Root/Mid/Leaf"), &leaf);
    EXPECT_EQ(root.find("Mid/Leaf"), &leaf);
    // Two dots lead to the parent, so a relative path can climb as well as descend.
    EXPECT_EQ(leaf.find(".."), &mid);
    EXPECT_EQ(root.find("Mid/Nothing"), nullptr);
    EXPECT_EQ(scene().findPath("Nowhere/Leaf"), nullptr);
    // Takes a bare name like find, but falls back to inactive objects and gives null only when no
    // object has the name.
    EXPECT_EQ(scene().findIncludingInactive("Leaf"), &leaf);
    EXPECT_EQ(scene().findIncludingInactive("Nothing"), nullptr);
    EXPECT_EQ(leaf.path(), "Root/Mid/Leaf");

    // Leaf's own flag was never cleared, so waking Mid is enough to make it visible to find again.
    mid.setActive(true);
    EXPECT_EQ(scene().find("Leaf"), &leaf);
    EXPECT_EQ(scene().find("Root/Mid/Leaf"), &leaf);
}

// The children share one name, so the first one created wins, and the next takes over once that
// one is inactive.
TEST_F(SceneFind, FirstActiveObjectOfANameInCreationOrder) {
    GameObject* rack = e.instantiate("Prefabs/Rack");
    ASSERT_NE(rack, nullptr);
    GameObject* first = rack->child(0);
    EXPECT_EQ(scene().find("Slot"), first);
    first->setActive(false);
    EXPECT_EQ(scene().find("Slot"), rack->child(1));
}

// The order among equal names follows creation, not the moment a name was given: a takes the name
// back last, yet is found before b.
TEST_F(SceneFind, RenamingUpdatesTheIndexAndKeepsCreationOrder) {
    GameObject& a = scene().createObject("Twin");
    GameObject& b = scene().createObject("Twin");
    a.setName("Renamed");
    EXPECT_EQ(scene().find("Renamed"), &a);
    EXPECT_EQ(scene().find("Twin"), &b);
    a.setName("Twin");
    EXPECT_EQ(scene().find("Renamed"), nullptr);
    EXPECT_EQ(scene().find("Twin"), &a);
}

TEST_F(SceneFind, AllWithTagSkipsInactiveObjects) {
    GameObject& a = scene().createObject("A");
    GameObject& b = scene().createObject("B");
    GameObject& c = scene().createObject("C", &b);
    for (GameObject* o : {&a, &b, &c}) o->setTag("Unit");
    // C stays active itself but drops out with its parent, so only A is left. Waking B brings both
    // back in their old order.
    b.setActive(false);
    EXPECT_THAT(scene().findAllWithTag("Unit"), ElementsAre(&a));
    b.setActive(true);
    EXPECT_THAT(scene().findAllWithTag("Unit"), ElementsAre(&a, &b, &c));
}

}  // namespace

// Being active comes before age: the newer twin wins while the older is inactive. Once both are
// inactive, age decides.
TEST_F(SceneFind, FindingIncludingInactivePrefersAnActiveObjectThenTheOldest) {
    GameObject& older = scene().createObject("Twin");
    GameObject& newer = scene().createObject("Twin");
    older.setActive(false);
    EXPECT_EQ(scene().findIncludingInactive("Twin"), &newer);
    newer.setActive(false);
    EXPECT_EQ(scene().findIncludingInactive("Twin"), &older);
}
