/*
 * Hits zombies as they touch a box that start() sizes and enables. Both handlers go through
 * zombieWithinOneRow(), which compares the zombie's row at the moment of contact with the zone's,
 * so `row` has to be set before contacts arrive.
 */
#include "plants/sensor_blasts.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "physics/collider.h"
#include "plants/sensors.h"
#include "zombies/zombie.h"

namespace game {

namespace {

engine::Ref<engine::BoxCollider> sizedBox(engine::Component& zone, engine::Vec2 size) {
    auto* box = zone.getComponent<engine::BoxCollider>();
    if (box) {
        // Sized before it is enabled, so a box that was off goes live at its final size.
        box->setSize(size);
        box->setEnabled(true);
    }
    return engine::Ref<engine::BoxCollider>(box);
}

Zombie* zombieWithinOneRow(engine::Collider& other, int row) {
    Zombie* z = zombieIn(other);
    // With row 2, zombies in rows 1, 2 and 3 pass and one in row 4 does not.
    return z && withinOneRow(z->pos_row, row) ? z : nullptr;
}

}  // namespace

void CherryDetection::describe(engine::TypeBuilder<CherryDetection>& t) { t.field("row", &CherryDetection::row); }

void CherryDetection::start() { myCollider = sizedBox(*this, {1.65f, 1.95f}); }

void CherryDetection::onTriggerEnter(engine::Collider& other) {
    if (Zombie* z = zombieWithinOneRow(other, row)) z->BeBoomed();
}

void SunDetection::describe(engine::TypeBuilder<SunDetection>& t) {
    t.field("row", &SunDetection::row).method("die", &SunDetection::die);
}

void SunDetection::start() { myCollider = sizedBox(*this, {2.48f, 2.92f}); }

void SunDetection::onTriggerEnter(engine::Collider& other) {
    if (Zombie* z = zombieWithinOneRow(other, row)) z->SunPause(3);
}

void SunDetection::die() { gameObject().scene().destroy(&gameObject()); }

}  // namespace game
