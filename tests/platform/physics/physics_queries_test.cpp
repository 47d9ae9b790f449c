// Line tests and point queries: order, layers, exactness against Box2D's padded broad phase.
#include "platform/physics/trigger_fixture.h"
#include "resources/resources.h"

namespace physicstest {
namespace {

class PhysicsQueries : public TriggerTest {
protected:
    // Indices are looked up by name, so the tests do not depend on the order of layers in the
    // project settings.
    int layer(const char* name) { return e.resources().project().layerIndex(name); }
    // Both overloads keep the order of the results, so comparing the names checks the sorting as
    // well as the contents.
    static std::vector<std::string> names(const std::vector<engine::RayHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
    static std::vector<std::string> names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->gameObject().name());
        return out;
    }
};

TEST_F(PhysicsQueries, LineTestReturnsEveryColliderCrossedNearestFirstOnTheAskedLayer) {
    int zombie = layer("Zombie");
    box("Far", {6, 0}).setLayer(zombie);
    circle("Near", {1, 0}, 0.25f);
    box("Middle", {3, 0}).setLayer(zombie);
    // It spans y 0.05 to 0.15, so the line at y 0 misses it by 0.05, while a box padded by 0.1
    // would reach down to -0.05.
    box("Beside", {3, 0.1f}, {1, 0.1f});  // its broad-phase box reaches the line, the box does not
    e.step();

    auto hits = physics().lineTest({0, 0}, {10, 0});
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    // An ASSERT, because the lines below index hits and must not run on a shorter list.
    ASSERT_EQ(hits.size(), 3u);
    // Distances are in world units from the start to the near edge, not fractions of the line: 1 -
    // 0.25 = 0.75, then 3 - 0.5 = 2.5 and 6 - 0.5 = 5.5.
    EXPECT_NEAR(hits[0].distance, 0.75f, 1e-5f);
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-5f);

    EXPECT_EQ(names(physics().lineTest({0, 0}, {10, 0}, zombie)), (std::vector<std::string>{"Middle", "Far"}));
    // Backwards, and stopping short.
    EXPECT_EQ(names(physics().lineTest({10, 0}, {2.4f, 0})), (std::vector<std::string>{"Far", "Middle"}));
    // Middle begins at 2.5, so a line ending at 2.4 stops 0.1 short of it.
    EXPECT_EQ(names(physics().lineTest({0, 0}, {2.4f, 0})), (std::vector<std::string>{"Near"}));
}

TEST_F(PhysicsQueries, LineTestStartingInsideAColliderHitsItAtDistanceZero) {
    box("Under", {0, 0}, {2, 2});
    circle("Ring", {0.3f, 0}, 0.5f);
    box("Ahead", {3, 0});
    // The start, x 0.2, is inside both Under (-1 to 1) and Ring (-0.2 to 0.8). Both are at
    // distance 0, and the tie goes to the one created first.
    auto hits = physics().lineTest({0.2f, 0}, {10, 0});
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Under", "Ring", "Ahead"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vec2(0.2f, 0));
    EXPECT_EQ(hits[1].distance, 0.0f);
    // A segment of no length is a point test.
    EXPECT_EQ(names(physics().lineTest({0.5f, 0.5f}, {0.5f, 0.5f})), (std::vector<std::string>{"Under"}));
}

TEST_F(PhysicsQueries, LineTestTiesAreBrokenBySerial) {
    box("First", {2, 0});
    box("Second", {2, 0});
    EXPECT_EQ(names(physics().lineTest({0, 0}, {5, 0})), (std::vector<std::string>{"First", "Second"}));
    // Reversing the line does not reverse a tie: both boxes are equally far from either end, so
    // creation order decides again.
    EXPECT_EQ(names(physics().lineTest({5, 0}, {0, 0})), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(PhysicsQueries, OverlapPointIsExactAndOrderedBySerial) {
    // The names run against the creation order on purpose: Late is made first and has the lower
    // serial, so it must be listed first.
    GameObject& late = box("Late", {0.3f, 0});
    box("Early", {0, 0});
    circle("Round", {5, 0}, 0.5f);
    e.step();
    EXPECT_EQ(names(physics().overlapPoint({0.2f, 0})), (std::vector<std::string>{"Late", "Early"}));
    // Inside the broad phase's 0.1 padding, outside every shape.
    EXPECT_TRUE(physics().overlapPoint({0.85f, 0}).empty());
    EXPECT_TRUE(physics().overlapPoint({0, 0.55f}).empty());
    // An offset of 0.38 on both axes is 0.54 from the centre, outside the radius of 0.5 though
    // inside the circle's bounding box; 0.34 on both is 0.48, and inside.
    EXPECT_TRUE(physics().overlapPoint({5.38f, 0.38f}).empty());
    EXPECT_EQ(names(physics().overlapPoint({5.34f, 0.34f})), (std::vector<std::string>{"Round"}));
    // Edges count.
    EXPECT_EQ(names(physics().overlapPoint({-0.5f, 0})), (std::vector<std::string>{"Early"}));

    // The queries below run without a step in between, so they must see the new layer straight
    // away.
    late.setLayer(layer("Zombie"));
    EXPECT_EQ(names(physics().overlapPoint({0.2f, 0}, layer("Zombie"))), (std::vector<std::string>{"Late"}));
    EXPECT_TRUE(physics().overlapPoint({0.2f, 0}, layer("Plant")).empty());
}

TEST_F(PhysicsQueries, QueriesSeeOnlyEnabledCollidersOnActiveObjects) {
    GameObject& off = box("Off", {0, 0});
    GameObject& inactive = box("Inactive", {0, 0});
    box("On", {0, 0});
    // Both are switched off without a step, and the queries must leave them out at once. The body
    // count of 1 at the end shows that a collider which is off keeps no body in the world.
    collider(off).setEnabled(false);
    inactive.setActive(false);
    EXPECT_EQ(names(physics().overlapPoint({0, 0})), (std::vector<std::string>{"On"}));
    EXPECT_EQ(names(physics().lineTest({-2, 0}, {2, 0})), (std::vector<std::string>{"On"}));
    EXPECT_EQ(physics().bodyCount(), 1u);
}

}  // namespace
}  // namespace physicstest
