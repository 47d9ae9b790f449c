/*
 * Drives a neck and jaws with separate animators, joined by the jaws' "ChomperState": the sensor
 * writes 1 on a matching contact and 0 when its list empties, and the neck starts a stretch only
 * while it reads 0. The sensor also picks the victim by writing eatZombie, which bite() reads when
 * it is called. A bite can end in steal(), which follows the head's root to the nut's helmet
 * socket. stop() must be followed by bited(), or the neck keeps its speed of 0.
 */
#include "plants/chomper_nut.h"

#include <algorithm>
#include <string>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "plants/sensor_counters.h"
#include "plants/sensors.h"
#include "plants/wall_nut.h"
#include "resources/resources.h"
#include "zombies/shield1.h"

namespace game {

namespace {

engine::Animator* animatorOf(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g ? g->getComponent<engine::Animator>() : nullptr;
}

// A missing jaws object or animator reads as 0, the resting state, so it does not hold the neck
// back.
int stateOf(const engine::Ref<engine::GameObject>& jaws) {
    engine::Animator* a = animatorOf(jaws);
    return a ? a->getInt("ChomperState") : 0;
}

void setStateOf(const engine::Ref<engine::GameObject>& jaws, int state) {
    if (engine::Animator* a = animatorOf(jaws)) a->setInt("ChomperState", state);
}

}  // namespace

// ---- ChomperHead_WallNut ----

void ChomperHead_WallNut::describe(engine::TypeBuilder<ChomperHead_WallNut>& t) {
    t.field("mouse", &ChomperHead_WallNut::mouse)
        .field("det", &ChomperHead_WallNut::det)
        .method("flex", &ChomperHead_WallNut::flex)
        .method("shrink", &ChomperHead_WallNut::shrink);
}

engine::Animator* ChomperHead_WallNut::neck() const { return getComponent<engine::Animator>(); }

void ChomperHead_WallNut::setAttack(bool on) {
    if (engine::Animator* a = neck()) a->setBool("Attack", on);
}

int ChomperHead_WallNut::jawsState() const { return stateOf(mouse); }

void ChomperHead_WallNut::everyAlarm() {
    engine::Animator* a = neck();
    if (a && jawsState() == 0 && !a->getBool("Attack")) setAttack(true);
}

void ChomperHead_WallNut::Ealarm() { setAttack(false); }

// everyAlarm() takes the presence of a zombie for granted, while this one reads the counter
// itself. With det missing or zombieNum at 0 the neck stays in, which is what ends the repeated
// stretching.
void ChomperHead_WallNut::flex() {
    engine::Animator* a = neck();
    engine::GameObject* d = det.get();
    auto* counter = d ? d->getComponent<SelfZombieNumDet>() : nullptr;
    if (a && jawsState() == 0 && !a->getBool("Attack") && counter && counter->zombieNum > 0) setAttack(true);
}

void ChomperHead_WallNut::shrink() { setAttack(false); }

// ---- ChomperHead_WallNut_Mouse ----

void ChomperHead_WallNut_Mouse::describe(engine::TypeBuilder<ChomperHead_WallNut_Mouse>& t) {
    t.field("myPlant", &ChomperHead_WallNut_Mouse::myPlant)
        .method("stop", &ChomperHead_WallNut_Mouse::stop)
        .method("bite", &ChomperHead_WallNut_Mouse::bite)
        .method("bited", &ChomperHead_WallNut_Mouse::bited)
        .method("playAudio", &ChomperHead_WallNut_Mouse::playAudio);
}

// Only the speed changes here. "Attack" stays as it was, so the neck holds its pose until bited().
void ChomperHead_WallNut_Mouse::stop() {
    Head* h = myPlant.get();
    if (auto* a = h ? h->getComponent<engine::Animator>() : nullptr) a->speed = 0;
}

// Both settings are needed: with the speed still 0, clearing "Attack" would not bring the neck
// back.
void ChomperHead_WallNut_Mouse::bited() {
    Head* h = myPlant.get();
    if (auto* a = h ? h->getComponent<engine::Animator>() : nullptr) {
        a->speed = 1;
        a->setBool("Attack", false);
    }
}

void ChomperHead_WallNut_Mouse::playAudio() {
    if (auto* s = getComponent<engine::AudioSource>()) s->play();
}

void ChomperHead_WallNut_Mouse::bite() {
    Zombie* zombie = eatZombie.get();
    // A zombie in its death clip keeps its armour on: nothing to knock off, nothing to steal.
    if (!zombie || !zombie->alive) return;
    engine::GameObject* worn = zombie->shield1.get();
    Shield1* armour = worn && !worn->destroyRequested() ? worn->getComponent<Shield1>() : nullptr;
    // Judged before the hit, from the points the armour has left. With kBite at 80, armour of 80
    // or 50 points counts as loose, 81 does not, and 0 leaves nothing to take.
    const bool loose = armour && armour->bloodVolume > 0 && armour->bloodVolume <= kBite;
    // Copied before the hit, so that steal() does not depend on the armour object still being
    // there afterwards.
    const std::string name = worn ? worn->name() : "";
    zombie->beAttacked(Hit::shot(kBite));
    if (loose) steal(name);
}

// Goes from the head to its root, the WallNut and its helmet socket, and gives up quietly at the
// first missing link. An occupied socket keeps the head it has.
void ChomperHead_WallNut_Mouse::steal(const std::string& armour) {
    Head* h = myPlant.get();
    engine::GameObject* r = h ? h->root.get() : nullptr;
    WallNut* nut = r ? r->getComponent<WallNut>() : nullptr;
    HeadGrid* helmet = nut ? nut->helmetGrid.get() : nullptr;
    if (!helmet || helmet->havePlanted) return;
    // Only armour the nut has a helmet of: any other name would plant whatever head it happens to name.
    const std::string path = "Prefabs/Plants/Head/" + armour + "/" + armour + "_WallNut";
    // Armour named X needs the template Prefabs/Plants/Head/X/X_WallNut, so the worn object's name
    // has to match the folder and the file prefix.
    if (!engine().resources().exists(engine::AssetKind::Template, path)) return;
    helmet->plant(armour, false, h->row);
}

// ---- ChomperHead_WallNut_MouseDet ----

void ChomperHead_WallNut_MouseDet::describe(engine::TypeBuilder<ChomperHead_WallNut_MouseDet>& t) {
    t.field("mouse", &ChomperHead_WallNut_MouseDet::mouse).field("myPlant", &ChomperHead_WallNut_MouseDet::myPlant);
}

// The newest arrival becomes the target at once, while the list keeps the order of arrival. If A,
// B and C enter in turn, C is the target; when A then leaves, the target becomes B, the oldest one
// left.
void ChomperHead_WallNut_MouseDet::onTriggerEnter(engine::Collider& other) {
    Zombie* zombie = zombieIn(other);
    const std::optional<int> row = headRow(myPlant);
    if (!zombie || !row || zombie->pos_row != *row) return;
    setStateOf(mouse, 1);
    z = engine::Ref<Zombie>(zombie);
    engine::GameObject* m = mouse.get();
    if (auto* jaws = m ? m->getComponent<ChomperHead_WallNut_Mouse>() : nullptr) jaws->eatZombie = z;
    zombies.push_back(z);
}

void ChomperHead_WallNut_MouseDet::onTriggerExit(engine::Collider& other) {
    Zombie* zombie = zombieIn(other);
    if (!zombie || stateOf(mouse) != 1) return;
    // References that no longer resolve go out together with the leaver. Otherwise a vanished
    // zombie could hold the state at 1 or be picked as the next target.
    std::erase_if(zombies, [zombie](const engine::Ref<Zombie>& q) { return q.get() == zombie || !q.get(); });
    engine::GameObject* m = mouse.get();
    auto* jaws = m ? m->getComponent<ChomperHead_WallNut_Mouse>() : nullptr;
    if (zombies.empty()) setStateOf(mouse, 0);
    else if (jaws) jaws->eatZombie = zombies.front();
}

}  // namespace game
