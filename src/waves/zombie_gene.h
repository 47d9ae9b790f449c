// ZombieGene: a row button of the custom level. A click sends a plain, cone or bucket zombie
// (even odds) down the button's row.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ZombieGene : public engine::Component {
public:
    int row = 0;

    static void describe(engine::TypeBuilder<ZombieGene>& t);
    void Click();
};

}  // namespace game
