// How the lawn reaches the rest of the game scene: the planting controller found by its name and
// cautions (the pointer in world coordinates is session/pointer_world.h, the sun counter
// sun/sun_number.h). Every helper returns empty or does nothing when
// what it looks for is absent, so a scene without a seed bank or a sun counter still plays.
#pragma once

#include <string>

#include "session/pointer_world.h"
#include "cards/sun_number.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PlantingManagement;

// The controller on "Planting Management", or null.
PlantingManagement* plantingManagement(engine::Engine& engine);
// Shows a caution through "Game Management"; logged when the scene has none.
void caution(engine::Engine& engine, const std::string& text);

}  // namespace game
