#include "zombies/imp.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "zombies/contact.h"

namespace game {

namespace {
constexpr float kYawDelay = 1.5f;
constexpr engine::Color kSunMarked{1, 1, 0, 1};  // the sun mark on the head, as on every zombie
}  // namespace

void Imp::describe(engine::TypeBuilder<Imp>& t) {
    t.field("BombCloudLittle", &Imp::BombCloudLittle).method("impYaw", &Imp::impYaw).method("playBoom", &Imp::playBoom);
}

void Imp::start() {
    Zombie::start();
    invoke("impYaw", kYawDelay);
}

void Imp::impYaw() { playOnce(kYawSound); }

// No reach test and no bite: whatever of its row it touches is gone.
void Imp::onTriggerEnter(engine::Collider& other) {
    if (Plant* p = contactWith(other).plant) {
        if (alive && p->row == pos_row) p->die(DeathReason::Silent);
        return;
    }
    if (other.gameObject().compareTag("GameOverLine")) Zombie::onTriggerEnter(other);
}

void Imp::onTriggerExit(engine::Collider&) {}

// Armour plays no part: the imp wears none.
void Imp::beAttacked(const Hit& hit) {
    if (!alive) return;
    bloodVolume -= hit.amount;
    highLight();
    if (bloodVolume <= 0) die();
}

void Imp::die() {
    if (!markDead()) return;
    if (sunPause) {
        dropFlowerSun();
        normalState();
    }
    disableCollider();
    if (engine::Animator* a = myAnimator.get()) a->setBool("Die", true);
}

// Crushed, it goes the way of any other death (its clip, one count, one sun), not at once.
void Imp::beSquashed() {
    if (!alive) return;
    bloodVolume -= kCrushDamage;
    if (bloodVolume <= 0) die();
}

// A blast takes it as it takes any zombie: ash, one count, a sun if marked.
void Imp::BeBoomed() { Zombie::BeBoomed(); }

// The sun mark and its yellow head, as any zombie gets them, but the imp keeps going.
void Imp::SunPause(float) {
    sunPause = true;
    tintHeadParts(kSunMarked);
}

void Imp::playBoom() {
    playOnce(kBoomSound);
    if (engine::GameObject* cloud = BombCloudLittle.get()) cloud->setActive(true);
}

}  // namespace game
