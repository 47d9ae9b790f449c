// Registers the wave controller's component classes.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerWaves(engine::Registry& registry);

}  // namespace game
