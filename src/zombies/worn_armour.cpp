#include "zombies/worn_armour.h"

#include "core/registry.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

namespace {

// True when this hit took the hit points from above `threshold` to it or below.
bool crossed(int threshold, int before, int after) { return threshold >= after && threshold < before; }

template <class Armour>
void describeStaged(engine::TypeBuilder<Armour>& t) {
    t.field("crack1", &Armour::crack1)
        .field("crack2", &Armour::crack2)
        .field("curBlood", &Armour::curBlood)
        .method("coneDamage1", &Armour::coneDamage1)
        .method("coneDamage2", &Armour::coneDamage2);
}

}  // namespace

// ---- Cone ----

void Cone::describe(engine::TypeBuilder<Cone>& t) { describeStaged(t); }

void Cone::start() {
    crack1 = 2 * bloodVolume / 3;
    crack2 = bloodVolume / 3;
    if (Zombie* z = zombie()) z->audioOfBeingAttacked = "Sounds/Zombies/conehit";
}

void Cone::beAttacked(int hurt) {
    curBlood = bloodVolume;
    bloodVolume -= hurt;
    if (breakIfSpent()) return;
    if (crossed(crack2, curBlood, bloodVolume)) return coneDamage2();
    if (crossed(crack1, curBlood, bloodVolume)) coneDamage1();
}

void Cone::coneDamage1() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/ConeZombie/Zombie_cone2");
}

void Cone::coneDamage2() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/ConeZombie/Zombie_cone3");
}

// ---- Bucket ----

void Bucket::describe(engine::TypeBuilder<Bucket>& t) { describeStaged(t); }

void Bucket::start() {
    crack1 = 2 * bloodVolume / 3;
    crack2 = bloodVolume / 3;
    if (Zombie* z = zombie()) z->audioOfBeingAttacked = "Sounds/Zombies/buckethit";
}

void Bucket::beAttacked(int hurt) {
    curBlood = bloodVolume;
    bloodVolume -= hurt;
    if (breakIfSpent()) return;
    if (crossed(crack2, curBlood, bloodVolume)) return coneDamage2();
    if (crossed(crack1, curBlood, bloodVolume)) coneDamage1();
}

void Bucket::coneDamage1() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/BucketZombie/Zombie_bucket2");
}

void Bucket::coneDamage2() {
    if (engine::Sprite* s = ownSprite()) s->setPicture("Sprites/Zombies/BucketZombie/Zombie_bucket3");
}

}  // namespace game
