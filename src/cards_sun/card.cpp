/*
 * Publishes a seed card's state and its cooling call by name, and makes the two small state
 * changes other code asks of a card.
 */
#include "cards_sun/card.h"

#include "core/registry.h"

namespace game {

void Card::describe(engine::TypeBuilder<Card>& t) {
    t.field("cardInfo", &Card::cardInfo)
        .field("once", &Card::once)
        .field("coolingState", &Card::coolingState)
        .field("timer", &Card::timer)
        .field("sunEnough", &Card::sunEnough)
        .method("cooling", &Card::cooling);
}

void Card::cooling() {
    coolingState = true;
    // Restarts the count, so a call during cooling begins it again from zero.
    timer = 0;
}

void Card::updateSunEnough(bool state) { sunEnough = state; }

}  // namespace game
