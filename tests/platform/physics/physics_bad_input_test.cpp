// Bad input is logged and leaves the world working.
#include <limits>

#include "io/log.h"
#include "platform/physics/trigger_fixture.h"

namespace physicstest {
namespace {

using PhysicsBadInput = TriggerTest;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(PhysicsBadInput, APlacementThatIsNotANumberIsReportedAndSkipped) {
    engine::log::Capture log;
    box("A", {0, 0});
    GameObject& b = box("B", {kNaN, 0});
    EXPECT_EQ(stepAndTake(2), Journal{});
    EXPECT_TRUE(log.contains("not a number"));
    // Being skipped is not permanent: once B has a valid position again, it makes contacts at the
    // next step.
    moveTo(b, {0.5f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    b.setLocalScale({kNaN, 1, 1});
    // B was touching A, and an empty journal here means no exit either: a bad scale is skipped,
    // not taken as B moving away.
    EXPECT_EQ(stepAndTake(), Journal{});
    EXPECT_TRUE(physics().lineTest({kNaN, 0}, {1, 0}).empty());
    EXPECT_TRUE(physics().overlapPoint({0, kNaN}).empty());
}

TEST_F(PhysicsBadInput, ALayerOutOfRangeIsReportedAndActsAsTheDefault) {
    engine::log::Capture log;
    box("A", {0, 0});
    GameObject& b = object("B", {0.5f, 0});
    // The layer is set before the collider is added, so the collider meets the bad value at once
    // and the message is expected before any step.
    b.setLayer(40);
    b.addComponent<engine::BoxCollider>();
    EXPECT_TRUE(log.contains("layer 40"));
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
}

TEST_F(PhysicsBadInput, ShapesOfNoSizeStillTouchWhatSurroundsThem) {
    box("Big", {0, 0}, {2, 2});
    // Big spans -1 to 1 on both axes, so the sizeless box and circle lie well inside it. They are
    // 1 apart, so no pair forms between the two.
    box("Flat", {0.5f, 0}, {0, 0});
    circle("Dot", {-0.5f, 0}, 0);
    EXPECT_EQ(stepAndTake(), (Journal{"Big+Flat", "Flat+Big", "Big+Dot", "Dot+Big"}));
}

TEST_F(PhysicsBadInput, SteppingFromAHandlerIsRefused) {
    engine::log::Capture log;
    GameObject& a = box("A", {0, 0});
    box("B", {0.5f, 0});
    // The handler runs while a step is delivering contacts, so this call would re-enter it. The
    // inner call is refused with a log line, and the outer step still delivers both sides.
    recorder(a).reaction = [&](bool, Collider&) { physics().step(1.0f / 60); };
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_TRUE(log.contains("step called from a contact handler"));
}

}  // namespace
}  // namespace physicstest
