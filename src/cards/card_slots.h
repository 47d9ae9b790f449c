// CardSlots, on "Card Group": puts the group's children into the seed bank's slots, in child order,
// so a card that is added or removed never leaves a gap.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class CardSlots : public engine::Component {
public:
    engine::Vec2 first;  // where the first card's centre sits, from the group's top-left corner
    float step = 56;     // from one slot to the next

    static void describe(engine::TypeBuilder<CardSlots>& t);
    void update() override;
};

}  // namespace game
