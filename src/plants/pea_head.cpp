/*
 * Aims a head by the Deviation of its socket: the sensor box is shifted once at start, and each
 * fired shot gets its velocity from aimShot(). Both aiming functions accept any Head, so other
 * head classes can share them. A head without a socket counts as Normal.
 */
#include "plants/pea_head.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/pea_shot.h"
#include "projectiles/straight_bullet.h"

namespace game {

namespace {
constexpr float kRowShift = 1.1f;
constexpr float kDiagonal = 2.8f;  // each way, toward the neighbouring row, until the shot straightens
}

// Adds to the present offset, so call it once per head: in a Left socket an offset y of 0 becomes
// 1.1, and a second call would make it 2.2.
void aimSensor(const Head& head, engine::BoxCollider* sensor) {
    HeadGrid* grid = head.myGrid.get();
    if (!sensor || !grid || grid->state == Deviation::Normal) return;
    float dy = grid->state == Deviation::Left ? kRowShift : -kRowShift;
    sensor->setOffset(sensor->offset + engine::Vec2{0, dy});
}

void PeaHead::describe(engine::TypeBuilder<PeaHead>& t) {
    t.field("pea", &PeaHead::pea).field("shoot", &PeaHead::shoot).field("Detecion", &PeaHead::Detecion).method("fireEvent", &PeaHead::fireEvent);
}

void PeaHead::start() {
    Head::start();
    aimSensor(*this, Detecion.get());
}

void aimShot(const Head& head, StraightBullet& shot) {
    HeadGrid* grid = head.myGrid.get();
    Deviation state = grid ? grid->state : Deviation::Normal;
    switch (state) {
        case Deviation::Left: shot.initialize(head.row, kDiagonal, kDiagonal, "stright"); break;
        case Deviation::Right: shot.initialize(head.row, kDiagonal, -kDiagonal, "stright"); break;
        case Deviation::Normal:
            // A turned socket faces left, hence the negative x speed. This is asked only when the
            // socket has no deviation.
            if (socketTurned(head)) shot.initialize(head.row, -StraightBullet::kSpeed, 0.0f);
            else shot.initialize(head.row);
            break;
    }
}

void PeaHead::fireEvent() {
    engine::GameObject* muzzle = shoot.get();
    if (StraightBullet* b = muzzle ? launchShot(engine(), pea, muzzle->position()) : nullptr) aimShot(*this, *b);
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

}  // namespace game
