#include "plants/sunflower_head.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "plants/sensor_counters.h"
#include "render/sprite.h"
#include "sun/sun_drops.h"

namespace game {

namespace {

constexpr const char* kHighLight = "_HighLight";
constexpr float kLit = 1.5f;
constexpr float kNormal = 1.0f;
constexpr float kGlowSeconds = 0.5f;  // each way

// Gone, or going at the end of this frame with its head or its root.
bool goingAway(const engine::GameObject* o) {
    for (; o; o = o->parent())
        if (o->destroyRequested()) return true;
    return false;
}

engine::Sprite* faceSprite(engine::GameObject* face) { return face ? face->getComponent<engine::Sprite>() : nullptr; }

void warnIfFaceless(const Head& head, engine::GameObject* face) {
    if (!faceSprite(face))
        engine::log::error("plants: \"{}\" has no face sprite to glow; it does nothing", head.gameObject().name());
}

// Raises the face's light, runs `atTop` if the face is still there when the light is full, then
// lets the light fall back.
void glowFace(engine::GameObject* face, std::function<void()> atTop) {
    engine::Sprite* s = faceSprite(face);
    if (!s) return;
    engine::Ref<engine::Sprite> ref(*s);
    auto set = [ref](float v) {
        if (engine::Sprite* sp = ref.get()) sp->material.setFloat(kHighLight, v);
    };
    auto top = [ref, set, atTop = std::move(atTop)] {
        engine::Sprite* sp = ref.get();
        if (!sp || goingAway(&sp->gameObject())) return;
        atTop();
        sp->engine().time().tween(*sp, sp->material.getFloat(kHighLight, kNormal), kNormal, kGlowSeconds, engine::Ease::InQuad, set);
    };
    s->engine().time().tween(*s, s->material.getFloat(kHighLight, kNormal), kLit, kGlowSeconds, engine::Ease::OutQuad, set,
                             std::move(top));
}

// A flower sun from `prefab` at `at`, unrotated, under "Sun Management"; null (and said) without one.
FlowerSun* throwFlowerSun(engine::Engine& e, const engine::TemplatePath& prefab, engine::Vec3 at, engine::GameObject* sunManagement) {
    engine::GameObject* sun = e.instantiate(prefab.path, at, {}, sunManagement);
    auto* drop = sun ? sun->getComponent<FlowerSun>() : nullptr;
    if (!drop) engine::log::error("plants: \"{}\" is no flower sun template", prefab.path);
    return drop;
}

}  // namespace

// ---- SunFlowerHead ----

void SunFlowerHead::describe(engine::TypeBuilder<SunFlowerHead>& t) {
    t.field("flowersunPrefab", &SunFlowerHead::flowersunPrefab)
        .field("face", &SunFlowerHead::face)
        .field("firstGlow", &SunFlowerHead::firstGlow)
        .field("nextGlow", &SunFlowerHead::nextGlow)
        .method("glow", &SunFlowerHead::glow);
}

void SunFlowerHead::start() {
    Head::start();
    sunManagement = gameObject().scene().find("Sun Management");
    warnIfFaceless(*this, face.get());
    invoke("glow", draw(firstGlow));
}

void SunFlowerHead::glow() {
    engine::Ref<SunFlowerHead> self(*this);
    glowFace(face.get(), [self] {
        SunFlowerHead* h = self.get();
        engine::GameObject* f = h ? h->face.get() : nullptr;
        if (!f) return;
        if (engine::AudioSource* s = h->audioSource.get()) s->play();
        // The sun hops at most 0.17 sideways and lands 0.3 below the face. From any cell of the lawn,
        // the top row and the end columns included, that is inside the view and clear of the seed
        // bank, where a tap reaches it, so the landing is not clamped (the tests of the outer cells
        // keep it so).
        if (FlowerSun* sun = throwFlowerSun(h->engine(), h->flowersunPrefab, f->position(), h->sunManagement.get())) sun->row = h->row;
        h->invoke("glow", h->draw(h->nextGlow));
    });
}

float SunFlowerHead::draw(engine::Vec2 range) {
    // A range written high to low (or below zero) in a template still draws within the span it names.
    float lo = std::max(0.0f, std::min(range.x, range.y)), hi = std::max(0.0f, std::max(range.x, range.y));
    return engine().random().range(lo, hi);
}

// ---- SunFlowerHead_ChomperRoot ----

void SunFlowerHead_ChomperRoot::describe(engine::TypeBuilder<SunFlowerHead_ChomperRoot>& t) {
    t.field("flowersunPrefab", &SunFlowerHead_ChomperRoot::flowersunPrefab)
        .field("face", &SunFlowerHead_ChomperRoot::face)
        .field("det", &SunFlowerHead_ChomperRoot::det)
        .field("cooling", &SunFlowerHead_ChomperRoot::cooling)
        .method("glow", &SunFlowerHead_ChomperRoot::glow);
}

void SunFlowerHead_ChomperRoot::start() {
    Head::start();
    sunManagement = gameObject().scene().find("Sun Management");
    warnIfFaceless(*this, face.get());
}

void SunFlowerHead_ChomperRoot::glow() {
    engine::GameObject* d = det.get();
    const auto* counter = d ? d->getComponent<SelfZombieNumDet>() : nullptr;
    if (counter && counter->zombieNum > 0 && queueNum == 0) {
        engine::Ref<SunFlowerHead_ChomperRoot> self(*this);
        glowFace(face.get(), [self] {
            SunFlowerHead_ChomperRoot* h = self.get();
            engine::GameObject* f = h ? h->face.get() : nullptr;
            if (!f) return;
            if (engine::AudioSource* s = h->audioSource.get()) s->play();
            if (FlowerSun* sun = throwFlowerSun(h->engine(), h->flowersunPrefab, f->position(), h->sunManagement.get()))
                sun->row = h->row;
        });
    }
    // A cooling below 1 in a template still lets every call through rather than dividing by nothing.
    queueNum = cooling > 1 ? (queueNum + 1) % cooling : 0;
}

// ---- SFHead_WallNut ----

void SFHead_WallNut::describe(engine::TypeBuilder<SFHead_WallNut>& t) {
    t.field("face", &SFHead_WallNut::face)
        .field("heal", &SFHead_WallNut::heal)
        .field("healEvery", &SFHead_WallNut::healEvery)
        .method("glow", &SFHead_WallNut::glow);
}

void SFHead_WallNut::start() {
    Head::start();
    warnIfFaceless(*this, face.get());
    glow();
}

void SFHead_WallNut::glow() {
    engine::Ref<SFHead_WallNut> self(*this);
    glowFace(face.get(), [self] {
        SFHead_WallNut* h = self.get();
        if (!h) return;
        engine::GameObject* r = h->root.get();
        if (Plant* nut = r ? r->getComponent<Plant>() : nullptr) nut->recover(h->heal);
        h->invoke("glow", std::max(0.0f, h->healEvery));
    });
}

// ---- SFHead_Mine ----

void SFHead_Mine::describe(engine::TypeBuilder<SFHead_Mine>& t) {
    t.field("flowersunPrefab", &SFHead_Mine::flowersunPrefab)
        .field("boomDelay", &SFHead_Mine::boomDelay)
        .method("Boom", &SFHead_Mine::Boom)
        .method("audioPlay", &SFHead_Mine::audioPlay);
}

void SFHead_Mine::flash() {
    MineHead::flash();
    invoke("Boom", boomDelay);
}

void SFHead_Mine::Boom() {
    if (engine::Animator* a = myAnimator.get()) a->setBool("boomed", true);
    if (engine::BoxCollider* box = collider()) box->setEnabled(false);
}

void SFHead_Mine::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    dropSuns();
    if (PotatoMine* m = mine()) m->showMud(true);
    Head::die(reason);
}

// Shovelled with its mine: the suns it holds are the player's all the same.
void SFHead_Mine::mineGone() { dropSuns(); }

void SFHead_Mine::audioPlay() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

void SFHead_Mine::dropSuns() {
    if (sunsDropped) return;
    sunsDropped = true;
    engine::Vec3 p = gameObject().position();
    engine::GameObject* parent = gameObject().scene().find("Sun Management");
    throwFlowerSun(engine(), flowersunPrefab, {p.x + kSunSpread, p.y, p.z}, parent);
    throwFlowerSun(engine(), flowersunPrefab, {p.x - kSunSpread, p.y, p.z}, parent);
}

}  // namespace game
