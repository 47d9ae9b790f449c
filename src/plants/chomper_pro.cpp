/*
 * Runs each bite as a relay between the plant and two child sensors that find it through myPlant.
 * A contact on the detection child only sets "attack"; the methods bound in describe() then switch
 * the children and the plant's box, and a contact on the bite area crushes the zombie and ends the
 * attack. Both sensors compare rows, so a zombie of another row that touches them is ignored.
 */
#include "plants/chomper_pro.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "plants/sensors.h"
#include "zombies/zombie.h"

namespace game {

namespace {

// Null when the owner is gone or carries no ChomperPro; both sensors then drop the contact.
ChomperPro* proOf(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* o = owner.get();
    return o ? o->getComponent<ChomperPro>() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

// Finds the box on the component's own object, so hideCollide() and actCollide() do not go through
// the myCollider field.
void setBox(engine::Component& c, bool on) {
    if (auto* box = c.getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

}  // namespace

// ---- ChomperPro ----

void ChomperPro::describe(engine::TypeBuilder<ChomperPro>& t) {
    t.field("detection", &ChomperPro::detection)
        .field("myCollider", &ChomperPro::myCollider)
        .field("Att", &ChomperPro::Att)
        .method("actDetection", &ChomperPro::actDetection)
        .method("actAtt", &ChomperPro::actAtt)
        .method("hideCollide", &ChomperPro::hideCollide)
        .method("actCollide", &ChomperPro::actCollide)
        .method("playAudio", &ChomperPro::playAudio);
}

void ChomperPro::actDetection() { setActive(detection, true); }
void ChomperPro::actAtt() { setActive(Att, true); }
void ChomperPro::hideCollide() { setBox(*this, false); }
void ChomperPro::actCollide() { setBox(*this, true); }

void ChomperPro::playAudio() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

void ChomperPro::setAttack(bool on) {
    if (auto* a = getComponent<engine::Animator>()) a->setBool("attack", on);
}

// ---- ChomperProDetection ----

void ChomperProDetection::describe(engine::TypeBuilder<ChomperProDetection>& t) {
    t.field("myCollider", &ChomperProDetection::myCollider).field("myPlant", &ChomperProDetection::myPlant);
}

void ChomperProDetection::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    ChomperPro* pro = proOf(myPlant);
    // Needs no guard against repeats: setting "attack" while it is already on changes nothing.
    if (z && pro && z->pos_row == pro->row) pro->setAttack(true);
}

// ---- ChomperProAtt ----

void ChomperProAtt::describe(engine::TypeBuilder<ChomperProAtt>& t) { t.field("myPlant", &ChomperProAtt::myPlant); }

void ChomperProAtt::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    ChomperPro* pro = proOf(myPlant);
    // Closed already: a second zombie whose contact began in the same step is not bitten too.
    if (!z || !pro || z->pos_row != pro->row || !gameObject().activeSelf()) return;
    z->beSquashed();
    pro->setAttack(false);
    // The activeSelf() test above reads this state, so actAtt() has to open the area again before
    // another zombie can be crushed.
    gameObject().setActive(false);
}

}  // namespace game
