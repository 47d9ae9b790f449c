#include "zombies/normal_zombie.h"

#include "core/game_object.h"
#include "render/sprite.h"

namespace game {

void NormalZombie::start() {
    Zombie::start();
    if (engine::Sprite* s = upperArm()) armPic = s->picture;
}

void NormalZombie::beAttacked(int hurt) {
    Zombie::beAttacked(hurt);
    if (bloodVolume <= kArmLoss && armShown()) hideArm();
}

void NormalZombie::hideArm() {
    Zombie::hideArm();
    if (engine::Sprite* s = upperArm()) s->setPicture(engine::SpritePath(kTornUpperArm));
}

void NormalZombie::recover(int blood) {
    Zombie::recover(blood);
    engine::GameObject* a = arm.get();
    if (!a || a->activeSelf() || bloodVolume <= kArmLoss) return;
    a->setActive(true);
    if (engine::Sprite* s = upperArm(); s && !armPic.empty()) s->setPicture(armPic);
}

engine::Sprite* NormalZombie::upperArm() const {
    engine::GameObject* o = gameObject().find(kUpperArm);
    return o ? o->getComponent<engine::Sprite>() : nullptr;
}

bool NormalZombie::armShown() const {
    engine::GameObject* a = arm.get();
    return a && a->activeSelf();
}

}  // namespace game
