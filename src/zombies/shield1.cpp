/*
 * Lets worn armour absorb hits until its points run out, then passes the excess to the wearer and
 * requests its own removal.
 */
#include "zombies/shield1.h"

#include "core/registry.h"
#include "core/scene.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

void Shield1::describe(engine::TypeBuilder<Shield1>& t) {
    t.field("myZombie", &Shield1::myZombie)
        .field("bloodVolume", &Shield1::bloodVolume)
        .method("drop", &Shield1::drop);
}

void Shield1::beAttacked(const Hit& hit) {
    bloodVolume -= hit.amount;
    breakIfSpent();
}

bool Shield1::breakIfSpent() {
    // The destroy request is checked because the object outlives the breaking hit; without it,
    // another hit in the same frame would pass an overflow again.
    if (bloodVolume > 0 || !gameObject().activeInHierarchy() || gameObject().destroyRequested()) return false;
    // With 20 points left, a hit of 50 leaves -30, and adding that takes the zombie from 270 to
    // 240.
    if (Zombie* z = zombie()) z->bloodVolume += bloodVolume;  // the negative remainder of the hit
    drop();
    return true;
}

void Shield1::drop() {
    if (Zombie* z = zombie()) z->audioOfBeingAttacked = "Sounds/Zombies/bodyhit";
    gameObject().scene().destroy(&gameObject());
}

Zombie* Shield1::zombie() const {
    engine::GameObject* o = myZombie.get();
    return o ? o->getComponent<Zombie>() : nullptr;
}

engine::Sprite* Shield1::ownSprite() const {
    if (auto* s = getComponent<engine::Sprite>()) return s;
    auto all = gameObject().getComponentsInChildren<engine::Sprite>(true);
    return all.empty() ? nullptr : all.front();
}

}  // namespace game
