// Components of the smoke scene, the engine's own test scene (`--scene Smoke`): a few objects that
// tick, move and touch each other.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {
class Registry;
template <class T> class TypeBuilder;
}  // namespace engine

namespace app {

// Moves back and forth along x between two bounds.
class SmokeMover : public engine::Component {
public:
    float speed = 1;
    float minX = -3, maxX = 3;
    static void describe(engine::TypeBuilder<SmokeMover>& t);
    void update() override;
};

// Counts the contacts its collider begins and ends.
class SmokeCounter : public engine::Component {
public:
    int begun = 0;
    int ended = 0;
    static void describe(engine::TypeBuilder<SmokeCounter>& t);
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

void registerSmoke(engine::Registry& registry);

}  // namespace app
