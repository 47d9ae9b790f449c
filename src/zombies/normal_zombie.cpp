/*
 * Handles the loss and regrowth of the plain zombie's arm, and the timed actions of the flag and
 * horn kinds built on it. The arm's visibility serves as the record of whether it is lost:
 * beAttacked and recover both read it, so no separate flag is kept. The two leaders schedule their
 * action in start, after the plain start has run.
 */
#include "zombies/normal_zombie.h"

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "render/sprite.h"
#include "session/game_session.h"

namespace game {

// ---- NormalZombie ----

void NormalZombie::start() {
    Zombie::start();
    // Saved while the sleeve is still whole, since recover needs it to undo tearUpperArm. Without
    // a sprite armPic stays empty and recover leaves the picture alone.
    if (engine::Sprite* s = upperArmOf(gameObject())) armPic = s->picture;
}

void NormalZombie::beAttacked(const Hit& hit) {
    Zombie::beAttacked(hit);
    // The armShown test makes the arm fall once; later hits at low hit points find it hidden and
    // do nothing.
    if (bloodVolume <= kArmLoss && armShown(*this)) hideArm();
}

void NormalZombie::hideArm() {
    Zombie::hideArm();
    tearUpperArm(gameObject());
}

void NormalZombie::recover(int blood) {
    Zombie::recover(blood);
    engine::GameObject* a = arm.get();
    // Uses the same limit as beAttacked, so the two agree: healed to exactly 100 the zombie stays
    // armless, at 101 the arm returns.
    if (!a || a->activeSelf() || bloodVolume <= kArmLoss) return;
    a->setActive(true);
    if (engine::Sprite* s = upperArmOf(gameObject()); s && !armPic.empty()) s->setPicture(armPic);
}

engine::Sprite* NormalZombie::upperArmOf(const engine::GameObject& zombie) {
    engine::GameObject* o = zombie.find(kUpperArm);
    return o ? o->getComponent<engine::Sprite>() : nullptr;
}

void NormalZombie::tearUpperArm(const engine::GameObject& zombie) {
    if (engine::Sprite* s = upperArmOf(zombie)) s->setPicture(engine::SpritePath(kTornUpperArm));
}

bool NormalZombie::armShown(const Zombie& z) {
    engine::GameObject* a = z.arm.get();
    return a && a->activeSelf();
}

// ---- FlagZombie ----

void FlagZombie::describe(engine::TypeBuilder<FlagZombie>& t) { t.method("stir", &FlagZombie::stir); }

void FlagZombie::start() {
    NormalZombie::start();
    invoke("stir", kStirDelay);
}

void FlagZombie::stir() {
    playOnce(kStirSound);
    engine::GameObject* waves = ZManage.get();
    // Without the wave object the sound has still played, but nobody is sped up.
    if (!waves) return;
    // Gathered first: a speed-up is free to change the lawn while the rally goes round.
    std::vector<engine::Ref<Zombie>> rallied;
    for (engine::GameObject* child : waves->children())
        for (Zombie* z : child->getComponents<Zombie>())
            if (z->alive) rallied.emplace_back(z);
    // Each reference is asked again, as a zombie gathered alive may be gone by its turn.
    for (auto& ref : rallied)
        if (Zombie* z = ref.get()) z->speedUp(kStirFactor);
}

// ---- HornZombie ----

void HornZombie::describe(engine::TypeBuilder<HornZombie>& t) {
    t.method("blow", &HornZombie::blow).method("sound", &HornZombie::sound);
}

void HornZombie::start() {
    NormalZombie::start();
    invokeRepeating("blow", kFirstBlast, kBlastEvery);
}

void HornZombie::blow() {
    if (engine::Animator* a = myAnimator.get()) a->setBool("Blow", true);
}

// Two plain and three cone zombies, or three plain, a bucket and two cones.
void HornZombie::sound() {
    playOnce(kHornSound);
    // The upper bound is exclusive, so n is 2 or 3. The counts below stay at 0 or more only for n
    // from 2 to 5; with n at 2 the bucket event is still raised, with a count of 0.
    const int n = engine().random().range(2, 4);
    if (ZManage) {
        GameEvents& events = gameSession(engine()).events;
        events.raise(SummonZombies{n, "NormZombie"});
        events.raise(SummonZombies{n - 2, "BucketZombie"});
        events.raise(SummonZombies{5 - n, "ConeZombie"});
    }
    // Lowered on every blast, even when nothing was summoned, so that the next blow can raise the
    // flag afresh.
    if (engine::Animator* a = myAnimator.get()) a->setBool("Blow", false);
}

}  // namespace game
