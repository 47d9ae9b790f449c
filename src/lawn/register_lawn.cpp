/*
 * Enters the lawn's component classes in the engine registry, each under a string name equal to
 * its class name, so renaming one here changes the name it is registered by.
 */
#include "cards/card.h"
#include "core/registry.h"
#include "lawn/effect_lifetime.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"
#include "lawn/register.h"
#include "lawn/tools.h"

namespace game {

void registerLawn(engine::Registry& r) {
    r.add<Plant>("Plant");
    // Plant is passed as a second type besides the class itself, and is already registered at this
    // point.
    r.add<MultiImagePlant, Plant>("MultiImagePlant");
    r.add<Head>("Head");
    r.add<HeadGrid>("HeadGrid");
    r.add<PlantGrid>("PlantGrid");
    r.add<PlantingManagement>("PlantingManagement");
    r.add<ToBePlanted>("ToBePlanted");
    r.add<Shovel>("Shovel");
    r.add<Scissor>("Scissor");
    r.add<EffectLifetime>("EffectLifetime");
    // FIXME: moves to the cards-and-sun registration when that subsystem has one.
}

}  // namespace game
