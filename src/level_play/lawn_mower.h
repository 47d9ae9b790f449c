// LawnMower: one per row, placed by the game manager when the fight begins ("Prefabs/UI/Effect/LawnMower").
// Its "run" animation carries it along its row.
// FIXME: clearing the row (starting the run when a zombie of its row touches it, killing the zombies
// it meets, leaving at the line where projectiles vanish) comes with the zombies.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LawnMower : public engine::Component {
public:
    bool idle = true;
    int row = 0;  // set by the game manager

    static void describe(engine::TypeBuilder<LawnMower>& t);
    void init() {}
};

}  // namespace game
