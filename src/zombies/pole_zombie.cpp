/*
 * Controls a single vault and the arm loss of the pole carrier. The sensor poleDet calls jump when
 * it meets a plant in the zombie's row, and hidePole and walk later end the vault. Two visible
 * facts serve as the state: the shown pole means it has yet to land, and the animator's "Jump"
 * flag means it is in the air. The contact and damage methods consult these before passing
 * anything to Zombie.
 */
#include "zombies/pole_zombie.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "zombies/contact.h"

namespace game {

void PoleZombie::describe(engine::TypeBuilder<PoleZombie>& t) {
    t.field("pole", &PoleZombie::pole)
        .field("det", &PoleZombie::det)
        .field("crack", &PoleZombie::crack)
        .method("jump", &PoleZombie::jump)
        .method("walk", &PoleZombie::walk)
        .method("playAudio", &PoleZombie::playAudio)
        .method("hidePole", &PoleZombie::hidePole);
}

void PoleZombie::start() {
    Zombie::start();
    crack = bloodVolumeMax / 2;
    if (engine::Sprite* s = upperArm()) armPic = s->picture;
}

bool PoleZombie::holdsPole() const {
    const engine::GameObject* p = pole.get();
    return p && p->activeSelf();
}

bool PoleZombie::vaulting() const {
    const engine::Animator* a = myAnimator.get();
    return a && a->getBool("Jump");
}

// With the pole in hand it does not stop for plants: the sensor ahead has it vault instead.
void PoleZombie::onTriggerEnter(engine::Collider& other) {
    // Returning here keeps the plant from the base class, which would otherwise handle the
    // contact. Contacts other than plants still pass through.
    if (contactWith(other).is(Contact::Kind::Plant) && holdsPole()) return;
    Zombie::onTriggerEnter(other);
}

void PoleZombie::jump() {
    if (!holdsPole()) return;
    if (engine::Animator* a = myAnimator.get()) a->setBool("Jump", true);
    // The pole stays in hand during the vault, so holdsPole alone would not stop a second jump;
    // switching the sensor off does.
    if (engine::GameObject* d = det.get()) d->setActive(false);
}

void PoleZombie::walk() {
    // Must be reached after every jump: while the flag is set, beAttacked and beSquashed ignore
    // everything.
    if (engine::Animator* a = myAnimator.get()) a->setBool("Jump", false);
}

void PoleZombie::playAudio() { playOnce(kVaultSound); }

void PoleZombie::hidePole() {
    // From here on holdsPole is false, so new plant contacts reach Zombie and jump does nothing.
    if (engine::GameObject* p = pole.get()) p->setActive(false);
}

void PoleZombie::beAttacked(const Hit& hit) {
    if (vaulting()) return;
    Zombie::beAttacked(hit);
    // With a starting 500, crack is 250, and the first hit that leaves 250 or less takes the arm.
    // Once it is hidden, armShown stops repeats.
    if (crack >= bloodVolume && armShown()) hideArm();
}

void PoleZombie::beSquashed() {
    if (vaulting()) return;
    Zombie::beSquashed();
}

void PoleZombie::hideArm() {
    Zombie::hideArm();
    if (engine::Sprite* s = upperArm()) s->setPicture(engine::SpritePath(kTornUpperArm));
}

void PoleZombie::recover(int blood) {
    Zombie::recover(blood);
    engine::GameObject* a = arm.get();
    if (!a || a->activeSelf() || bloodVolume <= kArmRegrowth) return;
    a->setActive(true);
    // An empty armPic means start found no sprite, so there is no whole sleeve to put back.
    if (engine::Sprite* s = upperArm(); s && !armPic.empty()) s->setPicture(armPic);
}

engine::Sprite* PoleZombie::upperArm() const {
    engine::GameObject* o = gameObject().find(kUpperArm);
    return o ? o->getComponent<engine::Sprite>() : nullptr;
}

bool PoleZombie::armShown() const {
    const engine::GameObject* a = arm.get();
    return a && a->activeSelf();
}

void poleDet::describe(engine::TypeBuilder<poleDet>& t) { t.field("myz", &poleDet::myz); }

void poleDet::onTriggerEnter(engine::Collider& other) {
    const Plant* p = contactWith(other).plant;
    if (!p) return;
    engine::GameObject* z = myz.get();
    PoleZombie* vaulter = z ? z->getComponent<PoleZombie>() : nullptr;
    // The row is compared because the sensor may touch a plant of another row, which must not use
    // up the only vault.
    if (vaulter && p->row == vaulter->pos_row) vaulter->jump();
}

}  // namespace game
