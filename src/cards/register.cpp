/*
 * Adds the card components to the registry, each under a string equal to its class name; the
 * string is a separate literal, so renaming a class does not change the registered name.
 */
#include "cards/register.h"

#include "cards/card.h"
#include "cards/card_choose.h"
#include "cards/card_slots.h"
#include "cards/cards_list.h"
#include "cards/select_card.h"
#include "cards/sun_number.h"
#include "core/registry.h"

namespace game {

void registerCards(engine::Registry& r) {
    r.add<Card>("Card");
    r.add<CardSlots>("CardSlots");
    r.add<CardChoose>("CardChoose");
    r.add<CardsList>("CardsList");
    r.add<CardGrid>("CardGrid");
    r.add<SelectedCardButton>("SelectedCardButton");
    r.add<SelectCard>("SelectCard");
    r.add<TextLines>("TextLines");
    r.add<SunNumber>("SunNumber");
}

}  // namespace game
