/*
 * Runs a pod from first hit to scatter. Contacts reach the kind's podContact(), which leads to
 * boom(); that fades the sprite and queues split() by name. split() calls the kind's release() and
 * then destroys the pod. boom() leaves boomState alone, so the base update() keeps moving the pod
 * and further hits count.
 */
#include "projectiles/pea_pods.h"

#include <cmath>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "projectiles/short_pea.h"
#include "render/sprite.h"
#include "zombies/contact.h"

namespace game {

namespace {

constexpr int kFirePeas = 6;
constexpr float kFireSpeed = 5;      // every fire pea's speed
constexpr float kFireSideways = 4;   // the most of it that goes sideways
constexpr float kShortPeaSpeed = 5;
constexpr float kShortPeaLife = 10;
constexpr int kShortPeaHurt = 20;

// +1 or -1 with even odds.
float sign(engine::Random& random) { return random.range(0, 2) == 0 ? -1.0f : 1.0f; }

}  // namespace

// ---- SplittingPod ----

void SplittingPod::awake() {
    StraightBullet::awake();
    spriteRenderer = sprite();
}

void SplittingPod::onContact(const Contact& c) {
    // The line is taken out first because the base onContact() would destroy the pod there without
    // releasing anything.
    if (c.is(Contact::Kind::Line)) split();
    else podContact(c);
}

// Not burst: the pod flies on, and hurts what it meets, until it splits.
void SplittingPod::boom() {
    // Each further hit halves again, so an alpha of 1 goes to 0.5 and then 0.25, and queues
    // another split; the earliest one due does the work.
    if (engine::Sprite* s = spriteRenderer.get()) s->color.a *= 0.5f;
    invoke("split", kSplitDelay);
}

void SplittingPod::split() {
    if (gameObject().destroyRequested()) return;
    release(gameObject().position());
    engine().scene().destroy(&gameObject());
}

// ---- FirePeaPod ----

void FirePeaPod::describe(engine::TypeBuilder<FirePeaPod>& t) {
    // "split" is described in each kind because SplittingPod has no describe() of its own, and
    // boom() invokes it by that string.
    t.field("Firepea", &FirePeaPod::Firepea).method("split", &FirePeaPod::split);
}

void FirePeaPod::podContact(const Contact& c) {
    if (!c.is(Contact::Kind::Zombie) || boomState || zombiesBullet) return;
    boom();
    StraightBullet::attack(*c.zombie);
}

void FirePeaPod::boom() {
    playOwnSound();
    SplittingPod::boom();
}

void FirePeaPod::release(engine::Vec3 at) {
    engine::Random& random = engine().random();
    for (int i = 0; i < kFirePeas; ++i) {
        const float r = random.range(0.0f, kFireSideways);
        const float sx = sign(random);
        const float sy = sign(random);
        engine::GameObject* o = engine().instantiate(Firepea.path, at);
        if (!o) continue;
        if (auto* pea = o->getComponent<StraightBullet>()) {
            // The two speeds are legs of a right triangle with hypotenuse 5: r = 3 gives 4
            // vertically, r = 4 gives 3. Since r stays at or below 4, the root is never of a
            // negative number.
            pea->initialize(row, r * sx, std::sqrt(kFireSpeed * kFireSpeed - r * r) * sy);
            pea->alongRow = false;
        }
    }
}

// ---- PeaPodBullet ----

void PeaPodBullet::describe(engine::TypeBuilder<PeaPodBullet>& t) {
    t.field("peaNum", &PeaPodBullet::peaNum).field("peaBullet", &PeaPodBullet::peaBullet).method("split", &PeaPodBullet::split);
}

void PeaPodBullet::podContact(const Contact& c) { StraightBullet::onContact(c); }

void PeaPodBullet::release(engine::Vec3 at) {
    engine::Random& random = engine().random();
    for (int i = 0; i < peaNum; ++i) {
        const auto degrees = static_cast<float>(random.range(0, 360));
        // The rotation alone sets the direction: the pea flies along its own x axis, so 90 degrees
        // sends it straight up.
        engine::GameObject* o = engine().instantiate(peaBullet.path, at, engine::Quat::euler(0, 0, degrees));
        if (!o) continue;
        if (auto* pea = o->getComponent<shortPea>()) {
            pea->initialize(row, kShortPeaSpeed, 0.0f, kShortPeaLife, kShortPeaHurt);
            pea->alongRow = false;
        }
    }
}

}  // namespace game
