#include "projectiles/straight_bullet.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "time/routine.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {
constexpr float kBurstShown = 0.1f;
constexpr float kHiddenBeforeGone = 0.3f;
}  // namespace

void StraightBullet::describe(engine::TypeBuilder<StraightBullet>& t) {
    t.field("speedY", &StraightBullet::speedY)
        .field("speedX", &StraightBullet::speedX)
        .field("hurt", &StraightBullet::hurt)
        .field("boomSprite", &StraightBullet::boomSprite)
        .field("bulletBoom", &StraightBullet::bulletBoom)
        .field("boomState", &StraightBullet::boomState)
        .field("row", &StraightBullet::row)
        .field("zombiesBullet", &StraightBullet::zombiesBullet)
        .method("stright", &StraightBullet::stright)
        .method("spriteDisappear", &StraightBullet::spriteDisappear)
        .method("disappear", &StraightBullet::disappear);
}

void StraightBullet::update() {
    if (boomState) return;
    fly(speedX, speedY);
}

void StraightBullet::fly(float vx, float vy) {
    float dt = engine().time().deltaTime();
    gameObject().translate({vx * dt, vy * dt, 0});
}

void StraightBullet::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.tag() == "Zombie" && !boomState && !zombiesBullet) {
        if (auto* z = o.getComponent<Zombie>()) {
            boom();
            attack(*z);
        }
    } else if (o.tag() == "ZombieShield2" && !boomState && !zombiesBullet) {
        if (auto* armour = o.getComponent<Shield2>()) {
            boom();
            attackShield2(*armour);
        }
    } else if (zombiesBullet && o.tag() == "Plant") {
        if (auto* p = o.getComponent<Plant>()) {
            boom();
            attackPlant(*p);
        }
    } else if (o.tag() == "BulletDisappearLine") {
        engine().scene().destroy(&gameObject());
    }
}

void StraightBullet::initialize(int r) { row = r; }

void StraightBullet::initialize(int r, int h) {
    row = r;
    hurt = h;
}

void StraightBullet::initialize(int r, float speedx, float speedy) {
    row = r;
    speedY = speedy;
    speedX = speedx;
    mirrorWhenFlyingLeft();
}

void StraightBullet::initialize(int r, float speedx, float speedy, const std::string& type) {
    row = r;
    speedY = speedy;
    speedX = speedx;
    if (type == "stright") invoke("stright", kStraightenDelay);
    else if (type == "zombie") zombiesBullet = true;
    mirrorWhenFlyingLeft();
}

void StraightBullet::stright() {
    speedY = 0;
    speedX = speedX >= 0 ? kSpeed : -kSpeed;
}

void StraightBullet::mirrorWhenFlyingLeft() {
    if (speedX < 0)
        if (auto* s = sprite()) s->flipX = true;
}

engine::Sprite* StraightBullet::sprite() const { return getComponent<engine::Sprite>(); }

void StraightBullet::hideShadow() {
    if (engine::GameObject* shadow = gameObject().find("Shadow")) shadow->setActive(false);
}

void StraightBullet::showBurst() {
    if (engine::GameObject* b = bulletBoom.get()) b->setActive(true);
    if (auto* s = sprite(); s && !boomSprite.path.empty()) s->picture = boomSprite;
    hideShadow();
}

void StraightBullet::playOwnSound() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
}

void StraightBullet::boom() {
    boomState = true;
    showBurst();
    invoke("spriteDisappear", kBurstShown);
}

void StraightBullet::attack(Zombie& target) {
    target.playAudioOfBeingAttacked();
    target.beAttacked(hurt);
}

void StraightBullet::attackShield2(Shield2& target) {
    target.playAudioOfBeingAttacked();
    target.beAttacked(hurt);
}

void StraightBullet::attackPlant(Plant& target) {
    playOwnSound();
    target.beAttacked(hurt, "");
}

void StraightBullet::spriteDisappear() {
    if (auto* s = sprite()) s->setEnabled(false);
    invoke("disappear", kHiddenBeforeGone);
}

void StraightBullet::disappear() { engine().scene().destroy(&gameObject()); }

engine::Routine StraightBullet::burstAfter(float seconds) {
    co_await engine::wait(seconds);
    boom();
}

void hurtTouched(engine::GameObject& o, int hurt) {
    if (o.compareTag("Zombie")) {
        if (auto* z = o.getComponent<Zombie>()) z->beAttacked(hurt);
    } else if (o.compareTag("ZombieShield2")) {
        if (auto* armour = o.getComponent<Shield2>()) armour->beAttacked(hurt);
    }
}

}  // namespace game
