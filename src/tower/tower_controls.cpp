/*
 * Turns keys and pointer events into calls on the Tower. moveTower reports when it is held and let
 * go, TowerHead swaps the active weapon child and keeps Tower::headNum in step with it, and the
 * shops compare the session's sun with a price before selling. Tower does the turning and firing
 * itself.
 */
#include "tower/tower_controls.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "io/log.h"
#include "lawn/scene_links.h"
#include "render/sprite.h"
#include "session/game_session.h"
#include "tower/tower.h"

namespace game {

namespace {

constexpr const char* kHighLight = "_HighLight";
constexpr float kHeld = 1.5f, kHover = 1.2f, kNormal = 1.0f;

// The ammunition picture each weapon shows: the pod, the snow pea, and peas for the rest.
const char* ammunitionOf(int weapon) {
    // Takes the child index from 0, as headNum does, not the number from 1 that Tower::shoot()
    // takes.
    switch (weapon) {
        case 0: return "PeaPod";
        case 1: return "snowpea";
        default: return "pea";
    }
}

void lightSprite(engine::GameObject* o, float value) {
    // A missing object or sprite is passed over, so callers need not check for either.
    if (auto* s = o ? o->getComponent<engine::Sprite>() : nullptr) s->material.setFloat(kHighLight, value);
}

}  // namespace

void moveTower::describe(engine::TypeBuilder<moveTower>& t) {
    t.field("t", &moveTower::t).field("angle", &moveTower::angle).field("key", &moveTower::key);
}

void moveTower::update() {
    const engine::Input& in = engine().input();
    if (in.keyDown(key)) {
        keyHeld_ = true;
        startTurning();
    }
    if (in.keyUp(key)) {
        keyHeld_ = false;
        // Key and pointer are tracked apart: letting go of one keeps the turret turning while the
        // other still holds.
        if (!holding()) stopTurning();
    }
}

void moveTower::onPointerDown() {
    pointerHeld_ = true;
    startTurning();
}

void moveTower::onPointerDrag() {
    pointerHeld_ = true;
    // Each drag event puts this control last in the tower's list again, so it takes the turning
    // back from a control pressed meanwhile.
    startTurning();
}

void moveTower::onPointerUp() {
    pointerHeld_ = false;
    if (!holding()) stopTurning();
}

// A control switched off (its tower gone) lets go of the turret.
void moveTower::onDisable() {
    // Both flags are cleared, so a release that happens while the control is off cannot leave it
    // held.
    keyHeld_ = pointerHeld_ = false;
    stopTurning();
}

void moveTower::startTurning() {
    if (Tower* tower = t.get()) tower->holdTurn(*this);
    light(kHeld);
}

void moveTower::stopTurning() {
    if (Tower* tower = t.get()) tower->releaseTurn(*this);
    light(kNormal);
}

void moveTower::light(float value) { lightSprite(&gameObject(), value); }

void TowerHead::describe(engine::TypeBuilder<TowerHead>& t) {
    t.field("head", &TowerHead::head).field("t", &TowerHead::t).field("num", &TowerHead::num).field("key", &TowerHead::key);
}

void TowerHead::update() {
    if (engine().input().keyDown(key)) select();
}

void TowerHead::onPointerDown() { select(); }
void TowerHead::onPointerEnter() { light(kHover); }
void TowerHead::onPointerExit() { light(kNormal); }

void TowerHead::select() {
    Tower* tower = t.get();
    engine::GameObject* turret = head.get();
    if (!tower || !turret) return;
    if (tower->headNum == num) return;
    // The sign is tested before the cast, which would turn -1 into a huge index. The new head is
    // found before anything changes, so a wrong num leaves the present weapon in place.
    engine::GameObject* next = num >= 0 ? turret->child(static_cast<size_t>(num)) : nullptr;
    if (!next) {
        engine::log::error("{}: the turret has no weapon {}", gameObject().name(), num);
        return;
    }
    next->setActive(true);
    if (engine::GameObject* shown = tower->headNum >= 0 ? turret->child(static_cast<size_t>(tower->headNum)) : nullptr)
        shown->setActive(false);
    // Must follow the switch above, which needs the old index to hide the old head.
    tower->headNum = num;
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    tower->changeBullet(ammunitionOf(num));
}

void TowerHead::light(float value) { lightSprite(gameObject().child(0), value); }

void TowerShop::onPointerDown() {
    Tower* t = tower.get() ? tower->getComponent<Tower>() : nullptr;
    if (!t) return engine::log::error("{}: no tower to sell to", gameObject().name());
    auto* sound = getComponent<engine::AudioSource>();
    // Sun equal to the price is enough: 100 sun buys a 100 sun item. A refusal returns before
    // sell(), so nothing is charged or delivered.
    if (gameSession(engine()).nowSun < price()) {
        caution(engine(), "阳光不足");
        if (engine::GameObject* refusal = gameObject().find("Refusal"))
            if (auto* s = refusal->getComponent<engine::AudioSource>()) s->play();
        return;
    }
    sell(*t);
    if (sound) sound->play();
}

void TowerShop::takeSun(int n) {
    // The price was checked against the session's nowSun, but the payment goes through the
    // counter.
    if (SunNumber* counter = sunCounter(engine())) counter->subSun(n);
    else engine::log::error("{}: no sun counter to take {} sun from", gameObject().name(), n);
}

void TowerShop1::describe(engine::TypeBuilder<TowerShop1>& t) { t.field("tower", &TowerShop1::tower); }

void TowerShop1::sell(Tower& t) {
    takeSun(kPrice);
    t.speedUp();
}

void TowerShop2::describe(engine::TypeBuilder<TowerShop2>& t) { t.field("tower", &TowerShop2::tower); }

void TowerShop2::sell(Tower& t) {
    // Raised before the message, which shows the new total. Exshoot() reads the count at its next
    // call, so the tower needs no other notice.
    t.peaNum += 1;
    caution(engine(), "发射额外豌豆+" + std::to_string(t.peaNum));
    takeSun(kPrice);
}

void TowerShop3::describe(engine::TypeBuilder<TowerShop3>& t) { t.field("tower", &TowerShop3::tower); }

void TowerShop3::sell(Tower& t) {
    caution(engine(), "子弹倾泻");
    takeSun(kPrice);
    // Ten more shots join a volley still running: with 3 left, 13 remain to fire.
    t.addVolley(kVolley);
}

}  // namespace game
