// Card: a seed card, the button through which the player buys a root or a head.
// For now it only carries what the planting hand needs: its plant record, whether it is a
// single-use belt card, and the start of its cooling after a planting. The pictures, the cost
// text, the button and the cooling shade come with the seed bank.
#pragma once

#include "cards_sun/plant_info.h"
#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Card : public engine::Component {
public:
    PlantInfo cardInfo;
    bool once = false;          // dealt by a conveyor belt: free, gone after one planting
    bool coolingState = false;  // cooling since the last planting
    float timer = 0;            // seconds since cooling began
    bool sunEnough = false;     // the counter holds at least the card's cost

    static void describe(engine::TypeBuilder<Card>& t);

    // Begins cooling; called by the planting controller after a planting from this card.
    void cooling();
    // Told by the sun counter whenever sun is added or spent.
    void updateSunEnough(bool state);
};

}  // namespace game
