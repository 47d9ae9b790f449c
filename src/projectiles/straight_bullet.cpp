/*
 * Carries a shot from launch to removal. initialize() sets row and speeds, update() moves it, and
 * onTriggerEnter() turns a collider into a Contact for the virtual onContact(). A hit calls boom()
 * and then an attack; boom() starts the chain spriteDisappear(), disappear(), each step queued by
 * name. boomState is the shared switch that ends movement and hits on zombies. The free
 * hurtTouched() functions deal area hits without a shot.
 */
#include "projectiles/straight_bullet.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "time/routine.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {
constexpr float kBurstShown = 0.1f;
constexpr float kHiddenBeforeGone = 0.3f;
}  // namespace

// invoke() reaches the three methods by these strings, so a renamed one must change here and in
// every invoke() call that uses it.
void StraightBullet::describe(engine::TypeBuilder<StraightBullet>& t) {
    t.field("speedY", &StraightBullet::speedY)
        .field("speedX", &StraightBullet::speedX)
        .field("hurt", &StraightBullet::hurt)
        .field("boomSprite", &StraightBullet::boomSprite)
        .field("bulletBoom", &StraightBullet::bulletBoom)
        .field("boomState", &StraightBullet::boomState)
        .field("row", &StraightBullet::row)
        .field("zombiesBullet", &StraightBullet::zombiesBullet)
        .field("alongRow", &StraightBullet::alongRow)
        .method("stright", &StraightBullet::stright)
        .method("spriteDisappear", &StraightBullet::spriteDisappear)
        .method("disappear", &StraightBullet::disappear);
}

void StraightBullet::awake() { shadow_ = engine::Ref<engine::GameObject>(gameObject().find("Shadow")); }

void StraightBullet::update() {
    if (boomState) return;
    fly(speedX, speedY);
}

void StraightBullet::fly(float vx, float vy) {
    float dt = engine().time().deltaTime();
    gameObject().translate({vx * dt, vy * dt, 0});
}

void StraightBullet::onTriggerEnter(engine::Collider& other) {
    // alongRow and row are read at each contact, so a pod may clear alongRow after initialize()
    // and it still counts.
    onContact(alongRow ? contactWith(other, row) : contactWith(other));
}

void StraightBullet::onContact(const Contact& c) {
    switch (c.what) {
        case Contact::Kind::Zombie:
            if (boomState || zombiesBullet) return;
            // boom() comes before the attack because it sets boomState, which turns away a second
            // zombie touched in the same frame, and because an override may change hurt: FirePea
            // doubles it for held armour, so 20 must already be 40 when the hit is built.
            boom();
            attack(*c.zombie);
            return;
        case Contact::Kind::HeldArmour:
            if (boomState || zombiesBullet) return;
            boom();
            attackShield2(*c.armour);
            return;
        case Contact::Kind::Plant:
            if (!zombiesBullet) return;
            boom();
            attackPlant(*c.plant);
            return;
        case Contact::Kind::Line: engine().scene().destroy(&gameObject()); return;
        case Contact::Kind::Nothing: return;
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
    // Until then the shot drifts sideways: a speedY of 2 over 0.3 s moves it about 0.6 along its
    // own y axis. Any type other than these two changes nothing.
    if (type == "stright") invoke("stright", kStraightenDelay);
    else if (type == "zombie") zombiesBullet = true;
    mirrorWhenFlyingLeft();
}

void StraightBullet::stright() {
    speedY = 0;
    // Only the direction survives: -2.5 becomes -4, and 0 counts as rightward.
    speedX = speedX >= 0 ? kSpeed : -kSpeed;
}

void StraightBullet::mirrorWhenFlyingLeft() {
    // Reads speedX, so it must run after the speeds are set. It never clears flipX.
    if (speedX < 0)
        if (auto* s = sprite()) s->flipX = true;
}

engine::Sprite* StraightBullet::sprite() const { return getComponent<engine::Sprite>(); }

void StraightBullet::hideShadow() {
    if (engine::GameObject* shadow = shadow_.get()) shadow->setActive(false);
}

void StraightBullet::showBurst() {
    if (engine::GameObject* b = bulletBoom.get()) b->setActive(true);
    // Without a burst picture the flying one stays until spriteDisappear().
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
    target.beAttacked(shotHit());
}

void StraightBullet::attackShield2(Shield2& target) {
    target.playAudioOfBeingAttacked();
    target.beAttacked(shotHit());
}

void StraightBullet::attackPlant(Plant& target) {
    playOwnSound();
    target.beAttacked(shotHit());
}

void StraightBullet::spriteDisappear() {
    // Only the shot's own sprite goes; the object and its burst effect child last until
    // disappear().
    if (auto* s = sprite()) s->setEnabled(false);
    invoke("disappear", kHiddenBeforeGone);
}

void StraightBullet::disappear() { engine().scene().destroy(&gameObject()); }

engine::Routine StraightBullet::burstAfter(float seconds) {
    co_await engine::wait(seconds);
    // The virtual call gives each kind its own burst. boomState is not tested, so a shot still
    // present after a hit runs boom() again.
    boom();
}

namespace {
// Both overloads end here; contactWith() has already applied any row limit.
bool hurtContact(const Contact& c, const Hit& hit) {
    if (c.zombie) c.zombie->beAttacked(hit);
    else if (c.armour) c.armour->beAttacked(hit);
    return c.zombieSide();
}
}  // namespace

bool hurtTouched(engine::Collider& other, const Hit& hit) { return hurtContact(contactWith(other), hit); }

bool hurtTouched(engine::Collider& other, const Hit& hit, int row) { return hurtContact(contactWith(other, row), hit); }

}  // namespace game
