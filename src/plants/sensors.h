// Zombie sensors of plants and heads: trigger boxes in the owners' templates that keep only zombies
// of the owner's row and tell the owner through its animation parameters.
// Counters count by identity: a zombie counted when its contact began is uncounted when it ends,
// whatever its row is by then, so a zombie changing rows cannot leave a count that never returns to
// 0. A zombie that dies or switches its collider off inside the box ends its contact like one that
// walks out.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/object.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Zombie;

// The row sensor of a head: a box reaching `rightEdge` units ahead of the head; "Attack" on the
// head's animator is true while a zombie of the head's row is inside.
class HeadStrightDetection : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the head
    bool isSplit = false;                     // keeps its authored offset (a head shooting both ways)
    int zombieNum = 0;

    static void describe(engine::TypeBuilder<HeadStrightDetection>& t);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    int ownerRow() const;
    void setAttack(bool on);

    engine::Ref<engine::BoxCollider> myCollider;
    float rightEdge = 20;
    std::vector<engine::Ref<engine::GameObject>> counted_;  // the zombies inside, by object
};

}  // namespace game
