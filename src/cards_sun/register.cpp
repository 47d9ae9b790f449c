/*
 * Adds the component types of the sun and card code to the registry, each under a string equal to
 * its class name; the string is separate from the class, so renaming one does not rename the
 * other.
 */
#include "cards_sun/register.h"

#include "cards_sun/card.h"
#include "cards_sun/card_choose.h"
#include "cards_sun/card_slots.h"
#include "cards_sun/cards_list.h"
#include "cards_sun/select_card.h"
#include "cards_sun/sun_drops.h"
#include "cards_sun/sun_management.h"
#include "cards_sun/sun_number.h"
#include "core/registry.h"

namespace game {

void registerCardsSun(engine::Registry& r) {
    r.add<Card>("Card");
    r.add<CardSlots>("CardSlots");
    r.add<CardChoose>("CardChoose");
    r.add<CardsList>("CardsList");
    r.add<CardGrid>("CardGrid");
    r.add<SelectedCardButton>("SelectedCardButton");
    r.add<SelectCard>("SelectCard");
    r.add<TextLines>("TextLines");
    r.add<SunNumber>("SunNumber");
    r.add<SunManagement>("SunManagement");
    r.add<SunBase>("SunBase");
    // These three types also pass SunBase as their base, which is itself added just before them.
    r.add<SkySun, SunBase>("SkySun");
    r.add<FlowerSun, SunBase>("FlowerSun");
    r.add<fallingStar, SunBase>("fallingStar");
}

}  // namespace game
