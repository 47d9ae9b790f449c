// The row counters: trigger boxes that count the zombies of their owner's row inside them (by
// identity, see sensors.h) and keep the owner's "Attack" on while any is there, or, for the alarm
// counter, wake its head. Each takes its collider on its first frame and switches it on then, so a
// template carries it switched off.
#pragma once

#include <optional>

#include "core/component.h"
#include "core/object.h"
#include "plants/sensors.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// What every row counter is. On its first frame it takes its box (the one the template names, else
// its own), lets its kind shape it, and switches it on. A zombie of the owner's row whose contact
// begins is counted once and uncounted when that contact ends; the kind hears of both.
// A root's counter switches "Attack" by the count: on as it leaves 0, off as it returns there. A
// head's counter asks the head's animator: on when it is off, off when the count reaches 0 and it is
// on (so an end without a begin, taking the count below 0, changes nothing).
class ZombieCounter : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the owner: a root (Plant.row) or a head (Head.row)
    int zombieNum = 0;                        // zombies counted inside now

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    enum class Owner { Root, Head };
    explicit ZombieCounter(Owner owner) : owner_(owner) {}

    // The box's shape for this kind; false leaves it switched off (a region of no width).
    virtual bool shape(engine::BoxCollider& /*box*/) { return true; }
    // A zombie of the row has just been counted in, or out.
    virtual void zombieCounted();
    virtual void zombieUncounted();
    // Any other side of a contact (held armour, a zombie of another row ...), given the owner's row.
    virtual void otherEntered(engine::Collider& /*other*/, int /*row*/) {}
    virtual void otherLeft(engine::Collider& /*other*/) {}

    std::optional<int> ownerRow() const;

    engine::Ref<engine::BoxCollider> myCollider;

private:
    Owner owner_;
    ZombieTally tally_;
};

// The root's row sensor as the template shapes it; "Attack" on the root while a zombie of its row
// is inside.
class DetectionZombie : public ZombieCounter {
public:
    DetectionZombie() : ZombieCounter(Owner::Root) {}
    static void describe(engine::TypeBuilder<DetectionZombie>& t);
};

// The same for a root whose region runs from the root to the world x `rightEdge`: the box is
// stretched to it on the first frame.
class DetectZombieRegion : public ZombieCounter {
public:
    float rightEdge = 5.3f;  // world x where the region ends, past the lawn's edge

    DetectZombieRegion() : ZombieCounter(Owner::Root) {}
    static void describe(engine::TypeBuilder<DetectZombieRegion>& t);

protected:
    bool shape(engine::BoxCollider& box) override;
};

// The row sensor of a head: a box reaching `rightEdge` units ahead of the head; "Attack" on the
// head's animator is true while a zombie of the head's row is inside.
class HeadStrightDetection : public ZombieCounter {
public:
    bool isSplit = false;  // keeps its authored offset (a head shooting both ways)

    HeadStrightDetection() : ZombieCounter(Owner::Head) {}
    static void describe(engine::TypeBuilder<HeadStrightDetection>& t);

protected:
    bool shape(engine::BoxCollider& box) override;

private:
    float rightEdge = 20;  // the box's width
};

// The pea head's sensor on the chomper root: counts like the head's row sensor, in the box the
// template gives it.
class PH_ChomperRootDet : public ZombieCounter {
public:
    bool isSplit = false;  // carried by the template, not read

    PH_ChomperRootDet() : ZombieCounter(Owner::Head) {}
    static void describe(engine::TypeBuilder<PH_ChomperRootDet>& t);
};

// A head's counter of zombies and held armour of its row: the head hears `everyAlarm()` for each
// zombie that enters, `alarm()` when the count leaves 0 and `Ealarm()` when the last zombie leaves.
// Armour counts toward the number (its owner reads `zombieNum`) but never rings itself.
class SelfZombieNumDet : public ZombieCounter {
public:
    SelfZombieNumDet() : ZombieCounter(Owner::Head) {}
    static void describe(engine::TypeBuilder<SelfZombieNumDet>& t);

protected:
    void zombieCounted() override;
    void zombieUncounted() override;
    void otherEntered(engine::Collider& other, int row) override;
    void otherLeft(engine::Collider& other) override;

private:
    void count();

    ZombieTally armour_;
};

}  // namespace game
