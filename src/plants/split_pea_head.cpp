/*
 * Fires both snouts of a two-sided pea head. describe() registers fireEvent and fireEventBack by
 * name; each launches the same `pea` template from its own muzzle and then plays the one shared
 * sound. The front shot is left to aimShot, while the rear shot gets its direction here from the
 * grid's deviation.
 */
#include "plants/split_pea_head.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/pea_head.h"
#include "plants/pea_shot.h"
#include "projectiles/straight_bullet.h"

namespace game {

namespace {
// Given to both axes with only the signs changed, so a diagonal shot leaves at 45 degrees.
constexpr float kDiagonal = 2.8f;
}

void SplitPeaHead::describe(engine::TypeBuilder<SplitPeaHead>& t) {
    t.field("pea", &SplitPeaHead::pea)
        .field("Detecion", &SplitPeaHead::Detecion)
        .field("shoot", &SplitPeaHead::shoot)
        .field("shoot2", &SplitPeaHead::shoot2)
        .method("fireEvent", &SplitPeaHead::fireEvent)
        .method("fireEventBack", &SplitPeaHead::fireEventBack);
}

void SplitPeaHead::start() {
    Head::start();
    aimSensor(*this, Detecion.get());
}

void SplitPeaHead::fireEvent() {
    engine::GameObject* muzzle = shoot.get();
    // With no muzzle or no launched bullet there is nothing to aim, but the sound below still
    // plays.
    if (StraightBullet* b = muzzle ? launchShot(engine(), pea, muzzle->position()) : nullptr) aimShot(*this, *b);
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

void SplitPeaHead::fireEventBack() {
    engine::GameObject* muzzle = shoot2.get();
    if (StraightBullet* b = muzzle ? launchShot(engine(), pea, muzzle->position()) : nullptr) {
        HeadGrid* grid = myGrid.get();
        // A head without a grid counts as Normal, so its rear shot goes straight.
        switch (grid ? grid->state : Deviation::Normal) {
            case Deviation::Left: b->initialize(row, -kDiagonal, kDiagonal, "stright"); break;
            case Deviation::Right: b->initialize(row, -kDiagonal, -kDiagonal, "stright"); break;
            case Deviation::Normal:
                // The mirror image of the front shot: a turned head's rear snout faces right.
                if (socketTurned(*this)) b->initialize(row);
                else b->initialize(row, -StraightBullet::kSpeed, 0.0f);
                break;
        }
    }
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

}  // namespace game
