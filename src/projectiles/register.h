// Registers the projectiles' component classes.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerProjectiles(engine::Registry& registry);

}  // namespace game
