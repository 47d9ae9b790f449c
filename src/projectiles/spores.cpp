#include "projectiles/spores.h"

#include "anim/animator.h"
#include "core/registry.h"
#include "physics/collider.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kPuffGone = 0.1f;        // a plain puff vanishes this soon after its burst
constexpr float kExplosionGone = 0.34f;  // a poison burst plays this long

void setExplosion(engine::Component& c) {
    if (auto* a = c.getComponent<engine::Animator>()) a->setBool("explosion", true);
}

}  // namespace

int poisonedHurt(int hurt) {
    const int triple = 3 * hurt;
    if (triple % 2 == 0) return triple / 2;
    // An exact half: of the two neighbours, the even one.
    const int below = (triple - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}

// ---- PuffBullet ----

void PuffBullet::describe(engine::TypeBuilder<PuffBullet>& t) {
    t.field("disappearTime", &PuffBullet::disappearTime).field("poison", &PuffBullet::poison).field("toxic", &PuffBullet::toxic);
}

void PuffBullet::initialize(int r, float speedx, float speedy, float disappeartime) {
    setCourse(r, speedx, speedy);
    disappearTime = disappeartime;
}

void PuffBullet::start() { startRoutine(burstAfter(disappearTime)); }

// No burst picture and the shadow stays: a plain puff just vanishes; a poisoned one bursts into its cloud.
void PuffBullet::boom() {
    boomState = true;
    if (poison) {
        setExplosion(*this);
        playOwnSound();
        if (engine::GameObject* cloud = toxic.get()) cloud->setActive(true);
        invoke("disappear", kExplosionGone);
    } else {
        invoke("disappear", kPuffGone);
    }
}

void PuffBullet::attack(Zombie& target) {
    if (!poison) target.playAudioOfBeingAttacked();
    target.beAttacked(shotHit());
}

void PuffBullet::attackShield2(Shield2& target) {
    if (!poison) target.playAudioOfBeingAttacked();
    target.beAttacked(shotHit());
}

// ---- ToxicPuffBullet ----

void ToxicPuffBullet::initialize(int r, float speedx, float speedy, float disappeartime) {
    setCourse(r, speedx, speedy);
    disappearTime = disappeartime;
}

void ToxicPuffBullet::start() { startRoutine(burstAfter(disappearTime)); }

// It stays armed while it explodes: every contact in those 0.34 s hits, and the first removal due ends it.
void ToxicPuffBullet::boom() {
    setExplosion(*this);
    speedX = 0;
    speedY = 0;
    invoke("disappear", kExplosionGone);
}

void ToxicPuffBullet::attack(Zombie& target) {
    target.poisoning();
    target.playAudioOfBeingAttacked();
    target.beAttacked(shotHit());
}

// ---- FumeBullet ----

void FumeBullet::describe(engine::TypeBuilder<FumeBullet>& t) {
    t.field("disappearTime", &FumeBullet::disappearTime).field("poison", &FumeBullet::poison);
}

void FumeBullet::initialize(int r, float speedx, float speedy, float disappeartime) {
    setCourse(r, speedx, speedy);
    disappearTime = disappeartime;
}

void FumeBullet::start() { startRoutine(burstAfter(disappearTime)); }

// Not even the line stops a fume: only its life span does.
void FumeBullet::onContact(const Contact& c) {
    if (boomState || zombiesBullet || hurt == 0) return;
    if (c.zombie) attack(*c.zombie);
    else if (c.armour) attackShield2(*c.armour);
}

void FumeBullet::attack(Zombie& target) {
    target.playAudioOfBeingAttacked();
    if (poison) target.poisoning();
    target.beAttacked(Hit::shot(hitValue()));
}

void FumeBullet::attackShield2(Shield2& target) {
    target.playAudioOfBeingAttacked();
    target.beAttacked(Hit::shot(hitValue()));
}

}  // namespace game
