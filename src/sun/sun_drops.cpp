/*
 * Runs each sun drop through falling, lying, fading or flight to the counter. SunBase::update()
 * advances the timer, calls the derived drop() while dropState is set, and then either collects a
 * picked drop or fades an old one. The two flags carry the phase: a derived start() must call
 * SunBase::start() to set them, and drop() clears dropState to end the fall. Tapping, or a hit by
 * the chomper-root kind, goes through bePickedUp(), after which collect() pays the sun and
 * destroys the object.
 */
#include "sun/sun_drops.h"

#include <cmath>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "render/trail_renderer.h"
#include "cards/sun_number.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr const char* kSunSpray = "Prefabs/Effects/SunSpray";
constexpr float kFlowerSunPauseSeconds = 2;

float distance(engine::Vec3 a, engine::Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void disableOwnCollider(engine::Component& c) {
    if (auto* col = c.getComponent<engine::Collider>()) col->setEnabled(false);
}

}  // namespace

void SunBase::describe(engine::TypeBuilder<SunBase>& t) {
    t.field("sunNumber", &SunBase::sunNumber)
        .field("dropState", &SunBase::dropState)
        .field("pickState", &SunBase::pickState)
        .field("finalPos", &SunBase::finalPos)
        .field("timer", &SunBase::timer)
        .field("disappearTime", &SunBase::disappearTime);
}

// Resets both flags, so values loaded through describe() do not survive the start. The sprite is
// looked up once here for disappear().
void SunBase::start() {
    dropState = true;
    pickState = false;
    sprite_ = getComponent<engine::Sprite>();
}

void SunBase::update() {
    // The timer also runs during the fall, so disappearTime counts from the drop's creation and
    // not from its landing.
    timer += engine().time().deltaTime();
    if (dropState) drop();
    if (pickState) {
        collect();
        // Returning here keeps a picked drop from fading, however old it grows on its way.
        return;
    }
    if (timer > disappearTime) disappear();
}

void SunBase::bePickedUp() {
    // A second call would replay the sound.
    if (pickState) return;
    dropState = false;
    pickState = true;
    playOwnSound();
    disableOwnCollider(*this);
    // The counter sits in the seed bank: the flight is drawn over the interface, so the drop is seen
    // to reach it.
    for (engine::Sprite* s : gameObject().getComponentsInChildren<engine::Sprite>(true)) s->sortingLayer = kFlightLayer;
    for (engine::TrailRenderer* t : gameObject().getComponentsInChildren<engine::TrailRenderer>(true)) t->sortingLayer = kFlightLayer;
}

void SunBase::collect() {
    engine::Vec3 p = gameObject().position();
    // Each frame covers a share of the remaining way, so the drop slows as it nears: at 60 frames
    // per second k is 4 / 60, about 6.7 percent. Such steps only approach the target, which is why
    // arrival is a distance of 0.1 and not equality.
    if (distance(p, finalPos) > kArrivedWithin) {
        float k = kCollectGain * engine().time().deltaTime();
        gameObject().translate({(finalPos.x - p.x) * k, (finalPos.y - p.y) * k, (finalPos.z - p.z) * k}, false);
        return;
    }
    // The only place a drop pays out; destroying it right after keeps the sun from being added
    // twice.
    if (SunNumber* counter = sunCounter(engine())) counter->addSun(sunNumber);
    gameObject().scene().destroy(&gameObject());
}

void SunBase::disappear() {
    // With disappearTime 15, alpha is 0.7 at 15.1 s and reaches zero at about 15.33 s, when the
    // drop is destroyed.
    float alpha = 1 - kFadeRate * (timer - disappearTime);
    if (alpha > 0) {
        if (engine::Sprite* s = sprite()) s->color = {1, 1, 1, alpha};
        return;
    }
    gameObject().scene().destroy(&gameObject());
}

engine::Sprite* SunBase::sprite() const { return sprite_.get(); }

void SunBase::playOwnSound() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
}

void SkySun::describe(engine::TypeBuilder<SkySun>& t) { t.field("finalY", &SkySun::finalY); }

void SkySun::start() {
    SunBase::start();
    // Picks the resting height once; drop() ends the fall on the first frame at or below it.
    finalY = engine().random().range(lowerEdge, upperEdge);
}

void SkySun::drop() {
    if (gameObject().position().y > finalY) gameObject().translate({0, -kFallSpeed * engine().time().deltaTime(), 0}, false);
    else dropState = false;
}

void FlowerSun::describe(engine::TypeBuilder<FlowerSun>& t) {
    t.field("a", &FlowerSun::a)
        .field("v1", &FlowerSun::v1)
        .field("v2", &FlowerSun::v2)
        .field("ChomperRoot", &FlowerSun::ChomperRoot)
        .field("row", &FlowerSun::row)
        .field("oriY", &FlowerSun::oriY);
}

void FlowerSun::start() {
    SunBase::start();
    // With a at -0.01 the chomper-root kind loses 0.6 of vertical speed per second, so it rises
    // for about 1 s and lands after about 2.4 s, far to the right. The ordinary kind loses 6 per
    // second, peaks after 0.25 s and lands after about 0.65 s, close to its source.
    if (ChomperRoot) {
        v1 = engine().random().range(2.3f, 2.5f);
        v2 = 0.6f;
        a = -0.01f;
    } else {
        v1 = engine().random().range(-0.25f, 0.25f);
        v2 = 1.5f;
        a = -0.1f;
    }
    // The landing height is measured from here, so the object must already stand at its source
    // when start() runs.
    oriY = gameObject().position().y;
}

void FlowerSun::drop() {
    float dt = engine().time().deltaTime();
    gameObject().translate({v1 * dt, v2 * dt, 0}, false);
    v2 += a * kTunedTicksPerSecond * dt;
    if (gameObject().position().y <= oriY - kLandBelowStart) dropState = false;
}

void FlowerSun::bePickedUp() {
    if (pickState) return;
    SunBase::bePickedUp();
    if (engine::GameObject* boom = gameObject().find("boom")) boom->setActive(true);
}

void FlowerSun::onTriggerEnter(engine::Collider& other) {
    // Ordinary flower suns ignore contacts; only the chomper-root kind acts on what it touches.
    if (!ChomperRoot) return;
    const Contact c = contactWith(other);
    engine::GameObject& o = other.gameObject();
    if (c.is(Contact::Kind::HeldArmour)) {
        Shield2* shield = c.armour;
        if (shield->pos_row != row) return;
        shield->SunPause();
        engine().instantiate(kSunSpray, o.position());
        // Picking itself up disables the collider and sends the sun to the counter, so one drop
        // stuns one target and still pays.
        bePickedUp();
    } else if (c.is(Contact::Kind::Zombie)) {
        Zombie* z = c.zombie;
        if (z->pos_row != row) return;
        // A dead zombie in the row is not paused and shows no spray, yet it still ends the flight.
        if (z->alive) {
            z->SunPause(kFlowerSunPauseSeconds);
            // The head may be gone; the spray then appears at the touched collider's object.
            engine::GameObject* h = z->head.get();
            engine().instantiate(kSunSpray, h ? h->position() : o.position());
        }
        bePickedUp();
    }
}

// boom and des are registered as methods because they are scheduled by name through invoke().
void fallingStar::describe(engine::TypeBuilder<fallingStar>& t) {
    t.field("finalY", &fallingStar::finalY)
        .field("boomSprite", &fallingStar::boomSprite)
        .field("hurt", &fallingStar::hurt)
        .field("speed", &fallingStar::speed)
        .method("boom", &fallingStar::boom)
        .method("des", &fallingStar::des);
}

void fallingStar::start() {
    SunBase::start();
    finalY = engine().random().range(lowerEdge, upperEdge);
}

void fallingStar::drop() {
    if (gameObject().position().y > finalY) {
        float dt = engine().time().deltaTime();
        // Moves 0.75 to the right for each 1 down: at speed 2 that is 1.5 and 2 units per second.
        gameObject().translate({speed * 0.75f * dt, -speed * dt, 0}, false);
        return;
    }
    // Cleared before scheduling, so drop() is not called again and the landing plans one burst
    // only.
    dropState = false;
    invoke("boom", kBurstDelay);
}

// The collider stays on so a star flying to the counter still bursts on the zombies it passes; a
// second tap on it does nothing (the sound would replay).
void fallingStar::bePickedUp() {
    if (pickState) return;
    dropState = false;
    pickState = true;
    playOwnSound();
    stopTrail();
}

void fallingStar::onTriggerEnter(engine::Collider& other) {
    // Contacts that carry no zombie are ignored. A hit ends the fall, but a picked star keeps
    // flying, since pickState is left alone.
    Zombie* z = contactWith(other).zombie;
    if (!z) return;
    dropState = false;
    boom();
    attack(*z);
}

void fallingStar::boom() {
    stopTrail();
    if (auto* anim = getComponent<engine::Animator>()) anim->setBool("bloom", true);
    // Leaves the bloom 0.2 s to show before des() removes the star.
    invoke("des", kBurstDelay);
}

void fallingStar::attack(Zombie& target) {
    target.playAudioOfBeingAttacked();
    target.beAttacked(Hit::shot(hurt));
}

// A star removed here before it reaches the counter pays no sun, as only collect() adds it.
void fallingStar::des() { gameObject().scene().destroy(&gameObject()); }

void fallingStar::stopTrail() {
    if (auto* trail = getComponent<engine::TrailRenderer>()) trail->setEnabled(false);
}

}  // namespace game
