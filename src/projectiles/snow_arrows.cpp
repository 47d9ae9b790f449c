#include "projectiles/snow_arrows.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kGoneAfterLine = 0.4f;

// Shared by both arrows: hurt and chill, never burst.
void arrowContact(StraightBullet& arrow, engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Zombie") && !arrow.boomState && !arrow.zombiesBullet) {
        if (auto* z = o.getComponent<Zombie>()) {
            arrow.attack(*z);
            z->beCold();
        }
    } else if (o.compareTag("ZombieShield2") && !arrow.boomState && !arrow.zombiesBullet) {
        if (auto* armour = o.getComponent<Shield2>()) arrow.attackShield2(*armour);
    } else if (o.compareTag("BulletDisappearLine")) {
        arrow.invoke("disappear", kGoneAfterLine);
    }
}

}  // namespace

void SnowArrow::describe(engine::TypeBuilder<SnowArrow>& t) { t.method("stopRot", &SnowArrow::stopRot); }

void SnowArrow::update() {
    auto* a = getComponent<engine::Animator>();
    if (a && a->getBool("rot")) return;
    fly(2 * speedX, speedY);
}

void SnowArrow::onTriggerEnter(engine::Collider& other) { arrowContact(*this, other); }

void SnowArrow::stopRot() {
    if (auto* a = getComponent<engine::Animator>()) a->setBool("rot", false);
}

void SnowArrow2::onTriggerEnter(engine::Collider& other) { arrowContact(*this, other); }

}  // namespace game
