/*
 * Counts the zombies in a plant's trigger box and tells the plant when there is something to act
 * on. ZombieCounter::start() shapes and enables the box; enter and exit then go through a tally,
 * so the counting hooks run only for contacts the tally accepts. The default hooks switch the
 * owner's "Attack" flag, while SelfZombieNumDet calls the owner's Head instead and also counts
 * held armour.
 */
#include "plants/sensor_counters.h"

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head.h"
#include "physics/collider.h"
#include "zombies/zombie.h"

namespace game {

namespace {

bool attackOf(const engine::Ref<engine::GameObject>& owner) {
    engine::Animator* a = ownerAnimator(owner);
    return a && a->getBool("Attack");
}

void setAttack(const engine::Ref<engine::GameObject>& owner, bool on) {
    if (engine::Animator* a = ownerAnimator(owner)) a->setBool("Attack", on);
}

Head* headOf(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* o = owner.get();
    return o ? o->getComponent<Head>() : nullptr;
}

}  // namespace

// ---- ZombieCounter ----

void ZombieCounter::start() {
    // A collider that is already set is kept; the lookup on this object is only the fallback.
    if (!myCollider.get()) myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    engine::BoxCollider* box = myCollider.get();
    // The box is switched on only after it has its final shape. When shape() returns false it is
    // not switched on.
    if (box && shape(*box)) box->setEnabled(true);
}

std::optional<int> ZombieCounter::ownerRow() const { return owner_ == Owner::Root ? rootRow(myPlant) : headRow(myPlant); }

void ZombieCounter::onTriggerEnter(engine::Collider& other) {
    const std::optional<int> row = ownerRow();
    if (!row) return;
    if (Zombie* z = zombieIn(other); z && z->pos_row == *row) {
        // The tally decides whether this contact is new, so a contact it refuses does not raise
        // the count.
        if (tally_.enter(other, myCollider.get())) zombieCounted();
        return;
    }
    // A zombie of another row gets here too, so an override has to judge the collider for itself.
    otherEntered(other, *row);
}

void ZombieCounter::onTriggerExit(engine::Collider& other) {
    // The row is not checked on exit. A zombie that changed rows inside the box is still
    // uncounted, because the tally goes by the collider it accepted.
    if (tally_.leave(other)) zombieUncounted();
    else otherLeft(other);
}

void ZombieCounter::zombieCounted() {
    // This runs before the increment. A root switches on at the step from 0 to 1, whereas a head
    // switches on whenever its flag is off, even with zombies already counted.
    const bool switchOn = owner_ == Owner::Root ? zombieNum == 0 : !attackOf(myPlant);
    if (switchOn) setAttack(myPlant, true);
    ++zombieNum;
}

void ZombieCounter::zombieUncounted() {
    --zombieNum;
    // This runs after the decrement: going from 2 to 1 keeps the flag, going from 1 to 0 clears
    // it.
    const bool switchOff = owner_ == Owner::Root ? zombieNum == 0 : zombieNum == 0 && attackOf(myPlant);
    if (switchOff) setAttack(myPlant, false);
}

// ---- DetectionZombie ----

void DetectionZombie::describe(engine::TypeBuilder<DetectionZombie>& t) {
    t.field("myPlant", &DetectionZombie::myPlant).field("myCollider", &DetectionZombie::myCollider);
}

// ---- DetectZombieRegion ----

void DetectZombieRegion::describe(engine::TypeBuilder<DetectZombieRegion>& t) {
    t.field("myPlant", &DetectZombieRegion::myPlant)
        .field("myCollider", &DetectZombieRegion::myCollider)
        .field("rightEdge", &DetectZombieRegion::rightEdge)
        .field("zombieNum", &DetectZombieRegion::zombieNum);
}

bool DetectZombieRegion::shape(engine::BoxCollider& box) {
    engine::GameObject* owner = myPlant.get();
    const float x = (owner ? owner : &gameObject())->position().x;
    // With rightEdge 10 and the owner at x 4, the width is 6 and the offset 3, so a box centred on
    // the owner's x reaches from 4 to 10.
    const float width = rightEdge - x;
    // A root standing at or past the edge watches nothing; a box of no width is no box.
    if (width <= 0) return false;
    box.setSize({width, box.size.y});
    box.setOffset({width * 0.5f, 0});
    return true;
}

// ---- HeadStrightDetection ----

void HeadStrightDetection::describe(engine::TypeBuilder<HeadStrightDetection>& t) {
    t.field("myPlant", &HeadStrightDetection::myPlant)
        .field("isSplit", &HeadStrightDetection::isSplit)
        .field("zombieNum", &HeadStrightDetection::zombieNum);
}

bool HeadStrightDetection::shape(engine::BoxCollider& box) {
    box.setSize({rightEdge, box.size.y});
    // Here rightEdge serves as the width itself. With rightEdge 10 and an old offset of 1, the new
    // offset is 4.5; a second call would start from 4.5 and give 2.75, so this must run once per
    // box.
    if (!isSplit) box.setOffset({(rightEdge - box.offset.x) * 0.5f, box.offset.y});
    return true;
}

// ---- PH_ChomperRootDet ----

void PH_ChomperRootDet::describe(engine::TypeBuilder<PH_ChomperRootDet>& t) {
    t.field("myPlant", &PH_ChomperRootDet::myPlant)
        .field("isSplit", &PH_ChomperRootDet::isSplit)
        .field("zombieNum", &PH_ChomperRootDet::zombieNum);
}

// ---- SelfZombieNumDet ----

void SelfZombieNumDet::describe(engine::TypeBuilder<SelfZombieNumDet>& t) {
    t.field("myPlant", &SelfZombieNumDet::myPlant).field("zombieNum", &SelfZombieNumDet::zombieNum);
}

void SelfZombieNumDet::count() {
    // Only the step from 0 to 1 raises alarm(), whether a zombie or armour causes it.
    if (zombieNum == 0)
        if (Head* h = headOf(myPlant)) h->alarm();
    ++zombieNum;
}

void SelfZombieNumDet::zombieCounted() {
    // everyAlarm() runs for each counted zombie and comes before a possible alarm(). Armour goes
    // straight to count() and skips it.
    if (Head* h = headOf(myPlant)) h->everyAlarm();
    count();
}

void SelfZombieNumDet::zombieUncounted() {
    // The old value is compared, so Ealarm() is called when the count drops from 1 to 0.
    if (zombieNum-- == 1)
        if (Head* h = headOf(myPlant)) h->Ealarm();
}

void SelfZombieNumDet::otherEntered(engine::Collider& other, int row) {
    // Armour has a tally of its own, which lets the exit tell it apart from zombies. The row test
    // comes first, so armour of another row never enters that tally.
    if (heldArmourRow(other) == row && armour_.enter(other, myCollider.get())) count();
}

void SelfZombieNumDet::otherLeft(engine::Collider& other) {
    if (armour_.leave(other)) --zombieNum;
}

}  // namespace game
