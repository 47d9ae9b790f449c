// The row counters: trigger boxes that count the zombies of their owner's row inside them (by
// identity, see sensors.h) and keep the owner's "Attack" on while any is there, or, for the alarm
// counter, wake its head. Each takes its collider on its first frame and switches it on then, so a
// template carries it switched off.
#pragma once

#include "core/component.h"
#include "core/object.h"
#include "plants/sensors.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The root's row sensor as the template shapes it; "Attack" on the root while a zombie of its row
// is inside.
class DetectionZombie : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;       // the root
    engine::Ref<engine::BoxCollider> myCollider;   // its own box when the template names none

    static void describe(engine::TypeBuilder<DetectionZombie>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    int zombieNum = 0;
    ZombieTally tally_;
};

// The same for a root whose region runs from the root to the world x `rightEdge`: the box is
// stretched to it on the first frame.
class DetectZombieRegion : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;       // the root
    engine::Ref<engine::BoxCollider> myCollider;
    float rightEdge = 5.3f;                        // world x where the region ends, past the lawn's edge
    int zombieNum = 0;

    static void describe(engine::TypeBuilder<DetectZombieRegion>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    ZombieTally tally_;
};

// The row sensor of a head: a box reaching `rightEdge` units ahead of the head; "Attack" on the
// head's animator is true while a zombie of the head's row is inside.
class HeadStrightDetection : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the head
private:
    engine::Ref<engine::BoxCollider> myCollider;
    float rightEdge = 20;                     // the box's width
public:
    bool isSplit = false;                     // keeps its authored offset (a head shooting both ways)
    int zombieNum = 0;

    static void describe(engine::TypeBuilder<HeadStrightDetection>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    ZombieTally tally_;
};

// The pea head's sensor on the chomper root: counts like the head's row sensor, in the box the
// template gives it.
class PH_ChomperRootDet : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the head
private:
    engine::Ref<engine::BoxCollider> myCollider;
public:
    bool isSplit = false;                     // carried by the template, not read
    int zombieNum = 0;

    static void describe(engine::TypeBuilder<PH_ChomperRootDet>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    ZombieTally tally_;
};

// A head's counter of zombies and held armour of its row: the head hears `everyAlarm()` for each
// zombie that enters, `alarm()` when the count leaves 0 and `Ealarm()` when the last zombie leaves.
// Armour counts toward the number (its owner reads `zombieNum`) but never rings itself.
class SelfZombieNumDet : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the head
private:
    engine::Ref<engine::BoxCollider> myCollider;
public:
    int zombieNum = 0;                        // read by the head

    static void describe(engine::TypeBuilder<SelfZombieNumDet>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void count();

    ZombieTally zombies_;
    ZombieTally armour_;
};

}  // namespace game
