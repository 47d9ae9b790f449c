/*
 * Gives both single shooters one firing routine. Each fireEvent() passes its own projectile path
 * to fireAlongRow, which launches the shot, sets it on the plant's row and plays the sound.
 */
#include "plants/pea_shooters.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "plants/pea_shot.h"
#include "projectiles/straight_bullet.h"

namespace game {

namespace {
// Added to the plant's position in world axes: a plant at (2, 1) fires from (2.4, 1.14).
const engine::Vec3 kMuzzle{0.4f, 0.14f, 0};  // from the plant's base
}

void PeaPodShooter::describe(engine::TypeBuilder<PeaPodShooter>& t) {
    t.field("pea", &PeaPodShooter::pea).method("fireEvent", &PeaPodShooter::fireEvent);
}

void PeaPodShooter::fireEvent() { fireAlongRow(*this, pea); }

void SnowPeaShooter::describe(engine::TypeBuilder<SnowPeaShooter>& t) {
    t.field("snowpea", &SnowPeaShooter::snowpea).method("fireEvent", &SnowPeaShooter::fireEvent);
}

void SnowPeaShooter::fireEvent() { fireAlongRow(*this, snowpea); }

void fireAlongRow(Plant& plant, const engine::TemplatePath& shot) {
    // A null result from launchShot skips only the initialization; the sound below still plays.
    if (StraightBullet* b = launchShot(plant.engine(), shot, plant.gameObject().position() + kMuzzle)) b->initialize(plant.row);
    if (engine::AudioSource* sound = plant.getComponent<engine::AudioSource>()) sound->play();
}

}  // namespace game
