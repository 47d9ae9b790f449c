/*
 * Aims and fires the turret. Controls enter and leave through holdTurn() and releaseTurn(), which
 * set turn and angle; update() turns them into turretAngle_, and every shot reads that angle as it
 * leaves. shoot() answers only for the weapon head that is active, while Exshoot() and boom()
 * reschedule themselves by name and fire whichever head is shown.
 */
#include "tower/tower.h"

#include <algorithm>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/scene_links.h"
#include "plants/pea_shot.h"
#include "projectiles/short_pea.h"
#include "render/sprite.h"
#include "resources/resources.h"
#include "tower/tower_controls.h"

namespace game {

namespace {
constexpr float kPeaSpeed = 4;
constexpr float kShortSpeed = 6, kShortLife = 0.5f;
constexpr int kShortHurt = 20;
constexpr const char* kAmmunition = "Sprites/Plants/Tower/";
}  // namespace

void Tower::describe(engine::TypeBuilder<Tower>& t) {
    t.field("angle", &Tower::angle)
        .field("peaNum", &Tower::peaNum)
        .field("turn", &Tower::turn)
        .field("head", &Tower::head)
        .field("head1", &Tower::head1)
        .field("head2", &Tower::head2)
        .field("head3", &Tower::head3)
        .field("head4", &Tower::head4)
        .field("peapod", &Tower::peapod)
        .field("snowpea", &Tower::snowpea)
        .field("arrow", &Tower::arrow)
        .field("pea", &Tower::pea)
        .field("peashort", &Tower::peashort)
        .field("headNum", &Tower::headNum)
        .field("snowNum", &Tower::snowNum)
        .field("b1", &Tower::b1)
        .field("b2", &Tower::b2)
        .field("b3", &Tower::b3)
        .field("b4", &Tower::b4)
        .field("b5", &Tower::b5)
        .field("b6", &Tower::b6)
        .field("boomNum", &Tower::boomNum)
        .field("maxAngle", &Tower::maxAngle)
        .method("speedUp", &Tower::speedUp)
        .method("Exshoot", &Tower::Exshoot)
        .method("boom", &Tower::boom)
        .method("shoot", &Tower::shoot)
        .method("changeBullet", &Tower::changeBullet);
}

void Tower::start() {
    Plant::start();
    headNum = kFirstHead;
    if (engine::GameObject* turret = head.get()) {
        // Leaves only the child at index 2 active, whatever the scene had switched on, so headNum
        // and the visible head agree from the start.
        for (size_t i = 0; i < turret->childCount(); ++i) turret->child(i)->setActive(static_cast<int>(i) == headNum);
        setTurretAngle(0);
    } else {
        engine::log::error("{}: the tower has no turret; it cannot shoot", gameObject().name());
    }
    // The chain starts even with no extra peas bought; Exshoot() then idles until there are some.
    invoke("Exshoot", kExtraPeaPace);
}

void Tower::update() {
    if (turn) setTurretAngle(turretAngle_ + static_cast<float>(angle) * engine().time().deltaTime());
}

void Tower::setTurretAngle(float degrees) {
    // The clamped value is what is stored, so holding a control at the limit builds up no excess
    // and the opposite control turns the turret back at once. maxAngle must not be negative, as
    // std::clamp needs its lower bound first.
    turretAngle_ = std::clamp(degrees, -maxAngle, maxAngle);
    if (engine::GameObject* turret = head.get()) turret->setLocalRotation(engine::Quat::axisAngle({0, 0, 1}, turretAngle_));
}

// Returns the hit points left. They are not held at zero here: 10 points less a hit of 20 makes
// -10.
int Tower::beAttacked(const Hit& hit) {
    bloodVolume -= hit.points(bloodVolumeMax);
    if (bloodVolume > 0) return bloodVolume;
    die(reasonOf(hit.kind));
    return bloodVolume;
}

// Tests the head's own active flag, the one TowerHead::select() switches.
bool Tower::shown(const engine::Ref<engine::GameObject>& weapon) const {
    const engine::GameObject* w = weapon.get();
    return w && w->activeSelf();
}

engine::GameObject* Tower::muzzle(engine::GameObject* weapon, const char* path) const {
    engine::GameObject* m = weapon ? weapon->find(path) : nullptr;
    if (!m) engine::log::error("{}: no muzzle \"{}\" to shoot from", gameObject().name(), path);
    return m;
}

StraightBullet* Tower::fire(const engine::TemplatePath& shot, engine::GameObject* from, float offset) {
    // A missing muzzle or a failed launch ends in null, so callers can pass on what muzzle()
    // returns unchecked.
    if (!from) return nullptr;
    StraightBullet* b = launchShot(engine(), shot, from->position());
    if (!b) return nullptr;
    b->initialize(row, kPeaSpeed, 0.f);
    b->alongRow = false;  // a turned shot crosses rows and meets zombies of any of them
    b->gameObject().setRotation(engine::Quat::axisAngle({0, 0, 1}, turretAngle_ + offset));
    return b;
}

void Tower::playShot() {
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

// i counts from 1 while headNum is a child index from 0: the gatling is shoot(3) and headNum 2.
void Tower::shoot(int i) {
    switch (i) {
        case 1:
            if (!shown(head1)) return;
            fire(peapod, muzzle(head1.get(), "Shoot"));
            playShot();
            return;
        case 2: {
            if (!shown(head2)) return;
            engine::GameObject* from = muzzle(head2.get(), "Shoot");
            fire(snowpea, from);
            playShot();
            // Fires the arrow beside the 18th, 36th and every further 18th snow pea, from the same
            // muzzle.
            if (++snowNum % kArrowEvery == 0) fire(arrow, from);
            return;
        }
        case 3:
            if (!shown(head3)) return;
            fire(pea, muzzle(head3.get(), "GatlingPea_head/Shoot"));
            playShot();
            return;
        case 4: {
            if (!shown(head4)) return;
            engine::GameObject* from = muzzle(head4.get(), "Shoot");
            for (int k = 0; k < 4 && from; ++k) {
                // Launched without fire(), because a short pea's initialize() also takes its life
                // and damage.
                auto* b = dynamic_cast<shortPea*>(launchShot(engine(), peashort, from->position()));
                if (!b) break;
                b->initialize(row, kShortSpeed, 0.f, kShortLife, kShortHurt);
                b->alongRow = false;
                // Each pea draws its own scatter: with the turret at 30 degrees they leave between
                // 15 and 44.
                float spread = static_cast<float>(engine().random().range(-kSpread, kSpread));
                b->gameObject().setRotation(engine::Quat::axisAngle({0, 0, 1}, turretAngle_ + spread));
            }
            playShot();
            return;
        }
        default: engine::log::warn("{}: shoot({}): the tower has weapons 1 to 4", gameObject().name(), i);
    }
}

void Tower::Exshoot() {
    if (peaNum > 0) fire(pea, gameObject().find("Head"));
    // Reschedules even when nothing was fired, so a later purchase needs no restart. The gap is
    // 1.5 s with none bought, 0.75 s with one and 0.5 s with two; a purchase shortens the gap only
    // after the call already pending.
    invoke("Exshoot", kExtraPeaPace / static_cast<float>(peaNum + 1));
}

void Tower::boom() {
    fire(peapod, gameObject().find("Head"));
    // Fires first and counts after, so ten shots take nine gaps, 1.35 s in all.
    playShot();
    boomNum -= 1;
    if (boomNum > 0) invoke("boom", kVolleyPace);
}

void Tower::addVolley(int shots) {
    // Must be read before the shots are added: a second boom() chain beside the running one would
    // double the pace. With none running, the first pod leaves within this call.
    const bool running = boomNum > 0;
    boomNum += shots;
    if (!running) boom();
}

void Tower::speedUp() {
    // Adds rather than multiplies: from speed 1, two purchases give 1.8. Only weapons fired by the
    // clip gain; extra peas and volleys keep their own timing.
    if (auto* animator = getComponent<engine::Animator>()) animator->speed += kSpeedUp;
    caution(engine(), "射击速度提升！");
}

void Tower::changeBullet(const std::string& s) {
    const std::string path = kAmmunition + s;
    // Checked once before the loop, so an unknown name leaves all six pictures unchanged.
    if (!engine().resources().exists(engine::AssetKind::Sprite, path)) {
        engine::log::error("{}: no ammunition picture \"{}\"; the pictures stay as they are", gameObject().name(), path);
        return;
    }
    for (auto* part : {&b1, &b2, &b3, &b4, &b5, &b6})
        if (engine::Sprite* sprite = part->get()) sprite->setPicture(path);
}

void Tower::holdTurn(moveTower& control) {
    // Removing the control first avoids a duplicate when it calls again, as a drag does, and moves
    // it to the end as the latest.
    releaseTurn(control);
    turners_.emplace_back(&control);
    turn = true;
    angle = control.angle;
}

void Tower::releaseTurn(moveTower& control) {
    // Also drops references whose control no longer exists, so back() below is valid whenever the
    // list is not empty.
    std::erase_if(turners_, [&](const engine::Ref<moveTower>& c) { return !c || c.get() == &control; });
    turn = !turners_.empty();
    if (turn) angle = turners_.back()->angle;
}

}  // namespace game
