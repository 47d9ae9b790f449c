// The pointer on the plane z = 0, through the main camera: where the lawn, the tools and the sun
// take a press. The origin without a camera.
#pragma once

#include "core/math.h"

namespace engine {
class Engine;
}

namespace game {

engine::Vec3 pointerWorld(engine::Engine& engine);

}  // namespace game
