#include "projectiles/fire_pea.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

void FirePea::describe(engine::TypeBuilder<FirePea>& t) { t.field("fire", &FirePea::fire); }

void FirePea::onContact(const Contact& c) {
    switch (c.what) {
        case Contact::Kind::Zombie:
            if (boomState || zombiesBullet) return;
            boom();
            attack(*c.zombie);
            return;
        case Contact::Kind::HeldArmour:
            if (boomState || zombiesBullet) return;
            sputter = false;
            boom();
            attackShield2(*c.armour);
            return;
        case Contact::Kind::Line: engine().scene().destroy(&gameObject()); return;
        default: return;  // plants included
    }
}

void FirePea::boom() {
    if (auto* a = getComponent<engine::Animator>()) a->setBool("Boom", true);
    playOwnSound();
    hideShadow();
    boomState = true;
    if (sputter) {
        if (engine::GameObject* f = fire.get()) f->setActive(true);
    } else {
        hurt *= 2;
    }
}

void FirePea::attack(Zombie& target) { target.beAttacked(shotHit()); }

void FirePea::attackShield2(Shield2& target) { target.beAttacked(shotHit()); }

void Fire::describe(engine::TypeBuilder<Fire>& t) { t.field("hurt", &Fire::hurt); }

void Fire::onTriggerEnter(engine::Collider& other) {
    // The splash of a pea flying along a row keeps to that row as the pea does: zombies' boxes reach
    // into the row above, so the splash's height alone would not keep it there.
    const engine::GameObject* parent = gameObject().parent();
    const StraightBullet* pea = parent ? parent->getComponent<StraightBullet>() : nullptr;
    if (pea && pea->alongRow) hurtTouched(other, Hit::fire(hurt), pea->shooterRow());
    else hurtTouched(other, Hit::fire(hurt));
}

}  // namespace game
