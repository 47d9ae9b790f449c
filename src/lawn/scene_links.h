// How the lawn reaches the rest of the game scene: objects found by their names, the pointer in
// world coordinates, cautions and the sun counter. Every helper returns empty or does nothing when
// what it looks for is absent, so a scene without a seed bank or a sun counter still plays.
#pragma once

#include <string>

#include "core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class SunNumber;
class PlantingManagement;

// The pointer on the plane z = 0, through the main camera; the origin without a camera.
engine::Vec3 pointerWorld(engine::Engine& engine);

// The counter on "Sun Text", or null.
SunNumber* sunCounter(engine::Engine& engine);
// The controller on "Planting Management", or null.
PlantingManagement* plantingManagement(engine::Engine& engine);
// Shows a caution through "Game Management"; logged when the scene has none.
void caution(engine::Engine& engine, const std::string& text);

}  // namespace game
