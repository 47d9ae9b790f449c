/*
 * Sorts trigger contacts by tag: a zombie of the mower's own row starts the mower if it is still
 * idle and is struck in the same call, while the vanishing line removes the mower.
 */
#include "level_play/lawn_mower.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "physics/collider.h"
#include "zombies/zombie.h"

namespace game {

void LawnMower::describe(engine::TypeBuilder<LawnMower>& t) {
    t.field("idle", &LawnMower::idle).field("row", &LawnMower::row).method("init", &LawnMower::init);
}

void LawnMower::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.tag() == "Zombie") {
        auto* zombie = o.getComponent<Zombie>();
        if (!zombie || zombie->pos_row != row) return;
        if (idle) {
            if (auto* anim = getComponent<engine::Animator>()) anim->setBool("run", true);
            if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
            // Cleared even when the animator or the sound is absent, so later contacts skip the
            // start.
            idle = false;
        }
        // Strictly above: a maximum of exactly 9999 still dies, 10000 is wounded.
        if (zombie->bloodVolumeMax > kBossHitPoints) zombie->beAttacked(kBossDamage);
        else zombie->die();
    } else if (o.tag() == "BulletDisappearLine") {
        gameObject().scene().destroy(&gameObject());
    }
}

}  // namespace game
