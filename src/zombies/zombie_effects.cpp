// The zombie's status effects: poison, cold, speed-up and the sun pause.
// Each effect is a flag or an animation-speed change, a tint on the flashing parts and a timer that
// ends it. The effects overlap freely, so no expiry simply restores the plain zombie: every expiry,
// and the end of a sun pause, asks applyEffects for the speed and look of what is still running.
// A sun pause holds the zombie still until the last running pause ends, whatever expires meanwhile.
#include <algorithm>

#include "anim/animator.h"
#include "core/game_object.h"
#include "engine.h"
#include "render/sprite.h"
#include "time/time.h"
#include "zombies/shield1.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kPoisonLength = 5;
constexpr float kPoisonFirstTick = 1;
constexpr float kPoisonTickGap = 1.5f;
constexpr int kPoisonTickDamage = 20;
constexpr float kColdLength = 10;
constexpr float kSpeedUpLength = 5;

constexpr engine::Color kPlain{1, 1, 1, 1};
constexpr engine::Color kPoisoned{0.5f, 1, 0.5f, 1};
constexpr engine::Color kChilled{0.5f, 0.5f, 1, 1};
constexpr engine::Color kPoisonedAndChilled{0, 0.7f, 0.7f, 1};
constexpr engine::Color kSunMarked{1, 1, 0, 1};

constexpr const char* kHighlightMaterial = "Brightness (Instance)";
constexpr const char* kTint = "_Color";

// The head's own parts: `o` and everything under it, inactive parts too, except worn armour and
// what it carries (the armour keeps its own look).
void gatherHeadParts(engine::GameObject& o, std::vector<engine::Sprite*>& out) {
    if (o.getComponent<Shield1>()) return;
    for (engine::Sprite* s : o.getComponents<engine::Sprite>())
        if (s->material.name == kHighlightMaterial) out.push_back(s);
    for (engine::GameObject* child : o.children()) gatherHeadParts(*child, out);
}

}  // namespace

// ---- Poison ----

void Zombie::poisoning() {
    if (poison) {
        engine().time().stopRoutine(toxicTimeCoroutine);  // a new dose: the expiry starts over, the ticks keep their beat
    } else {
        poison = true;
        applyEffectTint();
        invokeRepeating("poisonHurt", kPoisonFirstTick, kPoisonTickGap);
    }
    StartToxicTime();
}

void Zombie::StartToxicTime() { toxicTimeCoroutine = startRoutine(ToxicTime()); }

engine::Routine Zombie::ToxicTime() {
    co_await engine::wait(kPoisonLength);
    poison = false;
    cancelInvoke("poisonHurt");
    applyEffects();
}

void Zombie::poisonHurt() { beAttacked(Hit::poison(kPoisonTickDamage)); }

// ---- Cold ----

void Zombie::beCold() {
    if (!cold) {
        cold = true;
        playOnce(kChillSound);
        speedBeforeCold_ = speed;
        chilledSpeed_ = oriSpeed * kColdFactor;
        speed = chilledSpeed_;
        applyEffects();
    }
    engine().time().stopRoutine(coldTimeCoroutine);
    StartColdTime();
}

void Zombie::StartColdTime() { coldTimeCoroutine = startRoutine(ColdTime()); }

engine::Routine Zombie::ColdTime() {
    co_await engine::wait(kColdLength);
    thaw();
    applyEffects();
}

void Zombie::thaw() {
    if (!cold) return;
    cold = false;
    // Undo the halving; a change made to `speed` during the chill (a rage) is kept in proportion.
    if (speed == chilledSpeed_) speed = speedBeforeCold_;
    else if (chilledSpeed_ > 0) speed *= speedBeforeCold_ / chilledSpeed_;
}

// ---- Speed-up ----

void Zombie::speedUp(float factor) {
    engine::Animator* a = myAnimator.get();
    if (!a || a->speed > kSpeedUpCap) return;
    a->speed *= factor;
    speedUps_.push_back({factor, {}});
    speedUps_.back().expiry = startRoutine(speedUpTime());
}

engine::Routine Zombie::speedUpTime() {
    co_await engine::wait(kSpeedUpLength);
    if (!speedUps_.empty()) speedUps_.erase(speedUps_.begin());  // every speed-up lasts as long: the oldest ends first
    applyEffects();
}

// ---- Sun pause ----

void Zombie::SunPause(float second) {
    sunPause = true;
    if (engine::Animator* a = myAnimator.get()) a->speed = 0;
    tintHeadParts(kSunMarked);
    invoke("SunContinue", second);
}

// Its own call is no longer pending here; another one still pending is a pause still running.
void Zombie::SunContinue() { applyEffectSpeed(); }

bool Zombie::sunPauseRunning() const { return isInvoking("SunContinue"); }

// ---- Speed and looks ----

float Zombie::effectSpeed() const {
    float s = ownSpeed() * (cold ? kColdFactor : 1.0f);
    for (const RunningSpeedUp& up : speedUps_) s *= up.factor;
    return s;
}

void Zombie::applyEffectSpeed() {
    if (engine::Animator* a = myAnimator.get()) a->speed = sunPauseRunning() ? 0 : effectSpeed();
}

void Zombie::applyEffectTint() {
    if (poison && cold) return tintParts(kPoisonedAndChilled);
    if (poison) return tintParts(kPoisoned);
    if (cold) return tintParts(kChilled);
    tintParts(kPlain);
    if (sunPause) tintHeadParts(kSunMarked);
}

void Zombie::applyEffects() {
    applyEffectSpeed();
    applyEffectTint();
}

void Zombie::normalState() {
    if (engine::Animator* a = myAnimator.get()) a->speed = oriSpeed;
    tintParts(kPlain);
    if (sunPause) tintHeadParts(kSunMarked);
}

void Zombie::tintParts(const engine::Color& c) {
    for (auto& ref : spriteRenderers)
        if (engine::Sprite* s = ref.get()) s->material.setColor(kTint, c);
}

void Zombie::tintHeadParts(const engine::Color& c) {
    engine::GameObject* h = head.get();
    if (!h) return;
    std::vector<engine::Sprite*> parts;
    gatherHeadParts(*h, parts);
    for (engine::Sprite* s : parts) s->material.setColor(kTint, c);
}

// ---- Time left, for the state dump ----

Zombie::EffectTimes Zombie::effectTimes() const {
    const engine::Time& time = engine().time();
    EffectTimes t;
    if (poison) t.poison = time.routineTimeLeft(toxicTimeCoroutine);
    if (std::vector<double> ticks = time.invokeTimesLeft(*this, "poisonHurt"); !ticks.empty()) t.poisonTick = ticks.front();
    if (cold) t.cold = time.routineTimeLeft(coldTimeCoroutine);
    for (const RunningSpeedUp& up : speedUps_)
        if (auto left = time.routineTimeLeft(up.expiry)) t.speedUps.push_back(*left);
    if (std::vector<double> pauses = time.invokeTimesLeft(*this, "SunContinue"); !pauses.empty()) t.sunPause = pauses.back();
    return t;
}

}  // namespace game
