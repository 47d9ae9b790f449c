/*
 * Fires a fixed supply of shots and shows the remainder as the alpha of a sprite. potatoNum ties
 * it together: start() fills it, fireEvent() spends it, and the glow is worked out from it. Aiming
 * and creating shots use the pea head's functions.
 */
#include "plants/ph_pea_root.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "plants/pea_head.h"
#include "plants/pea_shot.h"
#include "projectiles/straight_bullet.h"
#include "render/sprite.h"

namespace game {

void PH_PeaRoot::describe(engine::TypeBuilder<PH_PeaRoot>& t) {
    t.field("pea", &PH_PeaRoot::pea)
        .field("shoot", &PH_PeaRoot::shoot)
        .field("Detecion", &PH_PeaRoot::Detecion)
        .field("red", &PH_PeaRoot::red)
        .field("potatoNum", &PH_PeaRoot::potatoNum)
        .method("fireEvent", &PH_PeaRoot::fireEvent)
        .method("Onlight", &PH_PeaRoot::Onlight)
        .method("donotLight", &PH_PeaRoot::donotLight);
}

void PH_PeaRoot::start() {
    Head::start();
    aimSensor(*this, Detecion.get());
    // Replaces any value the bound field held before.
    potatoNum = kShots;
}

void PH_PeaRoot::fireEvent() {
    // A spent head is already on its way out; a clip event of its last frame must not shoot a fifth.
    if (potatoNum <= 0) return;
    engine::GameObject* muzzle = shoot.get();
    if (StraightBullet* b = muzzle ? launchShot(engine(), pea, muzzle->position()) : nullptr) aimShot(*this, *b);
    // Uses the count before this shot is taken off: 4 * 0.25 gives 1 on the first shot, while a
    // later Onlight() shows 0.75.
    glow(static_cast<float>(potatoNum) * 0.25f);
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
    // Counted even when no shot could be created.
    potatoNum -= 1;
    if (potatoNum == 0) die(DeathReason::Silent);
}

void PH_PeaRoot::Onlight() { glow(static_cast<float>(potatoNum) * 0.25f); }
void PH_PeaRoot::donotLight() { glow(0); }

void PH_PeaRoot::glow(float alpha) {
    if (engine::Sprite* s = red.get()) s->color = {1, 1, 1, alpha};
}

}  // namespace game
