#include "projectiles/fire_pea.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

void FirePea::describe(engine::TypeBuilder<FirePea>& t) { t.field("fire", &FirePea::fire); }

void FirePea::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Zombie") && !boomState && !zombiesBullet) {
        if (auto* z = o.getComponent<Zombie>()) {
            boom();
            attack(*z);
        }
    } else if (o.compareTag("ZombieShield2") && !boomState && !zombiesBullet) {
        if (auto* armour = o.getComponent<Shield2>()) {
            sputter = false;
            boom();
            attackShield2(*armour);
        }
    } else if (o.compareTag("BulletDisappearLine")) {
        engine().scene().destroy(&gameObject());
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

void FirePea::attack(Zombie& target) { target.beAttacked(hurt); }

void FirePea::attackShield2(Shield2& target) { target.beAttacked(hurt); }

void Fire::describe(engine::TypeBuilder<Fire>& t) { t.field("hurt", &Fire::hurt); }

void Fire::onTriggerEnter(engine::Collider& other) {
    hurtTouched(other.gameObject(), hurt);
}

}  // namespace game
