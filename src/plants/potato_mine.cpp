/*
 * Runs the potato family from the buried root to the blast. MineHead::start() caches the root's
 * components, grow() waits and restarts the animators, and the registered clip methods ready() and
 * flash() then open the collider and set "haveGrouth", the flag through which head and mine share
 * their state. PotatoHead crushes on contact, while the wall-nut head and the lobbed potato go
 * through potatoExplosion(), which creates a zone and gives it a row. That zone runs on two
 * chained timers: one closes its box, the next destroys it.
 */
#include "plants/potato_mine.h"

#include <algorithm>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/sensors.h"
#include "plants/wall_nut.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

namespace {

// A null animator is skipped, so callers can pass a component lookup or a Ref's content unchecked.
void setAnimatorEnabled(engine::Animator* a, bool on) {
    if (a) a->setEnabled(on);
}

}  // namespace

// ---- PotatoMine ----

void PotatoMine::describe(engine::TypeBuilder<PotatoMine>& t) {
    t.field("mud", &PotatoMine::mud).method("playAudio", &PotatoMine::playAudio).method("mudFade", &PotatoMine::mudFade);
}

void PotatoMine::start() {
    Plant::start();
    // Buried: the mine keeps still until a head grown on it wakes it.
    setAnimatorEnabled(getComponent<engine::Animator>(), false);
}

int PotatoMine::beAttacked(const Hit& hit) {
    // A percent hit gives a null socket here and so lands on the root even while a head is
    // present. On the other path the return value is still the root's hit points, not the head's.
    if (HeadGrid* s = hit.kind == HitKind::Percent ? nullptr : filledSocket(0)) {
        head = s->nowHead;
        s->head()->beAttacked(hit);
        return bloodVolume;
    }
    return Plant::beAttacked(hit);
}

void PotatoMine::playAudio() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
}

void PotatoMine::mudFade() {
    showMud(false);
    if (engine::GameObject* shadow = gameObject().find("Shadow")) shadow->setActive(false);
}

void PotatoMine::showMud(bool shown) {
    // Calls that would change nothing are dropped: ready() and flash() both hide the mound, and
    // the second leaves the object untouched.
    if (engine::GameObject* m = mud.get(); m && m->activeSelf() != shown) m->setActive(shown);
}

void PotatoMine::beforeDie() {
    // Runs while the head is still in the socket. A head that is no MineHead fails the cast and is
    // not told.
    if (HeadGrid* s = filledSocket(0))
        if (auto* grown = dynamic_cast<MineHead*>(s->head())) grown->mineGone();
}

// ---- MineHead ----

void MineHead::describe(engine::TypeBuilder<MineHead>& t) {
    t.field("growingTime", &MineHead::growingTime).method("ready", &MineHead::ready).method("flash", &MineHead::flash);
}

void MineHead::start() {
    Head::start();
    myAnimator = getComponent<engine::Animator>();
    myCollider = getComponent<engine::BoxCollider>();
    myRoot = root;
    engine::GameObject* r = myRoot.get();
    myRootAni = r ? r->getComponent<engine::Animator>() : nullptr;
    Mine = r ? r->getComponent<PotatoMine>() : nullptr;
    // armed() reads Mine, myRootAni and myAnimator, so this test has to come after all three are
    // cached. On an armed mine it leaves the head's animator running and starts no routine.
    if (armed()) return;
    setAnimatorEnabled(myAnimator.get(), false);
    startRoutine(grow());
}

engine::Routine MineHead::grow() {
    co_await engine::wait(growingTime);
    // The mine is looked up after the wait, not before it, because the root may have changed
    // during those 15 seconds. If it reads null here, the head plays the arming sound itself.
    if (PotatoMine* m = Mine.get()) {
        m->playAudio();
        setAnimatorEnabled(myRootAni.get(), true);
    } else if (engine::AudioSource* s = audioSource.get()) {
        s->playOneShot(kArmingSound);
    }
    setAnimatorEnabled(myAnimator.get(), true);
}

bool MineHead::armed() const {
    // Off a mine there is no mine to have grown: the head keeps the state on its own animator.
    const engine::Animator* a = Mine.get() ? myRootAni.get() : myAnimator.get();
    // A missing animator counts as not armed, so such a head goes through the full wait.
    return a && a->getBool("haveGrouth");
}

void MineHead::ready() {
    if (engine::BoxCollider* box = myCollider.get()) box->setEnabled(true);
    // The collider is enabled in either state, but the mound is hidden here only while the mine is
    // unarmed; after that flash() does it.
    if (PotatoMine* m = Mine.get(); m && !armed()) m->showMud(false);
}

void MineHead::flash() {
    // The mine's copy of the flag outlasts the head. A head planted later finds armed() true in
    // its start() and skips the growing time.
    setOnBoth("haveGrouth");
    if (PotatoMine* m = Mine.get()) m->showMud(false);
}

PotatoMine* MineHead::mine() const { return Mine.get(); }
engine::BoxCollider* MineHead::collider() const { return myCollider.get(); }

void MineHead::setOnBoth(const char* parameter) {
    if (engine::Animator* a = myAnimator.get()) a->setBool(parameter, true);
    // myRootAni is cached for whatever root the head stands on, so this test keeps mine parameters
    // off the animator of a root that is not a mine.
    if (Mine.get())
        if (engine::Animator* a = myRootAni.get()) a->setBool(parameter, true);
}

// ---- PotatoHead ----

void PotatoHead::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    // A zombie of another row can touch the box; it is passed over without using up the head.
    if (!z || z->pos_row != row) return;
    if (engine::AudioSource* s = audioSource.get()) s->play();
    z->beSquashed();
    setOnBoth("boomed");
    // With the box off, a second zombie arriving while the blast clip plays is not crushed by this
    // head.
    if (engine::BoxCollider* box = collider()) box->setEnabled(false);
}

void PotatoHead::die(DeathReason reason) {
    // A repeated call ends here, so the mound and the base class's death handling are not
    // triggered again for a head already on its way out.
    if (gameObject().destroyRequested()) return;
    if (PotatoMine* m = mine()) m->showMud(true);
    Head::die(reason);
}

// ---- PotatoHead_WallNut ----

void PotatoHead_WallNut::start() {
    Head::start();
    // On a root that is no wall-nut (the tall nut takes the same combined form by its kind's name)
    // there is no list to join: the root passes its hits to the head directly.
    engine::GameObject* r = root.get();
    WallNut* nut = r ? r->getComponent<WallNut>() : nullptr;
    if (!nut) return;
    nut->potato.emplace_back(this);
    engine::GameObject* socket = gameObject().parent();
    // The list must start with the head from "Head2". If that head joins second, the list is
    // [other, Head2] and is reversed; if it joins first, the size is 1, nothing is swapped, and
    // the other head is appended behind it.
    if (socket && socket->name() == "Head2" && nut->potato.size() == 2) std::reverse(nut->potato.begin(), nut->potato.end());
}

void PotatoHead_WallNut::die(DeathReason reason) {
    // Without this guard a second call in the same frame would set off a second explosion.
    if (gameObject().destroyRequested()) return;
    engine::Vec3 p = gameObject().position();
    // The blast is shifted right and slightly down from the head: a head at x 2.0, y 1.0 explodes
    // at x 2.3, y 0.9.
    potatoExplosion(engine(), {p.x + 0.3f, p.y - 0.1f, p.z}, row);
    engine::GameObject* r = root.get();
    // The head leaves the nut's list before the base class ends it, so the nut does not pass hits
    // to a dying head. Entries whose object is already gone are cleared in the same pass.
    if (WallNut* nut = r ? r->getComponent<WallNut>() : nullptr)
        std::erase_if(nut->potato, [this](const engine::Ref<PotatoHead_WallNut>& h) { return h.get() == this || !h.get(); });
    Head::die(reason);
}

// ---- PotatoHead_ChomperRoot ----

void PotatoHead_ChomperRoot::describe(engine::TypeBuilder<PotatoHead_ChomperRoot>& t) {
    t.field("potato", &PotatoHead_ChomperRoot::potato)
        .field("reloadTime", &PotatoHead_ChomperRoot::reloadTime)
        .method("ready", &PotatoHead_ChomperRoot::ready)
        .method("growth", &PotatoHead_ChomperRoot::growth)
        .method("shoot", &PotatoHead_ChomperRoot::shoot)
        .method("boom", &PotatoHead_ChomperRoot::boom);
}

void PotatoHead_ChomperRoot::ready() {
    // The flag is flipped, not set: two calls in a row put it back where it was, so the number of
    // calls matters.
    if (auto* a = getComponent<engine::Animator>()) a->setBool("Ready", !a->getBool("Ready"));
}

void PotatoHead_ChomperRoot::growth() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
    ready();
}

void PotatoHead_ChomperRoot::shoot() {
    if (engine::AudioSource* s = audioSource.get()) s->playOneShot(kThrowSound);
    engine::GameObject* cup = potato.get();
    // The lob starts at the cup's potato, or at the head itself when that reference is empty.
    engine::GameObject* lob = engine().instantiate(kLob, (cup ? *cup : gameObject()).position(), {}, nullptr);
    if (auto* flight = lob ? lob->getComponent<LobbedPotato>() : nullptr) flight->row = row;
}

// The method is named by a string that matches its entry in describe(), so renaming it means
// changing both.
void PotatoHead_ChomperRoot::boom() { invoke("ready", reloadTime); }

void LobbedPotato::describe(engine::TypeBuilder<LobbedPotato>& t) {
    t.field("row", &LobbedPotato::row).field("potato", &LobbedPotato::potato).method("land", &LobbedPotato::land);
}

void LobbedPotato::land() {
    engine::GameObject* p = potato.get();
    // The clip moves the child `potato`, not this object, so the landing point is read from the
    // child; the object's own position is only the fallback.
    potatoExplosion(engine(), p ? p->position() : gameObject().position(), row);
    gameObject().scene().destroy(&gameObject());
}

// ---- potato explosion ----

engine::GameObject* potatoExplosion(engine::Engine& e, engine::Vec3 at, int row) {
    engine::GameObject* blast = e.instantiate(PotatoHead::kExplosion, at, {}, nullptr);
    // The zone compares this row on every contact, so it is set as soon as the object exists;
    // otherwise the zone would keep its preset row.
    if (auto* zone = blast ? blast->getComponent<potatoMineDetection>() : nullptr) zone->row = row;
    return blast;
}

void potatoMineDetection::describe(engine::TypeBuilder<potatoMineDetection>& t) {
    t.field("row", &potatoMineDetection::row)
        .method("collideClose", &potatoMineDetection::collideClose)
        .method("die", &potatoMineDetection::die);
}

// The two delays add up: the box closes at 0.2 s, and die() follows 0.8 s later, about 1 s after
// the start.
void potatoMineDetection::start() { invoke("collideClose", 0.2f); }

void potatoMineDetection::onTriggerEnter(engine::Collider& other) {
    if (Zombie* z = zombieIn(other)) {
        if (z->pos_row == row) z->beSquashed();
        // A zombie ends the handling here even in another row, so its collider is never tested as
        // armour as well.
        return;
    }
    const Contact c = contactWith(other);
    if (c.armour && c.armour->pos_row == row) c.armour->beAttacked(Hit::blast(Zombie::kCrushDamage));
}

void potatoMineDetection::collideClose() {
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    invoke("die", 0.8f);
}

void potatoMineDetection::die() { gameObject().scene().destroy(&gameObject()); }

}  // namespace game
