// LawnMower: one per row, placed by the game manager when the fight begins ("Prefabs/UI/Effect/LawnMower").
// The first zombie of its row to touch it starts its "run" animation (which carries it to the right
// along the row) and its sound; from then on every zombie of its row it touches dies, except a
// zombie of more than 9999 maximum hit points (the boss), which takes 1800 damage. Zombies of other
// rows are ignored. It is destroyed at the line where projectiles vanish.
#pragma once

#include "core/component.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class LawnMower : public engine::Component {
public:
    static constexpr int kBossHitPoints = 9999;  // above this a mower only wounds
    static constexpr int kBossDamage = 1800;

    bool idle = true;
    int row = 0;  // set by the game manager

    static void describe(engine::TypeBuilder<LawnMower>& t);
    void init() {}
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
