/*
 * Acts on a contact at once instead of counting it. Detection takes the animator's "ChomperState"
 * as its lock, setting it to 1 and never back to 0 itself; PotatoDetection uses its own collider
 * as the switch, on in start() and off after a hit.
 */
#include "plants/sensor_triggers.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "plants/chomper_head.h"
#include "plants/sensors.h"
#include "zombies/zombie.h"

namespace game {

// ---- Detection ----

void Detection::describe(engine::TypeBuilder<Detection>& t) { t.field("myPlant", &Detection::myPlant); }

void Detection::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    engine::GameObject* owner = myPlant.get();
    ChomperHead* head = owner ? owner->getComponent<ChomperHead>() : nullptr;
    engine::Animator* a = ownerAnimator(myPlant);
    // A zombie whose collider went off earlier in this step is dying: nothing to bite.
    if (!z || !other.isActiveAndEnabled() || !head || !a || z->pos_row != head->row) return;
    // Only the beginning of a contact is seen, so a zombie that enters while the head is busy is
    // passed over and is not picked up later unless it enters again.
    if (a->getInt("ChomperState") != 0) return;
    a->setInt("ChomperState", 1);
    head->eatZombie = engine::Ref<Zombie>(z);
}

// ---- PotatoDetection ----

void PotatoDetection::describe(engine::TypeBuilder<PotatoDetection>& t) {
    t.field("myCollider", &PotatoDetection::myCollider).field("myPlant", &PotatoDetection::myPlant);
}

void PotatoDetection::awake() { audioSource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>()); }

void PotatoDetection::start() {
    if (!myCollider.get()) myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    if (engine::BoxCollider* box = myCollider.get()) box->setEnabled(true);
}

void PotatoDetection::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    const std::optional<int> row = rootRow(myPlant);
    if (!z || !row || z->pos_row != *row) return;
    // The crush needs only the zombie and a matching row; a missing sound player or animator drops
    // just its own effect.
    if (engine::AudioSource* s = audioSource.get()) s->play();
    z->beSquashed();
    if (engine::Animator* a = ownerAnimator(myPlant)) a->setBool("boomed", true);
    if (engine::BoxCollider* box = myCollider.get()) box->setEnabled(false);
}

}  // namespace game
