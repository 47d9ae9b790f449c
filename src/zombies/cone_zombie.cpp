#include "zombies/cone_zombie.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "render/sprite.h"
#include "zombies/normal_zombie.h"

namespace game {

void ConeZombie::describe(engine::TypeBuilder<ConeZombie>& t) {
    t.field("cone", &ConeZombie::cone)
        .field("curBlood", &ConeZombie::curBlood)
        .method("coneDamage1", &ConeZombie::coneDamage1)
        .method("coneDamage2", &ConeZombie::coneDamage2)
        .method("fallCone", &ConeZombie::fallCone);
}

void ConeZombie::awake() {
    Zombie::awake();
    audioOfBeingAttacked = kConeHit;
}

// At most one change of the cone per hit, the largest the hit earned: a hit from 600 to 300 shows
// the last crack at once, and one to 200 or below knocks the cone off whatever stage it showed.
void ConeZombie::beAttacked(const Hit& hit) {
    curBlood = bloodVolume;
    Zombie::beAttacked(hit);
    if (bloodVolume <= kArmLoss && NormalZombie::armShown(*this)) hideArm();
    if (bloodVolume <= kConeFalls) {
        engine::GameObject* c = cone.get();
        if (c && c->activeSelf()) return fallCone();
    }
    if (bloodVolume > kCrack2) {
        if (bloodVolume <= kCrack1 && curBlood > kCrack1) coneDamage1();
        return;
    }
    if (curBlood > kCrack2) coneDamage2();
}

void ConeZombie::hideArm() {
    Zombie::hideArm();
    NormalZombie::tearUpperArm(gameObject());
}

void ConeZombie::coneDamage1() { setConePicture(kCone2); }

void ConeZombie::coneDamage2() { setConePicture(kCone3); }

void ConeZombie::fallCone() {
    if (engine::GameObject* c = cone.get()) c->setActive(false);
    audioOfBeingAttacked = "Sounds/Zombies/bodyhit";
}

void ConeZombie::setConePicture(const char* picture) {
    engine::GameObject* c = cone.get();
    engine::Sprite* s = c ? c->getComponent<engine::Sprite>() : nullptr;
    if (s) s->setPicture(engine::SpritePath(picture));
}

}  // namespace game
