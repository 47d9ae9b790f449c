/*
 * Ties a collider's body in Physics to its enabled state, and works out its placement from the
 * object on request, so point tests see moves that no physics step has applied yet.
 */
#include "physics/collider.h"

#include "core/registry.h"
#include "engine.h"
#include "physics/physics.h"

namespace engine {

void Collider::describe(TypeBuilder<Collider>& t) { t.field("offset", &Collider::offset); }

void Collider::onEnable() { engine().physics().add(*this); }

void Collider::onDisable() { engine().physics().remove(*this); }

// The dirty flag makes follow() rebuild the shape even if it compares equal; without a body (slot_
// is -1) nothing more happens until add().
void Collider::shapeChanged() {
    shapeDirty_ = true;
    if (slot_ >= 0) engine().physics().refresh(*this);
}

ColliderPlacement Collider::placement() const {
    ColliderPose pose = poseOf(gameObject());
    return {pose, shapeFor(pose)};
}

bool Collider::containsPoint(Vec2 world) const { return placement().contains(world); }

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) { t.field("size", &BoxCollider::size); }

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) { t.field("radius", &CircleCollider::radius); }

void registerPhysics(Registry& r) {
    r.add<Collider>("Collider");
    r.add<BoxCollider, Collider>("BoxCollider");
    r.add<CircleCollider, Collider>("CircleCollider");
}

}  // namespace engine
