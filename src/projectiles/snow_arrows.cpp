/*
 * Moves both arrows and routes their contacts through arrowContact(), which attacks without
 * calling boom(). Nothing here sets boomState, so an arrow stays armed after a hit.
 */
#include "projectiles/snow_arrows.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kGoneAfterLine = 0.4f;

// Shared by both arrows: hurt and chill, never burst.
void arrowContact(StraightBullet& arrow, const Contact& c) {
    const bool armed = !arrow.boomState && !arrow.zombiesBullet;
    switch (c.what) {
        case Contact::Kind::Zombie:
            if (!armed) return;
            arrow.attack(*c.zombie);
            c.zombie->beCold();
            return;
        case Contact::Kind::HeldArmour:
            if (armed) arrow.attackShield2(*c.armour);
            return;
        // The arrow keeps flying and hurting during this delay.
        case Contact::Kind::Line: arrow.invoke("disappear", kGoneAfterLine); return;
        default: return;
    }
}

}  // namespace

void SnowArrow::describe(engine::TypeBuilder<SnowArrow>& t) { t.method("stopRot", &SnowArrow::stopRot); }

void SnowArrow::awake() {
    StraightBullet::awake();
    animator_ = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
}

void SnowArrow::update() {
    engine::Animator* a = animator_.get();
    // An arrow without an animator flies at once.
    if (a && a->getBool("rot")) return;
    // The doubling is applied to the frame's movement and not stored, so a speedX of 4 gives 8 on
    // every frame without building up.
    fly(2 * speedX, speedY);
}

void SnowArrow::onContact(const Contact& c) { arrowContact(*this, c); }

void SnowArrow::stopRot() {
    if (engine::Animator* a = animator_.get()) a->setBool("rot", false);
}

void SnowArrow2::onContact(const Contact& c) { arrowContact(*this, c); }

}  // namespace game
