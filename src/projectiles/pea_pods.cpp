#include "projectiles/pea_pods.h"

#include <cmath>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "projectiles/short_pea.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr float kSplitDelay = 0.18f;
constexpr int kFirePeas = 6;
constexpr float kFireSpeed = 5;      // every fire pea's speed
constexpr float kFireSideways = 4;   // the most of it that goes sideways
constexpr float kShortPeaSpeed = 5;
constexpr float kShortPeaLife = 10;
constexpr int kShortPeaHurt = 20;

void fade(engine::Sprite* s) {
    if (s) s->color.a *= 0.5f;
}

// +1 or -1 with even odds.
float sign(engine::Random& random) { return random.range(0, 2) == 0 ? -1.0f : 1.0f; }

}  // namespace

// ---- FirePeaPod ----

void FirePeaPod::describe(engine::TypeBuilder<FirePeaPod>& t) {
    t.field("Firepea", &FirePeaPod::Firepea).method("split", &FirePeaPod::split);
}

void FirePeaPod::awake() { spriteRenderer = sprite(); }

void FirePeaPod::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Zombie") && !boomState && !zombiesBullet) {
        if (auto* z = o.getComponent<Zombie>()) {
            boom();
            StraightBullet::attack(*z);
        }
    } else if (o.compareTag("BulletDisappearLine")) {
        split();
    }
}

void FirePeaPod::boom() {
    playOwnSound();
    fade(spriteRenderer.get());
    invoke("split", kSplitDelay);
}

void FirePeaPod::split() {
    if (gameObject().destroyRequested()) return;
    engine::Random& random = engine().random();
    const engine::Vec3 at = gameObject().position();
    for (int i = 0; i < kFirePeas; ++i) {
        const float r = random.range(0.0f, kFireSideways);
        const float sx = sign(random);
        const float sy = sign(random);
        engine::GameObject* o = engine().instantiate(Firepea.path, at);
        if (!o) continue;
        if (auto* pea = o->getComponent<StraightBullet>())
            pea->initialize(row, r * sx, std::sqrt(kFireSpeed * kFireSpeed - r * r) * sy);
    }
    engine().scene().destroy(&gameObject());
}

// ---- PeaPodBullet ----

void PeaPodBullet::describe(engine::TypeBuilder<PeaPodBullet>& t) {
    t.field("peaNum", &PeaPodBullet::peaNum).field("peaBullet", &PeaPodBullet::peaBullet).method("split", &PeaPodBullet::split);
}

void PeaPodBullet::awake() { spriteRenderer = sprite(); }

// The base rules, except that the disappear line splits the pod instead of removing it.
void PeaPodBullet::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("BulletDisappearLine")) split();
    else StraightBullet::onTriggerEnter(other);
}

void PeaPodBullet::boom() {
    fade(spriteRenderer.get());
    invoke("split", kSplitDelay);
}

void PeaPodBullet::split() {
    if (gameObject().destroyRequested()) return;
    engine::Random& random = engine().random();
    const engine::Vec3 at = gameObject().position();
    for (int i = 0; i < peaNum; ++i) {
        const auto degrees = static_cast<float>(random.range(0, 360));
        engine::GameObject* o = engine().instantiate(peaBullet.path, at, engine::Quat::euler(0, 0, degrees));
        if (!o) continue;
        if (auto* pea = o->getComponent<shortPea>()) pea->initialize(row, kShortPeaSpeed, 0.0f, kShortPeaLife, kShortPeaHurt);
    }
    engine().scene().destroy(&gameObject());
}

}  // namespace game
