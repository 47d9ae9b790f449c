/*
 * Flies and grows a bullet until it is large enough to explode, then replaces the ordinary hit
 * with a delayed blast. cherryBoom marks the grown state and boomState the burst; a zombie-side
 * contact when grown calls boom(), which schedules spriteDisappear, and that opens the blast. The
 * blast gets its size and damage while inactive, then hurts what its circle touches until a timer
 * closes it.
 */
#include "projectiles/cherry_bullet.h"

#include <algorithm>

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {
constexpr const char* kBlastPath = "Prefabs/Effects/BombCloudLittle";
constexpr float kBurstShown = 0.1f;

void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

bool isActive(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && g->activeSelf();
}
}  // namespace

// ---- CherryBullet ----

void CherryBullet::describe(engine::TypeBuilder<CherryBullet>& t) { t.field("e1", &CherryBullet::e1).field("e2", &CherryBullet::e2); }

void CherryBullet::update() {
    if (boomState) return;
    fly(speedX, speedY);
    engine::GameObject& o = gameObject();
    engine::Vec3 s = o.localScale();
    if (s.x < kMaxScale) {
        const float grow = kGrowth * engine().time().deltaTime();
        // min keeps a long frame from overshooting: at 1.99, a frame of 0.2 s would add 0.03, yet
        // the scale stops at 2.
        s.x = std::min(kMaxScale, s.x + grow);
        s.y = std::min(kMaxScale, s.y + grow);
        o.setLocalScale(s);
    }
    // Once lit, the effects keep this from running again. Unset ones count as inactive, so a
    // cherry without effects still becomes grown.
    if (s.x >= kExplosiveScale && !isActive(e1) && !isActive(e2)) {
        setActive(e1, true);
        setActive(e2, true);
        cherryBoom = true;
    }
}

void CherryBullet::onContact(const Contact& c) {
    // Everything else, including contacts after the burst has begun, is left to the base class.
    if (cherryBoom && !boomState && c.zombieSide()) {
        boom();  // the blast does the harm
        return;
    }
    StraightBullet::onContact(c);
}

void CherryBullet::boom() {
    // From here update() neither moves nor grows the cherry, so the blast opens with the scale it
    // had on contact.
    boomState = true;
    hideShadow();
    invoke("spriteDisappear", kBurstShown);
    if (!cherryBoom) {
        setActive(bulletBoom, true);
        if (auto* s = sprite(); s && !boomSprite.path.empty()) s->picture = boomSprite;
    }
}

void CherryBullet::spriteDisappear() {
    // Comes before the base class call because openBlast reads this object's position and scale.
    if (cherryBoom) openBlast();
    setActive(e1, false);
    setActive(e2, false);
    StraightBullet::spriteDisappear();
}

void CherryBullet::openBlast() {
    engine::GameObject* blast = engine().instantiate(kBlastPath, gameObject().position(), {});
    if (!blast) {
        engine::log::error("projectiles: no blast template \"{}\"; the cherry bursts without one", kBlastPath);
        return;
    }
    blast->setActive(false);
    if (auto* area = blast->getComponent<LittleCherryDetection>()) area->init(gameObject().localScale().x, kBlastHurt);
    else engine::log::error("projectiles: \"{}\" has no LittleCherryDetection; the blast hurts nobody", kBlastPath);
    blast->setActive(true);
}

// ---- LittleCherryDetection ----

void LittleCherryDetection::describe(engine::TypeBuilder<LittleCherryDetection>& t) {
    t.field("hurt", &LittleCherryDetection::hurt)
        .field("row", &LittleCherryDetection::row)
        .method("CloseCollider", &LittleCherryDetection::CloseCollider);
}

engine::CircleCollider* LittleCherryDetection::area() const { return getComponent<engine::CircleCollider>(); }

void LittleCherryDetection::init(float s, int h) {
    const engine::Vec3 scale{s, s, 0};
    gameObject().setLocalScale(scale);
    if (engine::GameObject* cloud = gameObject().find("Cloud2")) cloud->setLocalScale(scale);
    // With s = 2 the radius is set to 3, and the object's own scale of 2 makes that 6 on the lawn.
    if (engine::CircleCollider* c = area()) c->setRadius(kRadius * s);
    hurt = h;
}

// The string has to match the method name registered in describe().
void LittleCherryDetection::start() { invoke("CloseCollider", kOpenFor); }

void LittleCherryDetection::CloseCollider() {
    // Only the circle is switched off; the object stays, so its cloud can go on showing.
    if (engine::CircleCollider* c = area()) c->setEnabled(false);
}

void LittleCherryDetection::onTriggerEnter(engine::Collider& other) {
    hurtTouched(other, Hit::blast(hurt));
}

}  // namespace game
