/*
 * Turns contacts with a trigger box into a count, and the moments when that count leaves or
 * reaches 0 into an animator flag or head alarms. start() readies the box; the enter handlers
 * filter by row and then ask the tally, while the exit handlers ask the tally alone. zombieNum may
 * change only together with a successful tally call, because the tests on 0 and 1 rely on the two
 * agreeing. Root sensors switch "Attack" by the count alone, head sensors also look at the flag's
 * present value.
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

// The sensor's box: the one the template names, else its own.
engine::BoxCollider* takeBox(engine::Component& sensor, engine::Ref<engine::BoxCollider>& field) {
    // The box found is stored back in the field because the enter handlers later pass it to the
    // tally.
    if (!field.get()) field = engine::Ref<engine::BoxCollider>(sensor.getComponent<engine::BoxCollider>());
    return field.get();
}

bool zombieOfRow(engine::Collider& other, std::optional<int> row) {
    Zombie* z = zombieIn(other);
    // An owner without a row matches no zombie, so nothing new is counted once the owner is gone.
    return z && row && z->pos_row == *row;
}

bool attackOf(const engine::Ref<engine::GameObject>& owner) {
    engine::Animator* a = ownerAnimator(owner);
    return a && a->getBool("Attack");
}

void setAttack(const engine::Ref<engine::GameObject>& owner, bool on) {
    if (engine::Animator* a = ownerAnimator(owner)) a->setBool("Attack", on);
}

// A root's counter: "Attack" goes on as the count leaves 0 and off as it returns there.
void rootCountUp(int& n, const engine::Ref<engine::GameObject>& owner) {
    // Tested before counting, so only the step from 0 to 1 touches the animator.
    if (n == 0) setAttack(owner, true);
    ++n;
}
void rootCountDown(int& n, const engine::Ref<engine::GameObject>& owner) {
    // The comparison sees the old value: from 2 the flag stays on and n becomes 1, from 1 the flag
    // goes off and n becomes 0.
    if (n-- == 1) setAttack(owner, false);
}

// A head's counter: the same, asking the head's animator rather than the count whether to switch.
void headCountUp(int& n, const engine::Ref<engine::GameObject>& owner) {
    // If "Attack" was cleared elsewhere while zombies are still inside, the next one to enter sets
    // it again even though n is above 0.
    if (!attackOf(owner)) setAttack(owner, true);
    ++n;
}
void headCountDown(int& n, const engine::Ref<engine::GameObject>& owner) {
    --n;
    if (n == 0 && attackOf(owner)) setAttack(owner, false);
}

}  // namespace

// ---- DetectionZombie ----

void DetectionZombie::describe(engine::TypeBuilder<DetectionZombie>& t) {
    t.field("myPlant", &DetectionZombie::myPlant).field("myCollider", &DetectionZombie::myCollider);
}

void DetectionZombie::start() {
    if (engine::BoxCollider* box = takeBox(*this, myCollider)) box->setEnabled(true);
}

void DetectionZombie::onTriggerEnter(engine::Collider& other) {
    // enter() records the object as well as testing it, so it must come after the row test. The
    // other way round, a zombie of another row would be tallied without raising zombieNum, and its
    // exit would still lower the count.
    if (!zombieOfRow(other, rootRow(myPlant)) || !tally_.enter(other, myCollider.get())) return;
    rootCountUp(zombieNum, myPlant);
}

void DetectionZombie::onTriggerExit(engine::Collider& other) {
    if (tally_.leave(other)) rootCountDown(zombieNum, myPlant);
}

// ---- DetectZombieRegion ----

void DetectZombieRegion::describe(engine::TypeBuilder<DetectZombieRegion>& t) {
    t.field("myPlant", &DetectZombieRegion::myPlant)
        .field("myCollider", &DetectZombieRegion::myCollider)
        .field("rightEdge", &DetectZombieRegion::rightEdge)
        .field("zombieNum", &DetectZombieRegion::zombieNum);
}

void DetectZombieRegion::start() {
    engine::BoxCollider* box = takeBox(*this, myCollider);
    if (!box) return;
    engine::GameObject* owner = myPlant.get();
    const float x = (owner ? owner : &gameObject())->position().x;
    const float width = rightEdge - x;
    // A root standing at or past the edge watches nothing; a box of no width is no box.
    if (width <= 0) return;
    box->setSize({width, box->size.y});
    // A root at x 1.3 with the edge at 5.3 gets width 4 and offset 2, so the box starts at the
    // sensor's origin and runs 4 units right, before any scaling. The vertical offset is reset to
    // 0.
    box->setOffset({width * 0.5f, 0});
    box->setEnabled(true);
}

void DetectZombieRegion::onTriggerEnter(engine::Collider& other) {
    if (!zombieOfRow(other, rootRow(myPlant)) || !tally_.enter(other, myCollider.get())) return;
    rootCountUp(zombieNum, myPlant);
}

void DetectZombieRegion::onTriggerExit(engine::Collider& other) {
    if (tally_.leave(other)) rootCountDown(zombieNum, myPlant);
}

// ---- HeadStrightDetection ----

void HeadStrightDetection::describe(engine::TypeBuilder<HeadStrightDetection>& t) {
    t.field("myPlant", &HeadStrightDetection::myPlant)
        .field("isSplit", &HeadStrightDetection::isSplit)
        .field("zombieNum", &HeadStrightDetection::zombieNum);
}

void HeadStrightDetection::start() {
    myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    engine::BoxCollider* box = myCollider.get();
    if (!box) return;
    box->setSize({rightEdge, box->size.y});
    // With width 20 and an authored x offset of 0 the centre lands at 10, so the box spans 0 to
    // 20. The result depends on the offset already there, so it must be worked out only once: a
    // second pass would turn 10 into 5.
    if (!isSplit) box->setOffset({(rightEdge - box->offset.x) * 0.5f, box->offset.y});
    box->setEnabled(true);
}

void HeadStrightDetection::onTriggerEnter(engine::Collider& other) {
    if (!zombieOfRow(other, headRow(myPlant)) || !tally_.enter(other, myCollider.get())) return;
    headCountUp(zombieNum, myPlant);
}

void HeadStrightDetection::onTriggerExit(engine::Collider& other) {
    if (tally_.leave(other)) headCountDown(zombieNum, myPlant);
}

// ---- PH_ChomperRootDet ----

void PH_ChomperRootDet::describe(engine::TypeBuilder<PH_ChomperRootDet>& t) {
    t.field("myPlant", &PH_ChomperRootDet::myPlant)
        .field("isSplit", &PH_ChomperRootDet::isSplit)
        .field("zombieNum", &PH_ChomperRootDet::zombieNum);
}

void PH_ChomperRootDet::start() {
    myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    if (engine::BoxCollider* box = myCollider.get()) box->setEnabled(true);
}

void PH_ChomperRootDet::onTriggerEnter(engine::Collider& other) {
    if (!zombieOfRow(other, headRow(myPlant)) || !tally_.enter(other, myCollider.get())) return;
    headCountUp(zombieNum, myPlant);
}

void PH_ChomperRootDet::onTriggerExit(engine::Collider& other) {
    if (tally_.leave(other)) headCountDown(zombieNum, myPlant);
}

// ---- SelfZombieNumDet ----

void SelfZombieNumDet::describe(engine::TypeBuilder<SelfZombieNumDet>& t) {
    t.field("myPlant", &SelfZombieNumDet::myPlant).field("zombieNum", &SelfZombieNumDet::zombieNum);
}

void SelfZombieNumDet::start() {
    myCollider = engine::Ref<engine::BoxCollider>(getComponent<engine::BoxCollider>());
    if (engine::BoxCollider* box = myCollider.get()) box->setEnabled(true);
}

void SelfZombieNumDet::count() {
    // The alarm comes before the increment, so the head still reads zombieNum as 0 inside alarm().
    if (zombieNum == 0)
        if (engine::GameObject* o = myPlant.get())
            if (Head* h = o->getComponent<Head>()) h->alarm();
    ++zombieNum;
}

void SelfZombieNumDet::onTriggerEnter(engine::Collider& other) {
    const std::optional<int> row = headRow(myPlant);
    // This return also protects the armour test below: heldArmourRow() gives nothing for ordinary
    // objects and two empty optionals compare equal, so without a row any such object would count
    // as armour.
    if (!row) return;
    if (zombieOfRow(other, row)) {
        if (!zombies_.enter(other, myCollider.get())) return;
        // headRow() gave a value, so myPlant holds an object with a Head here. For the first
        // zombie the head hears everyAlarm() and then alarm().
        if (Head* h = myPlant->getComponent<Head>()) h->everyAlarm();
        count();
    } else if (heldArmourRow(other) == row) {
        if (armour_.enter(other, myCollider.get())) count();
    }
}

void SelfZombieNumDet::onTriggerExit(engine::Collider& other) {
    // The separate tallies tell which kind has left, without looking at its tag or row again.
    if (zombies_.leave(other)) {
        if (zombieNum-- == 1)
            if (engine::GameObject* o = myPlant.get())
                if (Head* h = o->getComponent<Head>()) h->Ealarm();
    } else if (armour_.leave(other)) {
        --zombieNum;
    }
}

}  // namespace game
