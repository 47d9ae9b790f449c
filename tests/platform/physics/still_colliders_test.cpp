// Colliders that stand still: their bodies sleep, so Box2D does not re-test their pairs, and yet every
// begin and end is as if every pair were tested at every step.
#include <functional>

#include "platform/physics/trigger_fixture.h"
#include "resources/resources.h"

namespace physicstest {
namespace {

using StillColliders = TriggerTest;

TEST_F(StillColliders, AStillColliderAndAMovingOneBeginAndEndWhicheverMoves) {
    GameObject& still = box("Still", {0, 0});
    GameObject& mover = box("Mover", {3, 0});
    EXPECT_EQ(stepAndTake(10), Journal{});
    EXPECT_EQ(physics().lastStepStats().changed, 0) << "nothing moved, so nothing is re-tested";

    moveTo(mover, {0.9f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"Still+Mover", "Mover+Still"}));
    EXPECT_EQ(physics().lastStepStats().changed, 1);
    EXPECT_EQ(stepAndTake(10), Journal{});

    // The side that stood still through all of it moves away.
    moveTo(still, {-0.2f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"Still-Mover", "Mover-Still"}));
    EXPECT_EQ(stepAndTake(10), Journal{});
    moveTo(still, {0.1f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"Still+Mover", "Mover+Still"}));
}

TEST_F(StillColliders, TwoStillCollidersThatTouchStayTouchingWithoutNewBegins) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = circle("B", {0.6f, 0}, 0.5f);
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(30), Journal{});
    EXPECT_EQ(physics().touching(collider(a)), std::vector<Collider*>{&collider(b)});
    EXPECT_EQ(physics().touching(collider(b)), std::vector<Collider*>{&collider(a)});
    // Setting the pose they already have is not a move either.
    moveTo(a, {0, 0});
    EXPECT_EQ(stepAndTake(), Journal{});
    EXPECT_EQ(physics().lastStepStats().changed, 0);
}

// Every way an ancestor can carry a still collider onto another one, and back off it.
TEST_F(StillColliders, AColliderMovedByAnAncestorIsSeenAsMoved) {
    using Act = std::function<void(GameObject& grandparent, GameObject& child)>;
    struct Case {
        const char* name;
        Vec2 childLocal;  // under a parent at the grandparent's origin; the grandparent stands at (0, 2)
        Act in, out;
    } cases[] = {
        {"moved", {0, 0}, [](GameObject& g, GameObject&) { g.setLocalPosition({0, 0, 0}); },
         [](GameObject& g, GameObject&) { g.setLocalPosition({0, 2, 0}); }},
        {"scaled", {0, 0}, [](GameObject& g, GameObject&) { g.setLocalScale({1, 10, 1}); },
         [](GameObject& g, GameObject&) { g.setLocalScale({1, 1, 1}); }},
        {"turned", {0, 2}, [](GameObject& g, GameObject&) { g.setLocalRotation(engine::Quat::axisAngle({0, 0, 1}, 180)); },
         [](GameObject& g, GameObject&) { g.setLocalRotation({}); }},
        {"re-parented", {0, 0}, [](GameObject& g, GameObject& c) { c.setParent(g.scene().find("Near"), false); },
         [](GameObject& g, GameObject& c) { c.setParent(g.find("Parent"), false); }},
    };
    GameObject& target = box("Target", {0, 0}, {0.5f, 0.5f});
    e.scene().createObject("Near");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& grandparent = e.scene().createObject("Grandparent");
        grandparent.setLocalPosition({0, 2, 0});
        GameObject& parent = e.scene().createObject("Parent", &grandparent);
        GameObject& child = box("Child", {c.childLocal.x, c.childLocal.y + 2}, {0.5f, 0.5f}, &parent);
        EXPECT_EQ(stepAndTake(5), Journal{});
        c.in(grandparent, child);
        EXPECT_EQ(stepAndTake(), (Journal{"Target+Child", "Child+Target"}));
        EXPECT_EQ(stepAndTake(5), Journal{});
        c.out(grandparent, child);
        EXPECT_EQ(stepAndTake(), (Journal{"Target-Child", "Child-Target"}));
        e.scene().destroy(&grandparent);
        e.step();
        take();
    }
    EXPECT_TRUE(physics().touching(collider(target)).empty());
}

TEST_F(StillColliders, ChangesMadeBetweenStepsOnStillCollidersAreTested) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {1.5f, 0});
    EXPECT_EQ(stepAndTake(5), Journal{});

    // A setter rebuilds the body at once, before the step: the step must still test it.
    static_cast<engine::BoxCollider&>(collider(a)).setSize({2.5f, 1});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(5), Journal{});
    collider(b).setOffset({1, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));

    // A handler that resizes after the step's contacts were found counts for the next step.
    collider(b).setOffset({});
    recorder(a).reaction = [&](bool enter, Collider&) {
        if (enter) static_cast<engine::BoxCollider&>(collider(a)).setSize({0.5f, 0.5f});
    };
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
}

TEST_F(StillColliders, FieldsWrittenDirectlyOnAStillObjectArePickedUpAtTheNextStep) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = circle("B", {1.5f, 0}, 0.25f);
    EXPECT_EQ(stepAndTake(5), Journal{});

    // No setter, no move: only the fields say the shape changed.
    static_cast<engine::BoxCollider&>(collider(a)).size = {2.6f, 1};
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    static_cast<engine::CircleCollider&>(collider(b)).radius = 0.1f;
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
    collider(b).offset = {-0.3f, 0};
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(5), Journal{});
}

TEST_F(StillColliders, EnablingDisablingAndLayersStillWorkOnStillColliders) {
    const auto& project = e.resources().project();
    int ui = project.layerIndex("UI");
    int zombie = project.layerIndex("Zombie");
    int plant = project.layerIndex("Plant");  // zombies meet plants (not one another)
    ASSERT_TRUE(project.layersMeet(plant, zombie));
    ASSERT_FALSE(project.layersMeet(ui, zombie));

    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {0.5f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(10), Journal{});

    collider(a).setEnabled(false);
    EXPECT_EQ(take(), (Journal{"A-B", "B-A"}));
    EXPECT_EQ(stepAndTake(10), Journal{});
    collider(a).setEnabled(true);
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));

    b.setActive(false);
    EXPECT_EQ(take(), (Journal{"A-B", "B-A"}));
    EXPECT_EQ(stepAndTake(10), Journal{});
    b.setActive(true);
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(10), Journal{});

    a.setLayer(ui);
    b.setLayer(zombie);
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
    EXPECT_EQ(stepAndTake(10), Journal{});
    a.setLayer(plant);
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
}

}  // namespace
}  // namespace physicstest
