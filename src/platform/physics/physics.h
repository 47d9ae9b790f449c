// Physics: trigger contacts and queries on Box2D.
// Guarantees: contacts found during a step are delivered after it, sorted by the colliders' ids, to
// the components of both objects (onTriggerEnter / onTriggerExit with the other collider); handlers may
// create, move, disable and destroy freely. Disabling a collider, deactivating or destroying its object
// ends its contacts at once. No step runs while the time scale is 0, so no contacts arrive then.
#pragma once

#include <memory>
#include <vector>

#include "core/math.h"

namespace engine {

class Engine;
class Collider;

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();

    // Frame step: colliders follow their objects, Box2D steps, contacts are delivered.
    void step(float dt);

    // Every enabled collider on `layer` (-1: any) crossed by the segment from `from` to `to`, nearest first.
    std::vector<RayHit> lineTest(Vec2 from, Vec2 to, int layer = -1);
    // Every enabled collider on `layer` (-1: any) containing the point, in a fixed order (by id).
    std::vector<Collider*> overlapPoint(Vec2 point, int layer = -1);

    // Called by colliders.
    void add(Collider& c);
    void remove(Collider& c);

    struct Impl;

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

void registerPhysics(class Registry& registry);

}  // namespace engine
