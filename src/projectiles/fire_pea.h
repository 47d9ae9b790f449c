// FirePea: a burning pea. On a zombie it deals its damage and opens its splash (`fire`, a child
// carrying Fire); on held armour it deals twice its damage and opens no splash. It meets nothing
// else but the disappear line, plants included. Its "Boom" animation shows the burst and removes
// the pea at its end (the clip's event calls "disappear").
// Fire: the splash. Every zombie and held armour that enters it while it is active takes `hurt`,
// with no sound; the splash of a pea flying along a row (its parent) burns that row's only.
#pragma once

#include "projectiles/straight_bullet.h"

namespace game {

class FirePea : public StraightBullet {
public:
    engine::Ref<engine::GameObject> fire;  // the splash child, inactive until a burst on a zombie

    static void describe(engine::TypeBuilder<FirePea>& t);

    void boom() override;
    void attack(Zombie& target) override;
    void attackShield2(Shield2& target) override;

protected:
    void onContact(const Contact& c) override;

private:
    bool sputter = true;  // cleared by a hit on held armour: no splash, double damage
};

class Fire : public engine::Component {
public:
    int hurt = 20;

    static void describe(engine::TypeBuilder<Fire>& t);

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
