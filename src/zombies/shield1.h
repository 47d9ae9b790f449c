// Shield1: worn armour (a traffic cone, a bucket) sitting on its zombie's head. It has no collider:
// the zombie's beAttacked hands every hit to it while it is there, and when it breaks the part of
// the hit it could not hold passes into the zombie.
// Responsibilities: its hit points, the overflow into the zombie, and at 0 or below its removal
// with the zombie's hit sound set back to the plain body's.
// Guarantees: the overflow passes once; the removal waits for the frame's end, so the zombie sees
// the armour as gone (Zombie::wornArmour) from the breaking hit on.
#pragma once

#include "core/component.h"
#include "lawn/damage.h"

namespace engine {
class Animator;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Zombie;

class Shield1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> myZombie;  // the zombie that wears it
    engine::Ref<engine::Animator> myAnimator;  // not used
    int bloodVolume = 0;

    static void describe(engine::TypeBuilder<Shield1>& t);

    virtual void beAttacked(const Hit& hit);
    virtual void drop();

protected:
    Zombie* zombie() const;
    // The armour's own picture: its object's sprite, else the first one under it.
    engine::Sprite* ownSprite() const;
    // At 0 or below (and while shown): the remainder of the hit into the zombie, then drop().
    // True when the armour broke.
    bool breakIfSpent();
};

}  // namespace game
