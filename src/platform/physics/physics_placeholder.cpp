// Stand-in until the Box2D service lands: colliders exist as data, no contacts are reported.
#include "core/registry.h"
#include "physics/collider.h"
#include "physics/physics.h"

namespace engine {

struct Physics::Impl {};
Physics::Physics(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
// Defined here, after Impl, because unique_ptr needs the complete type to delete it.
Physics::~Physics() = default;
void Physics::step(float) {}
// Both queries return an empty vector whatever the arguments, even for a point inside an enabled
// collider.
std::vector<RayHit> Physics::lineTest(Vec2, Vec2, int) { return {}; }
std::vector<Collider*> Physics::overlapPoint(Vec2, int) { return {}; }
void Physics::add(Collider&) {}
void Physics::remove(Collider&) {}

void Collider::describe(TypeBuilder<Collider>& t) { t.field("offset", &Collider::offset); }
// Neither hook calls Physics::add or remove, so enabling leaves no registration to undo.
void Collider::onEnable() {}
void Collider::onDisable() {}
void BoxCollider::describe(TypeBuilder<BoxCollider>& t) { t.field("size", &BoxCollider::size); }
// Ignores both size and point, so even the box's centre tests as outside.
bool BoxCollider::containsPoint(Vec2) const { return false; }
void CircleCollider::describe(TypeBuilder<CircleCollider>& t) { t.field("radius", &CircleCollider::radius); }
bool CircleCollider::containsPoint(Vec2) const { return false; }

// Collider is added before the two shapes that name it as second type argument.
void registerPhysics(Registry& r) {
    r.add<Collider>("Collider");
    r.add<BoxCollider, Collider>("BoxCollider");
    r.add<CircleCollider, Collider>("CircleCollider");
}

}  // namespace engine
