// The lifecycle written down in core/component.h, watched through HookRecorder.
#include "core/component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/headless/headless_backend.h"
#include "physics/collider.h"
#include "render/camera.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::GameObject;
using testsupport::EngineTest;
using testsupport::HookRecorder;
using testsupport::hookLog;

// Returns the texts logged in one frame, in the order they were recorded, so a test can check the
// order of hooks within that frame.
std::vector<std::string> entriesOfFrame(uint64_t frame) {
    std::vector<std::string> out;
    for (auto& entry : hookLog().entries())
        if (entry.frame == frame) out.push_back(entry.text);
    return out;
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, SceneCreationHooksAllRunBeforeTheFirstFrameHooks) {
    ASSERT_TRUE(e.loadSceneNow("Lifecycle"));
    // Sleeper is inactive: none of its hooks run. SecondOff is disabled: woken, never enabled.
    EXPECT_THAT(hookLog().texts(),
                ElementsAre("First.awake", "First.onEnable", "FirstChild.awake", "FirstChild.onEnable", "Second.awake",
                            "Second.onEnable", "SecondOff.awake"));
    // Drops the hooks that ran during loading, so the later checks see only what the frames add.
    hookLog().clear();
    e.step();
    // Every start comes before the first update, across all objects, rather than each object
    // starting and updating in turn.
    EXPECT_THAT(entriesOfFrame(1), ElementsAre("First.start", "FirstChild.start", "Second.start", "First.update",
                                               "FirstChild.update", "Second.update"));
    // The step above was frame 1, so these are frames 2 and 3.
    e.runFrames(2);
    EXPECT_THAT(hookLog().framesOf("Second.update"), ElementsAre(1, 2, 3));
    EXPECT_EQ(hookLog().count("First.start"), 1);
    EXPECT_EQ(hookLog().count("SecondOff.start") + hookLog().count("SecondOff.update"), 0);
}

TEST_F(Lifecycle, InactiveObjectGetsItsCreationHooksOnFirstActivationInsideSetActive) {
    ASSERT_TRUE(e.loadSceneNow("Lifecycle"));
    // Frame 1 passes with Sleeper inactive, so its later start can't be mistaken for part of the
    // scene's first frame.
    e.step();
    GameObject* sleeper = scene().findPath("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    hookLog().clear();

    // The hooks run before setActive returns: parent before child, and each object's awake and
    // onEnable together before the next object's.
    sleeper->setActive(true);
    EXPECT_THAT(hookLog().texts(),
                ElementsAre("Sleeper.awake", "Sleeper.onEnable", "SleeperChild.awake", "SleeperChild.onEnable"));
    e.step();
    EXPECT_THAT(hookLog().withoutTicks(), ElementsAre("Sleeper.awake", "Sleeper.onEnable", "SleeperChild.awake",
                                                      "SleeperChild.onEnable", "Sleeper.start", "SleeperChild.start"));
    EXPECT_EQ(hookLog().count("SleeperChild.update"), 1);

    hookLog().clear();
    // Deactivating the parent also disables the child's component, although the child's own flag
    // was not touched.
    sleeper->setActive(false);
    EXPECT_THAT(hookLog().texts(), ElementsAre("Sleeper.onDisable", "SleeperChild.onDisable"));
    e.step();
    sleeper->setActive(true);
    e.step();
    // Woken and started once only; no ticks while inactive.
    EXPECT_THAT(hookLog().withoutTicks(), ElementsAre("Sleeper.onDisable", "SleeperChild.onDisable", "Sleeper.onEnable",
                                                      "SleeperChild.onEnable"));
    // Frame 2 was cleared from the log and frame 3 ran while Sleeper was inactive, which leaves
    // only frame 4.
    EXPECT_THAT(hookLog().framesOf("Sleeper.update"), ElementsAre(4));
}

TEST_F(Lifecycle, DisabledComponentIsWokenButStartsOnlyOnceEnabled) {
    HookRecorder& r = recorded("Lamp");
    // The recorder was already woken and enabled when it was added, so disabling it here logs
    // onDisable at once. Its start is still pending.
    r.setEnabled(false);
    e.runFrames(2);
    EXPECT_THAT(hookLog().texts(), ElementsAre("Lamp.awake", "Lamp.onEnable", "Lamp.onDisable"));

    hookLog().clear();
    r.setEnabled(true);
    // Enabling calls onEnable immediately, but start waits for the next step.
    EXPECT_THAT(hookLog().texts(), ElementsAre("Lamp.onEnable"));
    e.step();
    EXPECT_THAT(hookLog().texts(), ElementsAre("Lamp.onEnable", "Lamp.start", "Lamp.update"));

    r.setEnabled(false);
    e.runFrames(2);
    r.setEnabled(true);
    e.step();
    EXPECT_EQ(hookLog().count("Lamp.start"), 1);
    // Frames 1 and 2 pass disabled, 3 ticks, 4 and 5 pass disabled again and 6 ticks.
    EXPECT_THAT(hookLog().framesOf("Lamp.update"), ElementsAre(3, 6));
    // The only awake was logged before the clear, so a count of 0 shows that enabling again
    // doesn't wake the component twice.
    EXPECT_EQ(hookLog().count("Lamp.awake"), 0);
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenReEnabled) {
    HookRecorder& r = recorded("Lamp");
    r.setEnabled(false);
    r.setEnabled(true);  // queued twice for its first frame; started once
    e.step();
    EXPECT_EQ(hookLog().count("Lamp.start"), 1);
    EXPECT_TRUE(r.started());
}

TEST_F(Lifecycle, ObjectsCreatedDuringTicksTickFromTheNextFrame) {
    recorded("Spawner");
    // Runs from inside the recorder's hook, so the new object is created in the middle of frame
    // 1's update walk. The frame test limits this to one spawn.
    hookLog().reaction = [this](HookRecorder& r, std::string_view hook) {
        if (r.currentLabel() == "Spawner" && hook == "update" && e.frame() == 1) recorded("Spawned");
    };
    e.runFrames(3);
    // Waking happens on creation, in frame 1, while start and the first update wait for frame 2.
    EXPECT_THAT(hookLog().framesOf("Spawned.awake"), ElementsAre(1));
    EXPECT_THAT(hookLog().framesOf("Spawned.start"), ElementsAre(2));
    EXPECT_THAT(hookLog().framesOf("Spawned.update"), ElementsAre(2, 3));
}

// Spawns a recorded object when pressed, as a planting press does.
class PressSpawner : public engine::Component {
public:
    // The object is created active, so its recorder is woken inside addComponent, while the
    // pointer event is still being handled.
    void onPointerDown() override {
        engine::GameObject& o = gameObject().scene().createObject("Pressed");
        o.addComponent<HookRecorder>();
    }
};

TEST_F(Lifecycle, ComponentsCreatedByPointerHandlersGetTheirFirstFrameInTheSameFrame) {
    // A press needs a camera to turn its screen position into a place in the scene, and a collider
    // there to receive it.
    GameObject& camera = scene().createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.setLocalPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    GameObject& button = scene().createObject("Button");
    button.addComponent<engine::BoxCollider>();
    button.addComponent<PressSpawner>();
    // Uses up frame 1 without input, so the press below belongs to frame 2.
    e.step();

    // The cast is unchecked and relies on the fixture's engine running on the headless backend.
    auto& backend = static_cast<engine::HeadlessBackend&>(e.backend());
    // The point 640, 360 is the centre of a 1280 by 720 view and has to fall on the button, which
    // is left at its default position.
    backend.queueNextFrame({engine::InputEvent::Type::ButtonDown, {640, 360}, 0, {}});
    e.step();
    // All three hooks fall in frame 2, unlike an object spawned during update, whose start and
    // first update wait a frame.
    EXPECT_THAT(hookLog().framesOf("Pressed.awake"), ElementsAre(2));
    EXPECT_THAT(hookLog().framesOf("Pressed.start"), ElementsAre(2));
    EXPECT_THAT(hookLog().framesOf("Pressed.update"), ElementsAre(2));
}

TEST_F(Lifecycle, ComponentAddedToAnInactiveObjectWaitsForActivation) {
    GameObject& box = scene().createObject("Box");
    // Deactivated before the component is added; on an active object, awake and onEnable would run
    // during addComponent.
    box.setActive(false);
    box.addComponent<HookRecorder>();
    e.step();
    EXPECT_THAT(hookLog().texts(), IsEmpty());
    box.setActive(true);
    e.step();
    EXPECT_THAT(hookLog().withoutTicks(), ElementsAre("Box.awake", "Box.onEnable", "Box.start"));
}

TEST_F(Lifecycle, ChildOfAnInactiveParentStaysAsleepUntilTheParentWakes) {
    GameObject& parent = scene().createObject("Parent");
    parent.setActive(false);
    HookRecorder& child = recorded("Child", &parent);
    // activeInHierarchy takes the ancestors into account, while activeSelf reports only the
    // object's own flag, which is still set.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    e.step();
    EXPECT_THAT(hookLog().texts(), IsEmpty());
    // Only the parent's flag changes, yet the child's hooks run inside this call, without waiting
    // for a frame.
    parent.setActive(true);
    EXPECT_THAT(hookLog().texts(), ElementsAre("Child.awake", "Child.onEnable"));
    EXPECT_TRUE(child.isActiveAndEnabled());
}

}  // namespace
