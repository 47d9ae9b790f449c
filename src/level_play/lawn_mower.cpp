/*
 * Clears one row through trigger contacts. The first zombie of the row sets the mower off and is
 * struck by that same contact; later ones are struck as they touch it, until a Line contact
 * destroys it.
 */
#include "level_play/lawn_mower.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/zombie.h"

namespace game {

void LawnMower::describe(engine::TypeBuilder<LawnMower>& t) {
    t.field("idle", &LawnMower::idle).field("row", &LawnMower::row).method("init", &LawnMower::init);
}

void LawnMower::onTriggerEnter(engine::Collider& other) {
    const Contact c = contactWith(other);
    if (c.is(Contact::Kind::Zombie)) {
        Zombie* zombie = c.zombie;
        if (zombie->pos_row != row) return;
        if (idle) {
            if (auto* anim = getComponent<engine::Animator>()) anim->setBool("run", true);
            if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
            idle = false;
        }
        // The maximum counts, not what is left: 9999 dies at once, 10000 takes 1800 damage.
        if (zombie->bloodVolumeMax > kBossHitPoints) zombie->beAttacked(Hit::mower(kBossDamage));
        else zombie->die();
    } else if (c.is(Contact::Kind::Line)) {
        gameObject().scene().destroy(&gameObject());
    }
}

}  // namespace game
