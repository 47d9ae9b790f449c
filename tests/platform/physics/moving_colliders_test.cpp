// Colliders that move every step, as the parts of a walking or bobbing object do: a plain move only
// moves the body, and a turn, a new scale or a field written in the same step as a move still
// reshapes it.
#include <functional>
#include <string>

#include "platform/physics/trigger_fixture.h"

namespace physicstest {
namespace {

using MovingColliders = TriggerTest;

TEST_F(MovingColliders, AChangeInTheStepOfAMoveIsPickedUp) {
    using Change = std::function<void(GameObject& part)>;
    struct Case {
        const char* name;
        Vec2 size;
        Change change;  // made at step 10, when the part is far from the target
        int touchesAt;  // the first step it touches the target
    };
    auto box = [](GameObject& part) -> engine::BoxCollider& { return *part.getComponent<engine::BoxCollider>(); };
    // The part sits at its parent's origin; the parent walks from x = -3.03 by 0.1 a step towards a
    // unit box at the origin, so a part half w wide first touches at the first step n with
    // -3.03 + 0.1 n + w >= -0.5.
    const Case cases[] = {
        {"only moved", {0.5f, 0.5f}, [](GameObject&) {}, 23},
        {"scaled", {0.5f, 0.5f}, [](GameObject& p) { p.setLocalScale({2, 1, 1}); }, 21},
        {"its size written directly", {0.5f, 0.5f}, [&](GameObject& p) { box(p).size = {1, 0.5f}; }, 21},
        {"its offset written directly", {0.5f, 0.5f}, [&](GameObject& p) { box(p).offset = {0.25f, 0}; }, 21},
        {"turned a quarter", {1.5f, 0.5f}, [](GameObject& p) { p.setLocalRotation(engine::Quat::axisAngle({0, 0, 1}, 90)); },
         23},
        {"turned with its parent", {1.5f, 0.5f},
         [](GameObject& p) { p.parent()->setLocalRotation(engine::Quat::axisAngle({0, 0, 1}, 90)); }, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& target = TriggerTest::box("Target", {0, 0});
        GameObject& walker = e.scene().createObject("Walker");
        walker.setLocalPosition({-3.03f, 0, 0});
        GameObject& part = TriggerTest::box("Part", {-3.03f, 0}, c.size, &walker);
        take();
        int touched = 0;
        for (int n = 1; n <= 30 && !touched; ++n) {
            walker.setLocalPosition({-3.03f + 0.1f * static_cast<float>(n), 0, 0});
            if (n == 10) c.change(part);
            for (const std::string& entry : stepAndTake())
                if (entry == "Target+Part") touched = n;
        }
        EXPECT_EQ(touched, c.touchesAt);
        e.scene().destroy(&target);
        e.scene().destroy(&walker);
        e.step();
        take();
    }
}

}  // namespace
}  // namespace physicstest
