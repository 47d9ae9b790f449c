// Physics: trigger contacts and queries on Box2D.
// Guarantees: contacts found during a step are delivered after it, sorted by the pair of collider
// serials, to every component of the lower-serial collider's object and then of the other's
// (onTriggerEnter / onTriggerExit with the other collider). Handlers may create, move, disable and
// destroy freely; every begin found in a step is delivered even if an earlier handler disabled one
// side, but the pair only counts as touching if both sides are still enabled afterwards. Disabling a
// collider, deactivating or destroying its object ends its touching contacts before that call returns,
// each delivered to both sides. Every touching pair gets exactly one exit after its enter. No step runs
// while the time scale is 0, so no contacts begin then; they arrive at the first step after.
// Queries find colliders through the broad phase as of the last step (or their enabling) and test
// them exactly where their objects are now. Physics knows the project settings (layers and which
// meet) and the colliders that add themselves; nothing else of the engine. Handlers are called by
// ComponentWalk's rule: every component of the object, enabled or not, as it was when delivery began.
#pragma once

#include <memory>
#include <vector>

#include "core/math.h"

namespace engine {

class Collider;
struct ProjectSettings;

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

// Where the last step spent its time (milliseconds, measured only while setTimed(true)) and what it
// delivered.
struct PhysicsStepStats {
    double followMs = 0;   // colliders following their objects
    double worldMs = 0;    // Box2D's step
    double deliverMs = 0;  // sorting and delivering contacts
    int begins = 0;
    int ends = 0;
    int contacts = 0;      // pairs Box2D keeps (broad-phase boxes overlapping), touching or not
    int changed = 0;       // colliders placed, moved, reshaped or relayered since the step before
};

class Physics {
public:
    // Layers and which layers meet come from the project settings, read once here.
    explicit Physics(const ProjectSettings& settings);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Frame step: colliders follow their objects, Box2D steps, contacts are delivered.
    void step(float dt);

    // Every enabled collider on `layer` (-1: any) crossed by the segment from `from` to `to`, nearest
    // first (a collider containing `from` at distance 0); ties by serial.
    std::vector<RayHit> lineTest(Vec2 from, Vec2 to, int layer = -1);
    // Every enabled collider on `layer` (-1: any) containing the point, by serial.
    std::vector<Collider*> overlapPoint(Vec2 point, int layer = -1);

    // Colliders touching this one (as delivered so far), by serial.
    std::vector<Collider*> touching(const Collider& c) const;
    size_t bodyCount() const;
    const PhysicsStepStats& lastStepStats() const;
    // Whether steps read the clock for their times (off: the times read 0; the counts are kept).
    void setTimed(bool on);

    // Called by colliders when they become enabled on an active object, and when they stop.
    void add(Collider& c);
    void remove(Collider& c);
    // Brings one collider's body to where its object and fields say now.
    void refresh(Collider& c);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

void registerPhysics(class Registry& registry);

}  // namespace engine
