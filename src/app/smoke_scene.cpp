/*
 * Moves one component by frame time and counts trigger contacts in another; registerSmoke adds
 * both to the registry by name.
 */
#include "app/smoke_scene.h"

#include "core/registry.h"
#include "engine.h"

namespace app {

void SmokeMover::describe(engine::TypeBuilder<SmokeMover>& t) {
    t.field("speed", &SmokeMover::speed).field("minX", &SmokeMover::minX).field("maxX", &SmokeMover::maxX);
}

void SmokeMover::update() {
    engine::GameObject& o = gameObject();
    engine::Vec3 p = o.localPosition();
    p.x += speed * engine().time().deltaTime();
    // The sign of speed is tested too, so an object still beyond its bound after turning does not
    // turn again. At x 3.02 with maxX 3, speed 1 becomes -1 once.
    if ((p.x > maxX && speed > 0) || (p.x < minX && speed < 0)) speed = -speed;
    o.setLocalPosition(p);
}

void SmokeCounter::describe(engine::TypeBuilder<SmokeCounter>& t) {
    t.field("begun", &SmokeCounter::begun).field("ended", &SmokeCounter::ended);
}

void SmokeCounter::onTriggerEnter(engine::Collider&) { ++begun; }
void SmokeCounter::onTriggerExit(engine::Collider&) { ++ended; }

void registerSmoke(engine::Registry& r) {
    r.add<SmokeMover>("SmokeMover");
    r.add<SmokeCounter>("SmokeCounter");
}

}  // namespace app
