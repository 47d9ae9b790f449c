// GameObject: the child list, transforms through parents (mirroring included), components by name.
#include "core/game_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/log.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace {

using ::testing::ElementsAre;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using testsupport::EngineTest;
using testsupport::HookRecorder;
using testsupport::hookLog;
using testsupport::Near3;
using testsupport::SameRotation;

using Hierarchy = EngineTest;

// Sibling indexes count from zero in creation order, and a child moved by index takes its place in
// the list while the others close up around it.
TEST_F(Hierarchy, ChildrenKeepTheirOrderAndCanBeReordered) {
    GameObject& p = scene().createObject("P");
    GameObject& a = scene().createObject("A", &p);
    GameObject& b = scene().createObject("B", &p);
    GameObject& c = scene().createObject("C", &p);
    EXPECT_THAT(p.children(), ElementsAre(&a, &b, &c));
    EXPECT_EQ(c.siblingIndex(), 2);

    c.setSiblingIndex(0);
    EXPECT_THAT(p.children(), ElementsAre(&c, &a, &b));
    // An index past the end is clamped to the last place: with three children, 99 puts a at index
    // 2. Reordering must leave the parent pointer alone.
    a.setSiblingIndex(99);
    EXPECT_THAT(p.children(), ElementsAre(&c, &b, &a));
    EXPECT_EQ(a.siblingIndex(), 2);
    EXPECT_EQ(a.parent(), &p);

    GameObject& other = scene().createObject("Other");
    // An object without a parent is ordered among the scene's roots, so Other, created after P,
    // moves in front of it.
    other.setSiblingIndex(0);
    EXPECT_THAT(scene().roots(), ElementsAre(&other, &p));
}

// By default setParent recomputes the local values so that the world pose stays put; with false as
// second argument it keeps the local values and lets the world pose change.
TEST_F(Hierarchy, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& parent = scene().createObject("Parent");
    parent.setLocalPosition({2, 0, 0});
    parent.setLocalRotation(Quat::euler(0, 0, 90));
    parent.setLocalScale({2, 2, 2});
    GameObject& child = scene().createObject("Child");
    child.setLocalPosition({3, 1, 0});
    child.setLocalRotation(Quat::euler(0, 0, 30));

    child.setParent(&parent);
    EXPECT_THAT(child.position(), Near3(Vec3{3, 1, 0}));
    EXPECT_THAT(child.rotation(), SameRotation(Quat::euler(0, 0, 30)));
    EXPECT_THAT(child.lossyScale(), Near3(Vec3{1, 1, 1}));
    // Worked back through the parent: (3, 1) minus (2, 0) is (1, 1), turned by -90 degrees gives
    // (1, -1), and divided by the scale of 2 gives (0.5, -0.5).
    EXPECT_THAT(child.localPosition(), Near3(Vec3{0.5f, -0.5f, 0}));
    EXPECT_THAT(parent.children(), ElementsAre(&child));

    // The local position (0.5, -0.5, 0) is kept and, with no parent left, read as the world
    // position. The child joins the roots at the end of the list.
    child.setParent(nullptr, false);
    EXPECT_THAT(child.position(), Near3(Vec3{0.5f, -0.5f, 0}));
    EXPECT_THAT(scene().roots(), ElementsAre(&parent, &child));
}

// Both calls would put Top beneath itself, once through its own child and once directly. Each must
// leave the hierarchy as it was, since code that walks up the parents would never reach a root in
// a loop.
TEST_F(Hierarchy, SetParentRefusesToMakeALoop) {
    GameObject& top = scene().createObject("Top");
    GameObject& below = scene().createObject("Below", &top);
    top.setParent(&below);
    top.setParent(&top);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(below.parent(), &top);
}

// The object's own active flag is untouched here; only the new parent's state changes the result.
// That is why moving it back to the root enables the component again without a setActive call.
TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDeactivates) {
    HookRecorder& r = recorded("Mover");
    GameObject& off = scene().createObject("Off");
    off.setActive(false);
    r.gameObject().setParent(&off);
    EXPECT_FALSE(r.gameObject().activeInHierarchy());
    EXPECT_EQ(hookLog().count("Mover.onDisable"), 1);
    r.gameObject().setParent(nullptr);
    EXPECT_TRUE(r.isActiveAndEnabled());
}

using Transform = EngineTest;

// Each level scales the local position by its parent's world scale, turns it by the parent's world
// rotation and adds the parent's world position.
TEST_F(Transform, WorldValuesComposeThroughParents) {
    GameObject& grand = scene().createObject("Grand");
    grand.setLocalPosition({1, 1, 0});
    grand.setLocalRotation(Quat::euler(0, 0, 90));
    grand.setLocalScale({2, 2, 1});
    GameObject& parent = scene().createObject("Parent", &grand);
    parent.setLocalPosition({1, 0, 0});
    parent.setLocalRotation(Quat::euler(0, 0, 90));
    GameObject& child = scene().createObject("Child", &parent);
    child.setLocalPosition({1, 0, 0});
    child.setLocalScale({0.5f, 1, 1});

    // Grand scales (1, 0) to (2, 0), turns it to (0, 2) and adds (1, 1), giving (1, 3). For the
    // child, two quarter turns make 180 degrees, so (2, 0) becomes (-2, 0) and lands on (-1, 3).
    EXPECT_THAT(parent.position(), Near3(Vec3{1, 3, 0}));
    EXPECT_THAT(child.position(), Near3(Vec3{-1, 3, 0}));
    EXPECT_THAT(child.rotation(), SameRotation(Quat::euler(0, 0, 180)));
    EXPECT_THAT(child.lossyScale(), Near3(Vec3{1, 2, 1}));
    // The child's own scale counts here too: (0, 1) grows to (0, 2) by the lossy scale, turns to
    // (0, -2), and added to (-1, 3) gives (-1, 1). The inverse call must take the same steps back.
    EXPECT_THAT(child.transformPoint({0, 1, 0}), Near3(Vec3{-1, 1, 0}));
    EXPECT_THAT(child.inverseTransformPoint({-1, 1, 0}), Near3(Vec3{0, 1, 0}));

    // The setters take world values, so the child's local values have to be solved against a
    // parent that is already turned and scaled.
    child.setPosition({5, 5, 0});
    EXPECT_THAT(child.position(), Near3(Vec3{5, 5, 0}));
    child.setRotation(Quat::euler(0, 0, 45));
    EXPECT_THAT(child.rotation(), SameRotation(Quat::euler(0, 0, 45)));
}

// Seen in the xy plane, a half turn about y negates x and keeps y, so the 2D world matrix gets a
// negative determinant. Children inherit the mirror through the same composition.
TEST_F(Transform, HalfTurnAboutYMirrorsTheObjectAndItsChildren) {
    GameObject& o = scene().createObject("Mirrored");
    o.setLocalPosition({5, 0, 0});
    o.setLocalRotation(Quat::euler(0, 180, 0));
    GameObject& child = scene().createObject("Child", &o);
    child.setLocalPosition({1, 2, 0});

    EXPECT_LT(o.worldAffine().determinant(), 0);
    EXPECT_THAT(o.transformPoint({1, 0, 0}), Near3(Vec3{4, 0, 0}));
    EXPECT_THAT(child.position(), Near3(Vec3{4, 2, 0}));
    EXPECT_LT(child.worldAffine().determinant(), 0);
    // The child sits at x = 4 and its own x axis points left because of the parent, so one unit
    // along it ends at 3.
    engine::Vec2 p = child.worldAffine().apply({1, 0});
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);

    // A second half turn undoes the mirror; a turn about z keeps it.
    child.setLocalRotation(Quat::euler(0, 180, 0));
    EXPECT_GT(child.worldAffine().determinant(), 0);
    child.setLocalRotation(Quat::euler(0, 0, 90));
    EXPECT_LT(child.worldAffine().determinant(), 0);
}

// The default direction is turned by the object's rotation, while false takes it along the world
// axes. In both cases the length is in world units, whatever the parents' scale.
TEST_F(Transform, TranslateMovesAlongTheObjectsOwnAxesInWorldUnits) {
    GameObject& o = scene().createObject("Walker");
    o.setLocalRotation(Quat::euler(0, 0, 90));
    o.translate({1, 0, 0});
    EXPECT_THAT(o.position(), Near3(Vec3{0, 1, 0}));
    o.translate({1, 0, 0}, false);
    EXPECT_THAT(o.position(), Near3(Vec3{1, 1, 0}));

    o.setLocalRotation(Quat::euler(0, 180, 0));
    o.translate({-2, 0, 0});  // a mirrored walker walking "left" goes right
    EXPECT_THAT(o.position(), Near3(Vec3{3, 1, 0}));

    GameObject& big = scene().createObject("Big");
    big.setLocalScale({2, 2, 2});
    big.setLocalPosition({10, 0, 0});
    GameObject& kid = scene().createObject("Kid", &big);
    kid.setLocalRotation(Quat::euler(0, 0, 90));
    // Big's scale of 2 must not stretch the step: Kid moves one world unit from (10, 0) to (10,
    // 1), which is only half a unit in Big's local space.
    kid.translate({1, 0, 0});
    EXPECT_THAT(kid.position(), Near3(Vec3{10, 1, 0}));
    kid.translate({1, 0, 0}, false);
    EXPECT_THAT(kid.position(), Near3(Vec3{11, 1, 0}));
}

// A zero scale on z cannot be inverted, yet it must not spoil x and y with infinities or NaN.
TEST_F(Transform, ZeroZScaleLeavesXAndYWorking) {
    GameObject& flat = scene().createObject("Flat");
    flat.setLocalPosition({1, 1, 5});
    flat.setLocalScale({2, 3, 0});
    GameObject& child = scene().createObject("Child", &flat);
    child.setLocalPosition({1, 1, 7});

    EXPECT_THAT(child.position(), Near3(Vec3{3, 4, 5}));
    EXPECT_THAT(flat.transformPoint({-1, 2, 9}), Near3(Vec3{-1, 7, 5}));
    // On x and y, (3, 4) minus (1, 1) is (2, 3), divided by the scale (2, 3) gives (1, 1). The z
    // scale is zero, so no z can be recovered and the test asks only for a finite number.
    Vec3 back = flat.inverseTransformPoint({3, 4, 9});
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
    EXPECT_TRUE(std::isfinite(back.z));
    // Local x and y come from (5 - 1) / 2 and (7 - 1) / 3, both 2. The z is left unchecked because
    // flat puts every child at z = 5.
    child.setPosition({5, 7, 0});
    EXPECT_THAT(child.localPosition().xy(), ::testing::Eq(engine::Vec2{2, 2}));

    flat.setLocalRotation(Quat::euler(0, 180, 0));
    EXPECT_THAT(flat.transformPoint({1, 1, 0}), Near3(Vec3{-1, 4, 5}));
    engine::Affine2 a = flat.worldAffine();
    // The mirror turns the x scale of 2 into -2, and -2 times the y scale of 3 is -6.
    EXPECT_NEAR(a.determinant(), -6, 1e-4);

    GameObject& loose = scene().createObject("Loose");
    loose.setLocalPosition({4, 4, 0});
    // Keeping the world pose must work through the mirror and the zero scale together, but only x
    // and y can be kept.
    loose.setParent(&flat);
    EXPECT_NEAR(loose.position().x, 4, 1e-4);
    EXPECT_NEAR(loose.position().y, 4, 1e-4);
}

using Components = EngineTest;

TEST_F(Components, AddedByRegisteredNameOrRefusedWithAnError) {
    GameObject& o = scene().createObject("Host");
    engine::Component* c = o.addComponent("HookRecorder");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeName(), "HookRecorder");
    // Both hooks have already run when addComponent returns; no frame is stepped in this test.
    EXPECT_THAT(hookLog().texts(), ElementsAre("Host.awake", "Host.onEnable"));

    engine::log::Capture log;
    EXPECT_EQ(o.addComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(log.contains("NoSuchThing"));
    EXPECT_EQ(o.components().size(), 1u);
}

// The labels tell two components of one type apart in the log. The result says whether a receiver
// was found, and a message nobody takes is also logged.
TEST_F(Components, SendMessageReachesEveryComponentThatHasTheMethod) {
    GameObject& o = scene().createObject("Both");
    o.addComponent<HookRecorder>()->label = "One";
    o.addComponent<HookRecorder>()->label = "Two";
    EXPECT_TRUE(o.sendMessage("mark"));
    EXPECT_EQ(hookLog().count("One.mark"), 1);
    EXPECT_EQ(hookLog().count("Two.mark"), 1);

    engine::log::Capture log;
    EXPECT_FALSE(o.sendMessage("nothing"));
    EXPECT_TRUE(log.contains("nothing"));
}

TEST_F(Components, LookupInChildrenSkipsInactiveObjectsUnlessAsked) {
    GameObject& root = scene().createObject("Root");
    GameObject& off = scene().createObject("Off", &root);
    auto* hidden = off.addComponent<HookRecorder>();
    off.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<HookRecorder>(true), hidden);
    // The search upwards begins at the object itself and finds the component although that object
    // is inactive.
    EXPECT_EQ(off.getComponentInParent<HookRecorder>(), hidden);
    EXPECT_EQ(root.getComponentsInChildren<HookRecorder>(true).size(), 1u);
}

}  // namespace
